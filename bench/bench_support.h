// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the benchmarks: a document whose current panel has every
// button assigned and a private temporary folder (varnel-panel-sim is started
// through tests/support/program_runner.h). POSIX only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "panel/panel.h"
#include "platform/paths.h"
#include "platform/prompts.h"

extern char** environ;

namespace bench_support {

// A fresh folder under the system's temporary folder; removed at exit.
inline std::string MakeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/varnel-bench.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) return {};
  std::string dir(name.data());
  static std::vector<std::string> made;
  if (made.empty()) {
    std::atexit([] {
      for (const auto& d : made) {
        const std::string command = "rm -rf '" + d + "'";
        if (std::system(command.c_str()) != 0) continue;
      }
    });
  }
  made.push_back(dir);
  return dir;
}

// Keeps the benchmark's configuration and private files away from the
// user's, and makes sure no roll call can leave the machine: the networking
// file names the loopback broadcast address.
inline void IsolateEnvironment() {
  const std::string dir = MakeTempDir();
  ::setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (dir + "/runtime").c_str(), 1);
  paths::MakeFolders(dir + "/runtime", 0700);
  paths::MakeFolders(dir + "/config/varnel", 0755);
  const std::string ini = dir + "/config/varnel/varnel.ini";
  if (FILE* f = std::fopen(ini.c_str(), "wb")) {
    std::fputs("[NETWORKING]\r\n\r\nFILE_FORMAT:   @127.255.255.255", f);
    std::fclose(f);
  }
}

// A new document (the function table next to the program, or the built-in
// one) whose current panel has a function on every button of every block,
// each button a different function as far as the table goes.
inline std::unique_ptr<CVarnelDoc> FullyAssignedDocument() {
  CRecordingPrompts quiet;
  ScopedPrompts scope(quiet);
  auto doc = std::make_unique<CVarnelDoc>();
  CFunctionDefFile functionDefFile;
  doc->OnNewDocument(functionDefFile);
  CPanel& panel = doc->CurrentPanel();
  const int functionCount = doc->m_functions.GetCount();
  int next = 0;
  for (int area = 0; area < CPanel::kAreaCount; ++area) {
    CButtonBlock& block = panel.Area(static_cast<CPanel::AreaId>(area)).Block();
    for (int32_t slot = 0; slot < block.GetButtonCount(); ++slot) {
      block.SetButtonFunction(slot, functionCount > 0 ? next++ % functionCount : -1);
    }
  }
  return doc;
}

// The number of buttons the current panel's blocks hold, and of those with a function.
inline void CountButtons(const CVarnelDoc& doc, int& buttons, int& assigned) {
  buttons = assigned = 0;
  const CPanel& panel = doc.CurrentPanel();
  for (int area = 0; area < CPanel::kAreaCount; ++area) {
    const CButtonBlock& block = panel.Area(static_cast<CPanel::AreaId>(area)).Block();
    for (int32_t slot = 0; slot < block.GetButtonCount(); ++slot) {
      ++buttons;
      if (block.GetButton(slot)->GetFunction() >= 0) ++assigned;
    }
  }
}

// The body of every benchmark program's main: Google Benchmark's usual run
// of the registered benchmarks; 1 on an unknown argument.
inline int RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
