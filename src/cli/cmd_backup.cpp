// varnelctl backup DIR [--name NAME]... [--jobs N]: every panel's
// configuration, fetched in parallel, kept as DIR/<panel name>/<UTC time>.xpy.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>

#include "app/backup_folder.h"
#include "app/panel_session.h"
#include "app/parallel_jobs.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_progress_line.h"
#include "cli/cli_targets.h"
#include "net/device_directory.h"
#include "platform/prompts.h"

namespace {
using namespace cli_targets;

// A retrieval is mostly waiting for the panel's answer, so a backup runs
// more at once than a send does: 50 panels take two rounds.
constexpr int kBackupJobs = 32;

struct PanelBackup {
  std::string name;
  std::unique_ptr<CPanelSession> session;
  CBackupFolder::Result result;
};

// The panels the roll call found, or those named (a name it did not find
// fails with the transfers' message). A name that more than one panel
// answered with cannot be told apart: all but the first fail.
std::vector<PanelBackup> ChoosePanels(const std::vector<std::string>& found, const std::vector<std::string>& named,
                                      const CDeviceDirectory& directory, const CTransferSettings& settings) {
  std::vector<PanelBackup> panels;
  std::set<std::string> seen;
  for (const std::string& name : named.empty() ? found : named) {
    PanelBackup p;
    p.name = name;
    CTransferTarget target;
    target.mode = CConfigTransfer::kAddressByName;
    target.name = name;
    p.session = std::make_unique<CPanelSession>(target, settings);
    if (p.session->UseRollCall(directory)) {
      if (!seen.insert(name).second) p.session->Tell("more than one panel answered the roll call with this name");
    }
    panels.push_back(std::move(p));
  }
  return panels;
}

void BackUpOne(PanelBackup& panel, const CBackupFolder& folder) {
  if (!panel.session->Messages().empty()) {
    panel.result.error = panel.session->Messages().front();
    return;
  }
  std::string text;
  if (!panel.session->Retrieve(text)) {
    panel.result.error = panel.session->Messages().front();
    return;
  }
  panel.result = folder.Store(panel.name, text, std::chrono::system_clock::now());
}

std::string SummaryLine(const PanelBackup& panel) {
  const CBackupFolder::Result& r = panel.result;
  switch (r.outcome) {
    case CBackupFolder::Outcome::New:
      return cli_output::TabLine({panel.name, panel.session->Address(), "new", r.path});
    case CBackupFolder::Outcome::Unchanged:
      return cli_output::TabLine({panel.name, panel.session->Address(), "unchanged", r.path});
    case CBackupFolder::Outcome::Failed:
      break;
  }
  return cli_output::TabLine({panel.name, panel.session->Address(), "failed", r.error});
}

int RunBackup(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  const std::vector<std::string> options = {"--name",    "--jobs",    "--broadcast",       "--udp-port",
                                            "--wait",    "--timeout", "--connect-timeout", "--deadline"};
  if (!ParseArgs(args, options, parsed, error)) return UsageError("backup", error);
  if (parsed.positional.size() != 1 || parsed.positional[0].empty()) return UsageError("backup", "expected one folder");
  CDeviceDirectory directory;
  CTransferSettings settings;
  int jobs = 0;
  if (!SetUpDirectory(parsed, directory, error) || !ParseTransferSettings(parsed, settings, error) ||
      !ParseJobs(parsed, kBackupJobs, jobs, error)) {
    return UsageError("backup", error);
  }
  const CBackupFolder folder(parsed.positional[0]);

  std::vector<std::string> found;
  directory.FillPanelList(found);
  if (!directory.LastRollCallError().empty()) {
    std::fprintf(stderr, "varnelctl: backup: %s\n", directory.LastRollCallError().c_str());
    return kExitFailure;
  }
  std::vector<PanelBackup> panels = ChoosePanels(found, parsed.GetAll("--name"), directory, settings);
  if (panels.empty()) {
    std::fprintf(stderr, "varnelctl: backup: no panel answered the roll call\n");
    return kExitFailure;
  }

  {
    CProgressLine progress("backup");
    std::atomic<size_t> done{0};
    progress.Show("0 of " + std::to_string(panels.size()) + " panels");
    CParallelJobs::Run(panels.size(), jobs, [&](size_t i) {
      BackUpOne(panels[i], folder);
      progress.Show(std::to_string(++done) + " of " + std::to_string(panels.size()) + " panels");
    });
  }

  bool allStored = true;
  std::string summary;
  for (const PanelBackup& panel : panels) {
    ShowSessionMessages(*panel.session, panel.name + ": ");
    allStored = allStored && panel.result.outcome != CBackupFolder::Outcome::Failed;
    summary += SummaryLine(panel);
  }
  std::fputs(summary.c_str(), stdout);
  if (std::fflush(stdout) != 0) return kExitFailure;
  return allStored ? kExitOk : kExitFailure;
}

CliRegistrar backupRegistrar(
    {"backup", "backup DIR [--name NAME]... [--jobs N] [--broadcast ADDR] [--udp-port N]",
     std::string(
         "Runs a roll call and fetches the configuration of every panel that answers (or\n"
         "of those named by --name) in parallel, --jobs N at once (32), into\n"
         "DIR/<panel name>/<UTC time>.xpy, the time as 20261218T205001.123Z. A file equal\n"
         "to that panel's latest one is not stored again. In the folder name, \"%\", \"/\",\n"
         "control bytes and a leading \".\" are written %XX. Every file is written to a\n"
         "temporary file and renamed. Prints one line per panel, tab-separated: name,\n"
         "address, new, unchanged or failed, and the file or the reason; each message on\n"
         "stderr begins with its panel. Progress shows on stderr when it is a terminal.\n"
         "The exit status is 1 when any panel failed or none answered.\n") +
         kNetworkHelp,
     &RunBackup});

}  // namespace
