#pragma once
// Shared pieces of the benchmarks: a document whose current panel has every
// button assigned, a private temporary folder, and varnel-panel-sim run on
// loopback for the length of a benchmark program. POSIX only.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <regex>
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

// varnel-panel-sim from the programs' folder, bound to 127.0.0.1, for as
// long as this object lives (it ends by itself after a minute in any case).
class SimProcess {
 public:
  SimProcess() = default;
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;
  ~SimProcess() { Stop(); }

  // False when it did not say "ready" within five seconds.
  bool Start(std::vector<std::string> options) {
    std::vector<std::string> args = {paths::ProgramDir() + "varnel-panel-sim", "--bind", "127.0.0.1",
                                     "--exit-after", "60"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int spawned = ::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    m_outFd = out[0];
    if (spawned != 0) {
      m_pid = -1;
      return false;
    }
    std::string said;
    const std::regex ready("ready udp=(\\d+) tcp=(\\d+)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{m_outFd, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_outFd, buffer, sizeof buffer);
      if (n <= 0) break;
      said.append(buffer, static_cast<size_t>(n));
      std::smatch m;
      if (std::regex_search(said, m, ready)) {
        m_udpPort = std::stoi(m[1]);
        m_tcpPort = std::stoi(m[2]);
        return true;
      }
    }
    return false;
  }

  void Stop() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGTERM);
      int status = 0;
      ::waitpid(m_pid, &status, 0);
      m_pid = -1;
    }
    if (m_outFd >= 0) ::close(m_outFd);
    m_outFd = -1;
  }

  int UdpPort() const { return m_udpPort; }
  int TcpPort() const { return m_tcpPort; }

 private:
  pid_t m_pid = -1;
  int m_outFd = -1;
  int m_udpPort = 0;
  int m_tcpPort = 0;
};

}  // namespace bench_support
