// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_targets.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/panel_session.h"
#include "app/varnel_doc.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "platform/prompts.h"

namespace cli_targets {

const std::vector<std::string> kRollCallOptions = {"--broadcast", "--udp-port", "--wait"};
const std::vector<std::string> kTransferOptions = {"--name",     "--host", "--port",    "--broadcast",
                                                   "--udp-port", "--wait", "--timeout", "--connect-timeout",
                                                   "--deadline"};

const char* const kAddressHelp =
    "--name NAME looks the target up by a roll call, as \"Select Target to Configure\"\n"
    "does; --host ADDR [--port N] addresses it directly (port 5580 unless given).\n";
const char* const kNetworkHelp =
    "--broadcast ADDR replaces the networking file's broadcast address for this run;\n"
    "--udp-port N is the roll call's port (5580), --wait MS how long it listens\n"
    "(3000). --connect-timeout MS (5000) and --timeout MS (10000, for each wait\n"
    "without progress) bound the waits, and --deadline MS (60000) the whole transfer.";

bool ParseNumber(const std::string& text, long long min, long long max, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= min && value <= max;
}

namespace {

// An optional numeric option: `value` is left alone when the option is not
// given; false (with "OPTION needs NEEDS" in `error`) when it is given but is
// not a whole number from min to max.
bool NumberOption(const ParsedArgs& args, const std::string& option, long long min, long long max,
                  const std::string& needs, int& value, std::string& error) {
  if (!args.Has(option)) return true;
  long long v = 0;
  if (!ParseNumber(args.Get(option), min, max, v)) {
    error = option + " needs " + needs;
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

}  // namespace

bool SetUpDirectory(const ParsedArgs& args, CDeviceDirectory& directory, std::string& error) {
  directory.ReadNetworkingFile();
  if (args.Has("--broadcast")) directory.UseBroadcastAddress(args.Get("--broadcast"));
  CRollCallSettings settings = directory.RollCallSettings();
  if (!NumberOption(args, "--udp-port", 1, 65535, "a port number 1..65535", settings.udpPort, error) ||
      !NumberOption(args, "--wait", 0, 600000, "a number of milliseconds", settings.windowMs, error)) {
    return false;
  }
  directory.SetRollCallSettings(settings);
  return true;
}

bool ParseTargets(const ParsedArgs& args, std::vector<CTransferTarget>& targets, std::string& error) {
  targets.clear();
  const size_t hosts = args.GetAll("--host").size();
  const size_t ports = args.GetAll("--port").size();
  if (ports > 0 && hosts == 0) {
    error = "--port goes with --host";
    return false;
  }
  if (hosts == 1 && ports > 1) {
    error = "--port is given more than once";
    return false;
  }
  long long singlePort = CVarnelDoc::kDefaultTargetPort;
  CTransferTarget* portless = nullptr;  // the last --host, while it has no --port
  for (const auto& [option, value] : args.sequence) {
    if (option == "--name" || option == "--host") {
      CTransferTarget t;
      t.mode = option == "--name" ? CConfigTransfer::kAddressByName : CConfigTransfer::kAddressByIp;
      (option == "--name" ? t.name : t.host) = value;
      t.port = CVarnelDoc::kDefaultTargetPort;
      targets.push_back(t);
      portless = nullptr;
      if (option == "--host") portless = &targets.back();
      continue;
    }
    if (option != "--port") continue;
    long long port = 0;
    if (!ParseNumber(value, 1, 65535, port)) {
      error = "--port needs a port number 1..65535";
      return false;
    }
    if (hosts == 1) {
      singlePort = port;
    } else if (portless) {
      portless->port = static_cast<int32_t>(port);
      portless = nullptr;
    } else {
      error = "--port goes with the --host before it";
      return false;
    }
  }
  if (hosts == 1) {
    for (auto& t : targets)
      if (t.mode == CConfigTransfer::kAddressByIp) t.port = static_cast<int32_t>(singlePort);
  }
  return true;
}

bool ParseTransferSettings(const ParsedArgs& args, CTransferSettings& settings, std::string& error) {
  int timeout = settings.receiveTimeoutMs;
  if (!NumberOption(args, "--connect-timeout", 1, 3600000, "a number of milliseconds", settings.connectTimeoutMs,
                    error) ||
      !NumberOption(args, "--timeout", 1, 3600000, "a number of milliseconds", timeout, error) ||
      !NumberOption(args, "--deadline", 1, 86400000, "a number of milliseconds", settings.transferDeadlineMs, error)) {
    return false;
  }
  if (args.Has("--timeout")) settings.receiveTimeoutMs = settings.sendTimeoutMs = timeout;
  return true;
}

bool ParseJobs(const ParsedArgs& args, int fallback, int& jobs, std::string& error) {
  jobs = fallback;
  return NumberOption(args, "--jobs", 1, 256, "a number 1..256", jobs, error);
}

bool RollCallFor(const std::vector<CTransferTarget>& targets, CDeviceDirectory& directory, std::string& error) {
  bool byName = false;
  for (const auto& t : targets) byName = byName || t.mode == CConfigTransfer::kAddressByName;
  if (!byName) return true;
  directory.RollCall();
  error = directory.LastRollCallError();
  return error.empty();
}

std::string ConnectFailure(const CTargetSocket& socket) {
  const std::string cause = socket.LastConnectFailure();
  if (cause.empty()) return {};
  return socket.HostAddress() + " port " + std::to_string(socket.HostPort()) + ": " + cause;
}

void ShowSessionMessages(const CPanelSession& session, const std::string& prefix) {
  for (const std::string& m : session.Messages()) Prompts().Message(prefix + m);
  if (const std::string cause = ConnectFailure(session.Socket()); !cause.empty()) {
    std::fprintf(stderr, "varnelctl: %s\n", cause.c_str());
  }
}

}  // namespace cli_targets
