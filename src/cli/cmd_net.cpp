// varnelctl discover [--broadcast ADDR] [--udp-port N] [--wait MS]
// varnelctl send DOC (--name NAME | --host ADDR [--port N]) [--broadcast ADDR] [--udp-port N]
// varnelctl retrieve CONF (--name NAME | --host ADDR [--port N]) [--broadcast ADDR] [--udp-port N]
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/document_transfer.h"
#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_documents.h"
#include "cli/cli_output.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "platform/file_io.h"
#include "platform/prompts.h"

namespace {
constexpr const char* kSendFailed = "Error Sending configuration file to target";
constexpr const char* kRetrieveFailed = "Error fetching configuration file from target";

const std::vector<std::string> kRollCallOptions = {"--broadcast", "--udp-port"};
const std::vector<std::string> kTransferOptions = {"--name",      "--host",    "--port",           "--broadcast",
                                                   "--udp-port", "--timeout", "--connect-timeout", "--deadline"};

bool ParseNumber(const std::string& text, long long min, long long max, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= min && value <= max;
}

// The networking file's broadcast address, or --broadcast for this run, and
// the roll call's port. False (with `error`) on a bad value.
bool SetUpDirectory(const ParsedArgs& args, CDeviceDirectory& directory, std::string& error) {
  directory.ReadNetworkingFile();
  if (args.Has("--broadcast")) directory.UseBroadcastAddress(args.Get("--broadcast"));
  CRollCallSettings settings = directory.RollCallSettings();
  long long v = 0;
  if (args.Has("--udp-port")) {
    if (!ParseNumber(args.Get("--udp-port"), 1, 65535, v)) {
      error = "--udp-port needs a port number 1..65535";
      return false;
    }
    settings.udpPort = static_cast<int>(v);
  }
  if (args.Has("--wait")) {
    if (!ParseNumber(args.Get("--wait"), 0, 600000, v)) {
      error = "--wait needs a number of milliseconds";
      return false;
    }
    settings.windowMs = static_cast<int>(v);
  }
  directory.SetRollCallSettings(settings);
  return true;
}

// --name NAME (mode 1) or --host ADDR [--port N] (mode 2).
bool ParseTarget(const ParsedArgs& args, CTransferTarget& target, std::string& error) {
  if (args.Has("--name") == args.Has("--host")) {
    error = "give the target either by --name or by --host";
    return false;
  }
  if (args.Has("--port") && !args.Has("--host")) {
    error = "--port goes with --host";
    return false;
  }
  if (args.Has("--name")) {
    target.mode = CConfigTransfer::kAddressByName;
    target.name = args.Get("--name");
    return true;
  }
  target.mode = CConfigTransfer::kAddressByIp;
  target.host = args.Get("--host");
  long long port = CVarnelDoc::kDefaultTargetPort;
  if (args.Has("--port") && !ParseNumber(args.Get("--port"), 1, 65535, port)) {
    error = "--port needs a port number 1..65535";
    return false;
  }
  target.port = static_cast<int32_t>(port);
  return true;
}

bool ParseTimeouts(const ParsedArgs& args, CConfigTransfer& transfer, std::string& error) {
  CTransferSettings settings = transfer.Settings();
  long long v = 0;
  if (args.Has("--connect-timeout")) {
    if (!ParseNumber(args.Get("--connect-timeout"), 1, 3600000, v)) {
      error = "--connect-timeout needs a number of milliseconds";
      return false;
    }
    settings.connectTimeoutMs = static_cast<int>(v);
  }
  if (args.Has("--timeout")) {
    if (!ParseNumber(args.Get("--timeout"), 1, 3600000, v)) {
      error = "--timeout needs a number of milliseconds";
      return false;
    }
    settings.receiveTimeoutMs = settings.sendTimeoutMs = static_cast<int>(v);
  }
  if (args.Has("--deadline")) {
    if (!ParseNumber(args.Get("--deadline"), 1, 86400000, v)) {
      error = "--deadline needs a number of milliseconds";
      return false;
    }
    settings.transferDeadlineMs = static_cast<int>(v);
  }
  transfer.SetSettings(settings);
  return true;
}

// A progress line on stderr, only when stderr is a terminal.
class CProgressLine {
 public:
  explicit CProgressLine(const char* verb) : m_verb(verb), m_enabled(::isatty(STDERR_FILENO) == 1) {}
  ~CProgressLine() {
    if (m_shown) std::fputc('\n', stderr);
  }
  CProgressLine(const CProgressLine&) = delete;
  CProgressLine& operator=(const CProgressLine&) = delete;

  TransferProgress Callback() {
    if (!m_enabled) return {};
    return [this](size_t done, size_t total) {
      std::fprintf(stderr, "\r%s: %zu of %zu bytes", m_verb, done, total);
      std::fflush(stderr);
      m_shown = true;
    };
  }

 private:
  const char* m_verb;
  bool m_enabled;
  bool m_shown = false;
};

int RunDiscover(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  std::vector<std::string> options = kRollCallOptions;
  options.push_back("--wait");
  if (!ParseArgs(args, options, {"--json"}, parsed, error)) return UsageError("discover", error);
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

int RunSend(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, kTransferOptions, parsed, error)) return UsageError("send", error);
  if (parsed.positional.size() != 1) return UsageError("send", "expected one document");
  CTransferTarget target;
  CDeviceDirectory directory;
  CConfigTransfer transfer;
  if (!ParseTarget(parsed, target, error) || !SetUpDirectory(parsed, directory, error) ||
      !ParseTimeouts(parsed, transfer, error)) {
    return UsageError("send", error);
  }

  auto doc = std::make_unique<CVarnelDoc>();
  if (!OpenDocumentForCli(*doc, parsed.positional[0])) return kExitFailure;
  CTargetSocket socket;
  CProgressLine progress("sending");
  const int sent = SendConfigurationTo(transfer, target, *doc, directory, socket, progress.Callback());
  if (!sent) {
    Prompts().Message(kSendFailed);
    return kExitFailure;
  }
  return kExitOk;
}

int RunRetrieve(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, kTransferOptions, parsed, error)) return UsageError("retrieve", error);
  if (parsed.positional.size() != 1 || parsed.positional[0].empty()) {
    return UsageError("retrieve", "expected one configuration file");
  }
  CTransferTarget target;
  CDeviceDirectory directory;
  CConfigTransfer transfer;
  if (!ParseTarget(parsed, target, error) || !SetUpDirectory(parsed, directory, error) ||
      !ParseTimeouts(parsed, transfer, error)) {
    return UsageError("retrieve", error);
  }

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
    Prompts().Message(kRetrieveFailed);
    return kExitFailure;
  }
  const std::string& conf = parsed.positional[0];
  if (conf == "-") {
    const bool written = std::fwrite(received.data(), 1, received.size(), stdout) == received.size();
    return std::fflush(stdout) == 0 && written ? kExitOk : kExitFailure;
  }
  if (!AtomicWriteFile(conf, received, &error)) {
    Prompts().Message("Cannot write " + conf + ": " + error);
    return kExitFailure;
  }
  return kExitOk;
}

constexpr const char* kTargetHelp =
    "--name NAME looks the target up by a roll call, as \"Select Target to Configure\"\n"
    "does; --host ADDR [--port N] addresses it directly (port 5580 unless given).\n"
    "--broadcast ADDR replaces the networking file's broadcast address for this run;\n"
    "--udp-port N is the roll call's port (5580). --connect-timeout MS (5000) and\n"
    "--timeout MS (10000, for each wait without progress) bound the waits, and\n"
    "--deadline MS (60000) the whole transfer.";

CliRegistrar discoverRegistrar(
    {"discover", "discover [--json] [--broadcast ADDR] [--udp-port N] [--wait MS]",
     "Runs a roll call and prints one line per device found, tab-separated: name, IP\n"
     "address, port, model, type, family (a tab, a line end or a backslash in a field\n"
     "is written \\t, \\n or \\\\). --json prints one JSON array of objects with the\n"
     "members name, address, port (a number), model, type and family instead.\n"
     "--wait MS is how long it listens (3000).",
     &RunDiscover});
CliRegistrar sendRegistrar({"send",
                            "send DOC (--name NAME | --host ADDR [--port N]) [--broadcast ADDR] [--udp-port N]",
                            std::string("Sends DOC's target configuration file to the target.\n") + kTargetHelp,
                            &RunSend});
CliRegistrar retrieveRegistrar(
    {"retrieve", "retrieve CONF (--name NAME | --host ADDR [--port N]) [--broadcast ADDR] [--udp-port N]",
     std::string("Fetches the target's configuration file and writes it to CONF (- for the\n"
                 "standard output).\n") +
         kTargetHelp,
     &RunRetrieve});
}  // namespace
