// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl backup DIR [--name NAME]... [--jobs N]: every panel's
// configuration, fetched in parallel, kept as DIR/<panel name>/<UTC time>.xpy.
#include <cstdio>

#include "app/panel_backup.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_progress_line.h"
#include "cli/cli_targets.h"
#include "net/device_directory.h"
#include "platform/prompts.h"

namespace {
using namespace cli_targets;

std::string SummaryLine(const CPanelBackup::Panel& panel) {
  const char* outcome = panel.state == CPanelBackup::State::New         ? "new"
                        : panel.state == CPanelBackup::State::Unchanged ? "unchanged"
                                                                        : "failed";
  return cli_output::TabLine({panel.name, panel.address, outcome, panel.detail});
}

int RunBackup(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  const std::vector<std::string> options = {"--name", "--jobs",    "--broadcast",       "--udp-port",
                                            "--wait", "--timeout", "--connect-timeout", "--deadline"};
  if (!ParseArgs(args, options, parsed, error)) return UsageError("backup", error);
  if (parsed.positional.size() != 1 || parsed.positional[0].empty()) return UsageError("backup", "expected one folder");
  CDeviceDirectory directory;
  CTransferSettings settings;
  int jobs = 0;
  if (!SetUpDirectory(parsed, directory, error) || !ParseTransferSettings(parsed, settings, error) ||
      !ParseJobs(parsed, CPanelBackup::kDefaultJobs, jobs, error)) {
    return UsageError("backup", error);
  }
  std::vector<std::string> found;
  directory.FillPanelList(found);
  if (!directory.LastRollCallError().empty()) {
    std::fprintf(stderr, "varnelctl: backup: %s\n", directory.LastRollCallError().c_str());
    return kExitFailure;
  }
  const std::vector<std::string> named = parsed.GetAll("--name");
  const std::vector<std::string>& names = named.empty() ? found : named;
  if (names.empty()) {
    std::fprintf(stderr, "varnelctl: backup: no panel answered the roll call\n");
    return kExitFailure;
  }

  std::vector<CPanelBackup::Panel> panels;
  {
    CProgressLine progress("backup");
    size_t done = 0;  // counted in the progress calls, which come one at a time
    const std::string of = " of " + std::to_string(names.size()) + " panels";
    progress.Show("0" + of);
    panels = CPanelBackup::Run(parsed.positional[0], names, jobs, directory, settings,
                               [&](size_t, const CPanelBackup::Panel& panel) {
                                 if (panel.state == CPanelBackup::State::Fetching) return;
                                 progress.Show(std::to_string(++done) + of);
                               });
  }

  bool allStored = true;
  std::string summary;
  for (const CPanelBackup::Panel& panel : panels) {
    for (const std::string& m : panel.messages) Prompts().Message(panel.name + ": " + m);
    if (!panel.connectFailure.empty()) std::fprintf(stderr, "varnelctl: %s\n", panel.connectFailure.c_str());
    allStored = allStored && panel.state != CPanelBackup::State::Failed;
    summary += SummaryLine(panel);
  }
  std::fputs(summary.c_str(), stdout);
  if (std::fflush(stdout) != 0) return kExitFailure;
  return allStored ? kExitOk : kExitFailure;
}

CliRegistrar backupRegistrar(
    {"backup", "backup DIR [--name NAME]... [--jobs N] [--broadcast ADDR] [--udp-port N]",
     std::string("Runs a roll call and fetches the configuration of every panel that answers (or\n"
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
