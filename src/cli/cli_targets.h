// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "net/config_transfer.h"

class CDeviceDirectory;
class CPanelSession;
class CTargetSocket;

// The options by which varnelctl names panels and bounds its transfers,
// shared by every subcommand that touches the network.
namespace cli_targets {

// The options of a roll call, of a transfer, and of a run over several panels.
extern const std::vector<std::string> kRollCallOptions;  // --broadcast --udp-port --wait
extern const std::vector<std::string> kTransferOptions;  // the targets, the roll call and the time-outs

// A whole number within [min, max].
bool ParseNumber(const std::string& text, long long min, long long max, long long& value);

// The networking file's broadcast address, or --broadcast for this run, the
// roll call's port (--udp-port) and how long it listens (--wait).
bool SetUpDirectory(const ParsedArgs& args, CDeviceDirectory& directory, std::string& error);

// Every --name NAME and --host ADDR [--port N] in the order given. A --port
// belongs to the --host before it (with a single --host, wherever it
// stands).
bool ParseTargets(const ParsedArgs& args, std::vector<CTransferTarget>& targets, std::string& error);

// --connect-timeout, --timeout, --deadline.
bool ParseTransferSettings(const ParsedArgs& args, CTransferSettings& settings, std::string& error);

// --jobs N (1..256), `fallback` unless given.
bool ParseJobs(const ParsedArgs& args, int fallback, int& jobs, std::string& error);

// Runs the roll call that every target by name needs, once for them all.
// False with `error` when it could not be made.
bool RollCallFor(const std::vector<CTransferTarget>& targets, CDeviceDirectory& directory, std::string& error);

// "ADDRESS port N: REASON" when the socket's connection was refused or
// failed; empty otherwise.
std::string ConnectFailure(const CTargetSocket& socket);

// Prints a session's messages on stderr, each after `prefix`, then the line
// "varnelctl: ADDRESS port N: REASON" when its connection failed.
void ShowSessionMessages(const CPanelSession& session, const std::string& prefix = {});

// The help texts of the target options (--name, --host, --port) and of the
// roll call and time-out options.
extern const char* const kAddressHelp;
extern const char* const kNetworkHelp;

}  // namespace cli_targets
