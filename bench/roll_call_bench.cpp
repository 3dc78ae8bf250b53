// SPDX-License-Identifier: GPL-3.0-or-later
// The roll call with 50 devices answering (one varnel-panel-sim answering
// as 50) on loopback, against the floor every roll call has: the answers
// themselves and the 300 ms of quiet after the last one.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "bench_support.h"
#include "net/device_directory.h"
#include "net/roll_call_message.h"
#include "program_runner.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopbackBroadcast = "127.255.255.255";
constexpr int kDevices = 50;
constexpr int kQuietMs = 300;

test_programs::Sim& Flood() {
  static test_programs::Sim sim;
  static const bool started = sim.Start({"--name", "Flood", "--bind", "127.0.0.1", "--udp-port", "0", "--exit-after",
                                         "600", "--fault", "flood=" + std::to_string(kDevices)});
  if (!started) std::fprintf(stderr, "roll_call_bench: varnel-panel-sim did not start\n");
  return sim;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_RollCall50(benchmark::State& state) {
  test_programs::Sim& sim = Flood();
  CDeviceDirectory directory;
  directory.UseBroadcastAddress(kLoopbackBroadcast);
  directory.SetRollCallSettings({sim.UdpPort(), 3000, kQuietMs});
  int found = 0;
  for (auto _ : state) {
    found = directory.RollCall();
    if (found != kDevices) {
      state.SkipWithError(("devices found: " + std::to_string(found) + " " + directory.LastRollCallError()).c_str());
      break;
    }
  }
  state.counters["devices"] = found;
}

// The same exchange on a plain socket: the request, every answer read as it
// comes, and the end 300 ms after the last one. Nothing is parsed.
void BM_RollCallPlainUdp50(benchmark::State& state) {
  test_programs::Sim& sim = Flood();
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(sim.UdpPort()));
  ::inet_pton(AF_INET, kLoopbackBroadcast, &to.sin_addr);
  const auto request = roll_call::BuildRequest();
  int answers = 0;
  double lastAnswerMs = 0;
  for (auto _ : state) {
    answers = 0;
    const auto start = Clock::now();
    ::sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    auto deadline = start + std::chrono::milliseconds(3000);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p{fd, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
      uint8_t buffer[roll_call::kMaxAnswerRead];
      if (::recv(fd, buffer, sizeof buffer, 0) < static_cast<ssize_t>(roll_call::kMessageSize)) continue;
      ++answers;
      const auto now = Clock::now();
      lastAnswerMs = Milliseconds(now - start);
      deadline = now + std::chrono::milliseconds(kQuietMs);
    }
    if (answers != kDevices) {
      state.SkipWithError(("answers: " + std::to_string(answers)).c_str());
      break;
    }
  }
  ::close(fd);
  state.counters["answers"] = answers;
  state.counters["last_answer_ms"] = lastAnswerMs;
}

// Each roll call lasts at least its 300 ms of quiet: few runs are enough.
BENCHMARK(BM_RollCall50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4)->Repetitions(3);
BENCHMARK(BM_RollCallPlainUdp50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4)->Repetitions(3);
}  // namespace

int main(int argc, char** argv) {
  bench_support::IsolateEnvironment();
  return bench_support::RunBenchmarks(argc, argv);
}
