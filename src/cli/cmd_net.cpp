// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl discover [--json] [--broadcast ADDR] [--udp-port N] [--wait MS]
// varnelctl send DOC TARGET... [--verify] [--jobs N]
// varnelctl retrieve CONF|- TARGET
#include <atomic>
#include <cstdio>
#include <memory>

#include "app/config_compare.h"
#include "app/panel_session.h"
#include "app/parallel_jobs.h"
#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_documents.h"
#include "cli/cli_output.h"
#include "cli/cli_progress_line.h"
#include "cli/cli_targets.h"
#include "cli/difference_output.h"
#include "functions/function_def_file.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "platform/file_io.h"
#include "platform/prompts.h"

namespace {
using namespace cli_targets;

constexpr const char* kSendFailed = CPanelSession::kSendFailed;
constexpr const char* kRetrieveFailed = CPanelSession::kRetrieveFailed;

int RunDiscover(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, kRollCallOptions, {"--json"}, parsed, error)) return UsageError("discover", error);
  if (!parsed.positional.empty()) return UsageError("discover", "unexpected argument " + parsed.positional[0]);
  CDeviceDirectory directory;
  if (!SetUpDirectory(parsed, directory, error)) return UsageError("discover", error);

  const int count = directory.RollCall();
  if (!directory.LastRollCallError().empty()) {
    std::fprintf(stderr, "varnelctl: discover: %s\n", directory.LastRollCallError().c_str());
    return kExitFailure;
  }
  cli_output::JsonArray json;
  std::string text;
  for (int i = 0; i < count; ++i) {
    const CDeviceRecord& d = *directory.Device(i);
    const std::string type = CDeviceDirectory::TypeName(d.m_type);
    const std::string family = CDeviceDirectory::FamilyName(d.m_family);
    if (parsed.Has("--json")) {
      using cli_output::JsonString;
      json.Add({{"name", JsonString(d.m_name)},
                {"address", JsonString(d.m_ipAddress)},
                {"port", std::to_string(d.m_port)},
                {"model", JsonString(d.m_model)},
                {"type", JsonString(type)},
                {"family", JsonString(family)}});
    } else {
      text += cli_output::TabLine({d.m_name, d.m_ipAddress, std::to_string(d.m_port), d.m_model, type, family});
    }
  }
  if (parsed.Has("--json")) text = json.Text();
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

// What one panel's send came to.
struct SendResult {
  std::unique_ptr<CPanelSession> session;
  bool sent = false;
  bool verified = false;
  std::vector<ConfigDifference> differences;
};

// Sends, and with `verify` fetches the panel's configuration back and
// compares it with the document, as diff DOC TARGET would. Runs on a worker.
void SendOne(SendResult& result, const std::string& text, const CVarnelDoc* verifyAgainst,
             const TransferProgress& progress) {
  CPanelSession& session = *result.session;
  result.sent = session.Send(text, progress);
  if (!result.sent || !verifyAgainst) return;
  CFunctionDefFile functionDefFile;
  auto panel = std::make_unique<CVarnelDoc>();
  if (!session.RetrieveDocument(functionDefFile, *panel)) return;
  result.differences = CompareConfigurations(*verifyAgainst, *panel);
  result.verified = result.differences.empty();
}

// The result line of one panel: target, address, outcome, detail.
std::string ResultLine(const SendResult& r, bool verify) {
  const CPanelSession& s = *r.session;
  std::string outcome = "sent", detail;
  if (!r.sent || (verify && !r.verified && r.differences.empty())) {
    outcome = "failed";
    for (const std::string& m : s.Messages()) {
      if (m != kSendFailed && m != kRetrieveFailed) detail += (detail.empty() ? "" : "; ") + m;
    }
    if (r.sent) detail = "sent, but not fetched back: " + detail;
  } else if (verify) {
    outcome = r.verified ? "verified" : "different";
    detail = difference_output::Summary(r.differences);
  }
  return cli_output::TabLine({s.Label(), s.Address(), outcome, detail});
}

int RunSend(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  std::vector<std::string> options = kTransferOptions;
  options.push_back("--jobs");
  if (!ParseArgs(args, options, {"--verify"}, parsed, error)) return UsageError("send", error);
  if (parsed.positional.size() != 1) return UsageError("send", "expected one document");
  std::vector<CTransferTarget> targets;
  CDeviceDirectory directory;
  CTransferSettings settings;
  int jobs = 0;
  if (!ParseTargets(parsed, targets, error) || !SetUpDirectory(parsed, directory, error) ||
      !ParseTransferSettings(parsed, settings, error) ||
      !ParseJobs(parsed, CParallelJobs::kDefaultWorkers, jobs, error)) {
    return UsageError("send", error);
  }
  if (targets.empty()) return UsageError("send", "give the target by --name or by --host");
  const bool verify = parsed.Has("--verify");
  const bool several = targets.size() > 1;

  auto doc = std::make_unique<CVarnelDoc>();
  if (!OpenDocumentForCli(*doc, parsed.positional[0])) return kExitFailure;
  // Built once: every panel gets the same bytes, and no worker touches the
  // document but to read it.
  const std::string text = doc->BuildConfigText();

  if (!RollCallFor(targets, directory, error)) std::fprintf(stderr, "varnelctl: send: %s\n", error.c_str());
  std::vector<SendResult> results(targets.size());
  for (size_t i = 0; i < targets.size(); ++i) {
    results[i].session = std::make_unique<CPanelSession>(targets[i], settings);
    results[i].session->UseRollCall(directory);
  }
  {
    CProgressLine progress("sending");
    std::atomic<size_t> done{0};
    CParallelJobs::Run(results.size(), jobs, [&](size_t i) {
      SendOne(results[i], text, verify ? doc.get() : nullptr, several ? TransferProgress() : progress.Callback());
      if (several) progress.Show(std::to_string(++done) + " of " + std::to_string(results.size()) + " panels");
    });
  }

  // Each panel's messages whole and in the order of the targets; with
  // several panels each line names its panel.
  bool allGood = true;
  std::string out;
  for (const SendResult& r : results) {
    ShowSessionMessages(*r.session, several ? r.session->Label() + ": " : std::string());
    allGood = allGood && r.sent && (!verify || r.verified);
    if (several) {
      out += ResultLine(r, verify);
    } else if (verify && r.verified) {
      out += "verified\n";
    } else if (verify) {
      out += difference_output::Lines(r.differences);
    }
  }
  std::fputs(out.c_str(), stdout);
  if (std::fflush(stdout) != 0) return kExitFailure;
  return allGood ? kExitOk : kExitFailure;
}

int RunRetrieve(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, kTransferOptions, parsed, error)) return UsageError("retrieve", error);
  if (parsed.positional.size() != 1 || parsed.positional[0].empty()) {
    return UsageError("retrieve", "expected one configuration file");
  }
  std::vector<CTransferTarget> targets;
  CDeviceDirectory directory;
  CTransferSettings settings;
  if (!ParseTargets(parsed, targets, error) || !SetUpDirectory(parsed, directory, error) ||
      !ParseTransferSettings(parsed, settings, error)) {
    return UsageError("retrieve", error);
  }
  if (targets.size() != 1) return UsageError("retrieve", "give the target either by --name or by --host");
  CConfigTransfer transfer;
  transfer.SetSettings(settings);
  const CTransferTarget& target = targets.front();

  // The file arrives in a private file of this run's own; CONF is replaced
  // only when the whole file has come.
  CTargetSocket socket;
  std::string received;
  int fetched = 0;
  {
    CProgressLine progress("receiving");
    fetched = transfer.RetrieveFile(target, received, directory, socket, progress.Callback());
  }
  if (!fetched) {
    Prompts().MessageWithCause(kRetrieveFailed, ConnectFailure(socket));
    return kExitFailure;
  }
  const std::string& conf = parsed.positional[0];
  if (conf == "-") {
    const bool written = std::fwrite(received.data(), 1, received.size(), stdout) == received.size();
    return std::fflush(stdout) == 0 && written ? kExitOk : kExitFailure;
  }
  if (!AtomicWriteFile(conf, received, &error)) {
    Prompts().MessageWithCause("Cannot write " + conf + ".", error);
    return kExitFailure;
  }
  return kExitOk;
}

CliRegistrar discoverRegistrar({"discover", "discover [--json] [--broadcast ADDR] [--udp-port N] [--wait MS]",
                                "Runs a roll call and prints one line per device found, tab-separated: name, IP\n"
                                "address, port, model, type, family (a tab, a line end or a backslash in a field\n"
                                "is written \\t, \\n or \\\\). --json prints one JSON array of objects with the\n"
                                "members name, address, port (a number), model, type and family instead.\n"
                                "--wait MS is how long it listens (3000).",
                                &RunDiscover});
CliRegistrar sendRegistrar(
    {"send",
     "send DOC (--name NAME | --host ADDR [--port N])... [--verify] [--jobs N] [--broadcast ADDR] [--udp-port N]",
     std::string("Sends DOC's target configuration file to the target. --verify then fetches the\n"
                 "panel's configuration and compares it with DOC as diff does: \"verified\" on the\n"
                 "standard output, or one line per difference and exit status 1.\n"
                 "Several --name and --host options send to every one of them in parallel (--jobs N\n"
                 "at once, 8 unless given; one roll call serves every --name; a --port belongs\n"
                 "to the --host before it) and print one line per panel, tab-separated: target,\n"
                 "address, sent, verified, different or failed, and the differences or the\n"
                 "reason; each message on stderr then begins with its target. The exit status\n"
                 "is 1 when any panel failed or differed.\n") +
         kAddressHelp + kNetworkHelp,
     &RunSend});
CliRegistrar retrieveRegistrar(
    {"retrieve", "retrieve CONF|- (--name NAME | --host ADDR [--port N]) [--broadcast ADDR] [--udp-port N]",
     std::string("Fetches the target's configuration file and writes it to CONF (- for the\n"
                 "standard output).\n") +
         kAddressHelp + kNetworkHelp,
     &RunRetrieve});
}  // namespace
