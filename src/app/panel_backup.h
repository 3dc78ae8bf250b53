// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "net/config_transfer.h"
#include "platform/cancel_flag.h"

class CDeviceDirectory;

// Backs up the configuration of several panels at once: each panel's file
// is fetched and kept as FOLDER/<panel name>/<UTC time>.xpy, unless it
// equals that panel's latest file there.
//
// Threads: Run blocks its caller and fetches up to `jobs` panels at a time
// on threads of its own, each with its own transfer, socket and messages;
// the device directory it is given is only read. `progress` is called from
// those threads, one call at a time, with a copy of the panel that changed.
class CPanelBackup {
 public:
  enum class State { Waiting, Fetching, New, Unchanged, Failed };
  struct Panel {
    std::string name;
    std::string address;  // where it was reached ("" until known)
    State state = State::Waiting;
    std::string detail;  // the file (new, unchanged) or why it failed
    // Every message of the panel's transfers, in order, and why its
    // connection failed ("127.0.0.1 port 5580: Connection refused"; empty
    // when it did not), once Run has returned.
    std::vector<std::string> messages{};
    std::string connectFailure{};
  };
  using Progress = std::function<void(size_t index, const Panel& panel)>;
  // A retrieval is mostly waiting for the panel's answer, so a backup runs
  // more at once than a send does: 50 panels take two rounds.
  static constexpr int kDefaultJobs = 32;

  // Backs up the panels named, which the roll call held in `directory`
  // found, into `folder`; the result is in the order of `names`. A name the
  // roll call did not find fails with the transfers' message; a name that
  // more than one panel answered with cannot be told apart, so all but the
  // first fail. A cancel stops every fetch soon; a panel not backed up by
  // then has failed with the cancel's reason.
  static std::vector<Panel> Run(const std::string& folder, const std::vector<std::string>& names, int jobs,
                                const CDeviceDirectory& directory, const CTransferSettings& settings,
                                const Progress& progress = {}, const CCancelFlag* cancel = nullptr);
};
