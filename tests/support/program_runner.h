// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built programs for tests and benchmarks: varnelctl to completion,
// varnel-panel-sim for as long as a test needs it. POSIX only, no Qt.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

extern char** environ;

namespace test_programs {

struct ProgramResult {
  int exitCode = -1;  // -1: did not end by itself
  std::string out;
  std::string err;
  long maxRssKb = -1;  // the program's peak resident size
};

// The current environment with NAME=VALUE entries replaced or added.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& o : overrides) {
      const auto name = o.substr(0, o.find('=') + 1);
      replaced = replaced || entry.rfind(name, 0) == 0;
    }
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (auto& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Starts `args` (args[0] a program in the bin folder) with its stdout and
// stderr on pipes (and its stdin on `inFd` when given). Returns the pid, or -1.
inline pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& envOverrides, int& outFd, int& errFd,
                   int inFd = -1) {
  args[0] = test_support::BinDir() + "/" + args[0];
  std::vector<std::string> env = EnvironmentWith(envOverrides);
  auto argv = Pointers(args);
  auto envp = Pointers(env);
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (inFd >= 0) ::dup2(inFd, 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  outFd = out[0];
  errFd = err[0];
  return pid;
}

// Runs a program to its end (killed after `timeoutMs`), its stdin on `inFd`
// when given.
inline ProgramResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                                int timeoutMs = 20000, int inFd = -1) {
  ProgramResult result;
  int outFd = -1, errFd = -1;
  const pid_t pid = Spawn(args, env, outFd, errFd, inFd);
  if (pid < 0) return result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0 && std::chrono::steady_clock::now() < deadline) {
    if (::poll(fds, 2, 100) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  int status = 0;
  if (open > 0) ::kill(pid, SIGKILL);
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (open == 0 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.maxRssKb = usage.ru_maxrss;
  return result;
}

// A UDP port on 127.0.0.1 that nothing is bound to at the moment.
inline int FreeUdpPort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

// varnel-panel-sim on loopback for one test. It ends by itself after a
// minute whatever happens to the test.
class Sim {
 public:
  Sim() = default;
  Sim(const Sim&) = delete;
  Sim& operator=(const Sim&) = delete;
  ~Sim() { Stop(); }

  // False when it did not report "ready" within five seconds.
  bool Start(std::vector<std::string> options) {
    std::vector<std::string> args = {"varnel-panel-sim"};
    // Ports of its own unless the test names them, so tests running side by
    // side never hear each other's simulators.
    bool hasTcpPort = false, hasUdpPort = false;
    for (const auto& o : options) {
      hasTcpPort = hasTcpPort || o == "--tcp-port";
      hasUdpPort = hasUdpPort || o == "--udp-port";
    }
    bool hasExitAfter = false;
    for (const auto& o : options) hasExitAfter = hasExitAfter || o == "--exit-after";
    if (!hasExitAfter) options.insert(options.end(), {"--exit-after", "60"});
    if (!hasTcpPort) options.insert(options.end(), {"--tcp-port", "0"});
    if (!hasUdpPort) options.insert(options.end(), {"--udp-port", std::to_string(FreeUdpPort())});
    args.insert(args.end(), options.begin(), options.end());
    m_pid = Spawn(args, {}, m_outFd, m_errFd);
    if (m_pid < 0) return false;
    std::string out;
    const std::regex ready("ready udp=(\\d+) tcp=(\\d+)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{m_outFd, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_outFd, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<size_t>(n));
      std::smatch m;
      if (std::regex_search(out, m, ready)) {
        m_udpPort = std::stoi(m[1]);
        m_tcpPort = std::stoi(m[2]);
        m_startOutput = out;
        return true;
      }
    }
    return false;
  }

  // Ends it with SIGTERM; its exit code (-1 if it had to be killed).
  int Stop() {
    if (m_pid <= 0) return m_exitCode;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    pid_t done = 0;
    while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (done == 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, &status, 0);
      m_exitCode = -1;
    } else {
      m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(m_outFd);
    ::close(m_errFd);
    m_pid = -1;
    return m_exitCode;
  }

  int UdpPort() const { return m_udpPort; }
  int TcpPort() const { return m_tcpPort; }
  // A room (--devices N): each panel's TCP port, from the "panel K tcp=PORT"
  // lines before "ready".
  std::vector<int> PanelTcpPorts() const {
    std::vector<int> ports;
    const std::regex panel("panel \\d+ tcp=(\\d+)");
    for (auto it = std::sregex_iterator(m_startOutput.begin(), m_startOutput.end(), panel);
         it != std::sregex_iterator(); ++it) {
      ports.push_back(std::stoi((*it)[1]));
    }
    return ports;
  }

 private:
  pid_t m_pid = -1;
  int m_outFd = -1;
  int m_errFd = -1;
  int m_udpPort = 0;
  int m_tcpPort = 0;
  int m_exitCode = -1;
  std::string m_startOutput;
};

}  // namespace test_programs
