// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_backup.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <set>

#include "app/backup_folder.h"
#include "app/panel_session.h"
#include "app/parallel_jobs.h"
#include "net/device_directory.h"

namespace {
constexpr const char* kDuplicateName = "more than one panel answered the roll call with this name";
constexpr const char* kNotStarted = "Cancelled before it was fetched";

// Failed leaves the switch for the last return, so an unexpected value also counts as a failure.
// Without a default label, a compiler can warn when a new outcome is not handled.
CPanelBackup::State StateOf(CBackupFolder::Outcome outcome) {
  switch (outcome) {
    case CBackupFolder::Outcome::New:
      return CPanelBackup::State::New;
    case CBackupFolder::Outcome::Unchanged:
      return CPanelBackup::State::Unchanged;
    case CBackupFolder::Outcome::Failed:
      break;
  }
  return CPanelBackup::State::Failed;
}
// Empty when the socket recorded no connect failure, which FailureReason uses as its test.
std::string ConnectFailure(const CTargetSocket& socket) {
  const std::string cause = socket.LastConnectFailure();
  if (cause.empty()) return {};
  return socket.HostAddress() + " port " + std::to_string(socket.HostPort()) + ": " + cause;
}

// The transfers say of a refused connection only that the retrieval failed;
// the socket knows why.
std::string FailureReason(const CPanelSession& session) {
  const std::string failure = ConnectFailure(session.Socket());
  // front() needs at least one message, so this is for use after a failed Retrieve. The first
  // message is taken because Retrieve adds its general failure text last.
  return failure.empty() ? session.Messages().front() : "Could not connect to " + failure + ".";
}
}  // namespace

// Works in three steps: the sessions are prepared on the calling thread, the jobs fetch and store
// in parallel, and the messages are gathered once all jobs have ended.
std::vector<CPanelBackup::Panel> CPanelBackup::Run(const std::string& folder, const std::vector<std::string>& names,
                                                   int jobs, const CDeviceDirectory& directory,
                                                   const CTransferSettings& settings, const Progress& progress,
                                                   const CCancelFlag* cancel) {
  const CBackupFolder store(folder);
  // Sized before the jobs start, so the elements never move while several threads write to them.
  std::vector<Panel> panels(names.size());
  std::vector<std::unique_ptr<CPanelSession>> sessions;
  std::set<std::string> seen;
  for (size_t i = 0; i < names.size(); ++i) {
    CTransferTarget target;
    target.mode = CConfigTransfer::kAddressByName;
    target.name = names[i];
    auto session = std::make_unique<CPanelSession>(target, settings);
    // A name enters `seen` only when the roll call knows it. For A listed twice, the first insert
    // succeeds and the second does not, so the second session gets the message that makes its job
    // fail.
    if (session->UseRollCall(directory) && !seen.insert(names[i]).second) session->Tell(kDuplicateName);
    panels[i].name = names[i];
    panels[i].address = session->Address();
    sessions.push_back(std::move(session));
  }

  std::mutex reporting;
  // The lock covers the callback as well as the change, so a slow `progress` holds up the other
  // jobs' reports.
  const auto report = [&](size_t i, State state, std::string detail) {
    std::lock_guard<std::mutex> lock(reporting);
    panels[i].state = state;
    panels[i].detail = std::move(detail);
    if (progress) progress(i, panels[i]);
  };
  CParallelJobs::Run(names.size(), jobs, [&](size_t i) {
    CPanelSession& session = *sessions[i];
    // A message present before any transfer comes from the preparation above, so the panel has
    // already failed. This is tested before the cancel, so the more exact reason is kept.
    if (!session.Messages().empty()) return report(i, State::Failed, session.Messages().front());
    if (IsCancelled(cancel)) return report(i, State::Failed, kNotStarted);
    report(i, State::Fetching, {});
    std::string text;
    if (!session.Retrieve(text, {}, cancel)) return report(i, State::Failed, FailureReason(session));
    // The time is taken after the fetch, so the file is named for when the configuration arrived.
    const CBackupFolder::Result stored = store.Store(names[i], text, std::chrono::system_clock::now());
    report(i, StateOf(stored.outcome), stored.outcome == CBackupFolder::Outcome::Failed ? stored.error : stored.path);
  });
  for (size_t i = 0; i < names.size(); ++i) {
    panels[i].messages = sessions[i]->Messages();
    panels[i].connectFailure = ConnectFailure(sessions[i]->Socket());
  }
  return panels;
}
