// SPDX-License-Identifier: GPL-3.0-or-later
// Sending and retrieving the largest configuration file (65531 bytes) with
// varnel-panel-sim over loopback, against a plain socket copy of the same
// bytes: connect, move the message, take the 4-byte reply, close.
//
// The simulator is taken from VARNEL_BIN_DIR, else from this program's folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/socket_listener.h"
#include "program_runner.h"

namespace {
constexpr size_t kFileSize = 65531;

// Whole 42-byte pieces are added until the size is reached or passed, then the excess is cut. 1560
// pieces make 65520 bytes, so the 1561st is cut after 11 and the text ends in "[BUTTON_MAP" with
// no closing bracket.
std::string LargestFile() {
  std::string file;
  file.reserve(kFileSize);
  while (file.size() < kFileSize) file += "[BUTTON_MAP]\r\n100, 3, 6, Transition Take\r\n";
  file.resize(kFileSize);
  return file;
}

std::string WorkFolder() {
  // Made on the first call and shared by every later one. mkdtemp fills in the X's of the pattern
  // in place; if it fails, the files go straight into /tmp.
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/varnel-bench-XXXXXX";
    return std::string(::mkdtemp(pattern.data()) ? pattern.c_str() : "/tmp");
  }();
  return folder;
}

// varnel-panel-sim on loopback for the whole run, serving the largest file.
test_programs::Sim& Sim() {
  // Must come before the start below: the file has to be on disk by the time its path is handed to
  // the simulator.
  static const std::string served = [] {
    const std::string path = WorkFolder() + "/served.conf";
    AtomicWriteFile(path, LargestFile());
    return path;
  }();
  static test_programs::Sim sim;
  // A static, so the start is tried once however often Google Benchmark calls the benchmark
  // functions. A failed start is not repeated; the callers notice it by a TCP port of 0.
  static const bool started =
      sim.Start({"--bind", "127.0.0.1", "--udp-port", "0", "--serve", served, "--exit-after", "600"});
  if (!started) std::fprintf(stderr, "transfer_bench: varnel-panel-sim did not start\n");
  return sim;
}

CTransferTarget SimTarget() {
  CTransferTarget t;
  t.mode = CConfigTransfer::kAddressByIp;
  t.host = "127.0.0.1";
  t.port = Sim().TcpPort();
  return t;
}

void BM_SendToSimulator(benchmark::State& state) {
  if (!Sim().TcpPort()) return state.SkipWithError("varnel-panel-sim did not start");
  const std::string file = LargestFile();
  auto giveFile = [&file](std::string& text) {
    text = file;
    return true;
  };
  CRecordingPrompts prompts;
  ScopedPrompts scoped(prompts);
  CConfigTransfer transfer;
  CDeviceDirectory directory;
  CTargetSocket socket;
  for (auto _ : state) {
    if (!transfer.SendFile(SimTarget(), giveFile, directory, socket)) {
      return state.SkipWithError(prompts.messages.empty() ? "send failed" : prompts.messages.back().c_str());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void BM_RetrieveFromSimulator(benchmark::State& state) {
  if (!Sim().TcpPort()) return state.SkipWithError("varnel-panel-sim did not start");
  std::string received;
  CRecordingPrompts prompts;
  ScopedPrompts scoped(prompts);
  CConfigTransfer transfer;
  CDeviceDirectory directory;
  CTargetSocket socket;
  for (auto _ : state) {
    if (!transfer.RetrieveFile(SimTarget(), received, directory, socket)) {
      return state.SkipWithError(prompts.messages.empty() ? "retrieve failed" : prompts.messages.back().c_str());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

// The limit: the same exchange with nothing but the sockets, the peer a
// process of its own as the simulator is. `toPeer` is what the client
// sends, `fromPeer` what it gets back.
void PlainCopy(benchmark::State& state, size_t toPeer, size_t fromPeer) {
  CSocketListener listener;
  // Port 0 lets the system choose a free port, which the client reads from LocalPort(). Listening
  // starts before the fork, so the client can connect even if the child has not reached Accept
  // yet.
  if (!listener.Open("127.0.0.1", 0)) return state.SkipWithError("cannot listen");
  const std::string payload(std::max(toPeer, fromPeer), 'x');
  const pid_t peer = ::fork();
  if (peer == 0) {
    std::vector<char> buffer(toPeer);
    // The child never leaves this loop, so it cannot run on into the benchmark code; the parent's
    // SIGTERM ends it.
    for (;;) {
      CTcpSocket c;
      if (!listener.Accept(c, SocketClock::time_point::max(), nullptr).Ok()) continue;
      if (c.ReceiveExact(buffer.data(), toPeer, 5000, nullptr).Ok()) c.Send(payload.data(), fromPeer, 5000, nullptr);
      // The client closes first, as the tool does.
      char end;
      // Waits for the client's close or the time limit before c is destroyed at the end of the
      // pass.
      c.Receive(&end, 1, 5000, nullptr);
    }
  }
  std::vector<char> buffer(fromPeer);
  for (auto _ : state) {
    // A new socket each pass, so connecting and closing are part of the measured time.
    CTcpSocket c;
    if (!c.Connect("127.0.0.1", listener.LocalPort(), 5000, nullptr).Ok() ||
        !c.Send(payload.data(), toPeer, 5000, nullptr).Ok() ||
        !c.ReceiveExact(buffer.data(), fromPeer, 5000, nullptr).Ok()) {
      state.SkipWithError("plain copy failed");
      // A break, not a return: the peer must still be stopped and reaped below.
      break;
    }
  }
  ::kill(peer, SIGTERM);
  ::waitpid(peer, nullptr, 0);
  // Counts the file's 65531 bytes, not the 65535 moved, so the rate compares directly with the
  // simulator benchmarks.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void BM_PlainSendCopy(benchmark::State& state) { PlainCopy(state, kFileSize + 4, 4); }
void BM_PlainRetrieveCopy(benchmark::State& state) { PlainCopy(state, 4, kFileSize + 4); }

// Wall-clock time, because part of the work happens in the peer process and this one's CPU time
// would miss it.
BENCHMARK(BM_SendToSimulator)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PlainSendCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RetrieveFromSimulator)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PlainRetrieveCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
