// varnel-panel-sim: a panel on the network for tests and demonstrations.
#include <csignal>
#include <cstdio>

#include "platform/cancel_flag.h"
#include "sim/panel_sim.h"
#include "sim/sim_options.h"

namespace {
CCancelFlag g_stop;

// Only sets the flag; Run() polls it, and the socket waits see it at their next slice.
extern "C" void OnStopSignal(int) { g_stop.Cancel(); }

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // Writing to a closed pipe then returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
}
}  // namespace

int main(int argc, char** argv) {
  static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");
  std::string error;
  bool exitNow = false;
  auto options = ParseSimOptions(argc, argv, error, exitNow);
  if (exitNow) return 0;
  if (!options) {
    std::fprintf(stderr, "varnel-panel-sim: %s\n%s", error.c_str(), SimUsage().c_str());
    return 2;
  }
  InstallStopSignals();
  CPanelSim sim(*options, g_stop);
  if (!sim.Open(error)) {
    std::fprintf(stderr, "varnel-panel-sim: %s\n", error.c_str());
    return 1;
  }
  // Printed only once the sockets are bound, so it gives the real ports when 0 was asked for. The
  // flush matters because stdout to a pipe is buffered, and Run() may not return for a long time.
  std::printf("ready udp=%d tcp=%d\n", sim.UdpPort(), sim.TcpPort());
  std::fflush(stdout);
  sim.Run();
  return 0;
}
