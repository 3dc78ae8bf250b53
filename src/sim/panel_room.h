// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/cancel_flag.h"
#include "sim/panel_sim.h"
#include "sim/sim_options.h"

// A room of simulated panels (--devices N): each its own name, TCP port and
// stored file, all behind one roll call port. The first panel takes the roll
// call and answers for every panel of the room.
//
// Threads: Open and the accessors run on the caller's thread before Run;
// Run starts each panel's own threads and returns when the stop flag is set
// and every panel has ended. The panels are not touched from outside while
// they run.
class CPanelRoom {
 public:
  CPanelRoom(const CSimOptions& options, CCancelFlag& stop);

  // Binds every panel's sockets; false with `error` set.
  bool Open(std::string& error);
  void Run();

  int UdpPort() const { return m_panels.front()->UdpPort(); }
  size_t Size() const { return m_panels.size(); }
  const CPanelSim& Panel(size_t index) const { return *m_panels[index]; }

  // The options of panel `number` (1..N) of a room described by `options`.
  static CSimOptions PanelOptions(const CSimOptions& options, int number);

 private:
  std::vector<std::unique_ptr<CPanelSim>> m_panels;
};
