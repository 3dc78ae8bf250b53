// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/panel_room.h"

#include <sys/stat.h>

#include <cstdio>
#include <thread>

namespace {

// Builds a room of simulated panels from one set of options and runs them together. PanelOptions
// derives each panel's settings from its number, counted from 1, and all panels get the same stop
// flag. Open comes before Run; the first panel then runs on the caller's thread and the others on
// their own.
bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string TwoDigits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

}  // namespace

CSimOptions CPanelRoom::PanelOptions(const CSimOptions& options, int number) {
  if (options.devices <= 1) return options;
  // With faultyDevice 2 in a room of three, panels 1 and 3 lose the faults; 0 leaves them in all.
  CSimOptions o = options.faultyDevice == 0 || options.faultyDevice == number ? options : WithoutFaults(options);
  const std::string file = "panel-" + TwoDigits(number) + ".xpy";
  o.name = options.name + " " + TwoDigits(number);
  // From 9000, panel 3 gets 9002; 0 stays 0 for every panel.
  if (options.tcpPort != 0) o.tcpPort = options.tcpPort + number - 1;
  if (!options.storePath.empty()) o.storePath = options.storePath + "/" + file;
  // A folder of files to serve: this panel's file when there is one; a
  // single file is served by every panel.
  if (!options.servePath.empty() && IsFolder(options.servePath)) {
    const std::string served = options.servePath + "/" + file;
    struct stat st {};
    o.servePath = ::stat(served.c_str(), &st) == 0 ? served : std::string();
  }
  if (options.announcedPort) o.announcedPort.reset();
  o.answersRollCall = number == 1;
  return o;
}

CPanelRoom::CPanelRoom(const CSimOptions& options, CCancelFlag& stop) {
  // At least one panel is made, so front() is valid in Open and Run.
  const int count = options.devices < 1 ? 1 : options.devices;
  for (int number = 1; number <= count; ++number) {
    m_panels.push_back(std::make_unique<CPanelSim>(PanelOptions(options, number), stop));
  }
}

bool CPanelRoom::Open(std::string& error) {
  for (const auto& panel : m_panels) {
    if (!panel->Open(error)) return false;
  }
  for (size_t i = 1; i < m_panels.size(); ++i) m_panels.front()->AnswerAlsoFor(*m_panels[i]);
  return true;
}

void CPanelRoom::Run() {
  std::vector<std::thread> threads;
  for (size_t i = 1; i < m_panels.size(); ++i) threads.emplace_back([panel = m_panels[i].get()] { panel->Run(); });
  m_panels.front()->Run();
  // Destroying a thread that was not joined would end the program.
  for (std::thread& t : threads) t.join();
}
