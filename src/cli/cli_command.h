// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A subcommand of varnelctl. Each cmd_*.cpp file registers its own with a
// static CliRegistrar, so main.cpp knows none of them by name.
struct CliCommand {
  std::string name;                                  // "export", "functions", ...
  std::string usage;                                 // "export DOC [CONF|-]"
  std::string help;                                  // one paragraph
  int (*run)(const std::vector<std::string>& args);  // args after the name
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

class CliRegistry {
 public:
  static void Add(CliCommand command);
  static const std::vector<CliCommand>& All();
  static const CliCommand* Find(const std::string& name);
};

struct CliRegistrar {
  explicit CliRegistrar(CliCommand command) { CliRegistry::Add(std::move(command)); }
};

// Options and positional arguments of one subcommand.
struct ParsedArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // "--name" -> value (the last one given)
  // Every option and positional argument in the order given; a positional
  // argument has an empty name.
  std::vector<std::pair<std::string, std::string>> sequence;
  bool Has(const std::string& option) const { return values.count(option) != 0; }
  std::string Get(const std::string& option, const std::string& fallback = {}) const;
  // Every value of an option that may be repeated, in order.
  std::vector<std::string> GetAll(const std::string& option) const;
};

// Splits args into positional arguments, "--option VALUE" pairs (also
// "--option=VALUE") and flags ("--json"; Has() tells). Only the listed
// options are accepted. A lone "-" is a positional argument, and after "--"
// every argument is. False with `error` set on an unknown or incomplete
// option, and on -h or --help where an option may stand (not as an option's
// value): UsageError then prints the command's help and returns kExitOk.
bool ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
               const std::vector<std::string>& flagOptions, ParsedArgs& out, std::string& error);
bool ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions, ParsedArgs& out,
               std::string& error);

// The command's usage line and help paragraph, on stdout.
void PrintHelp(const CliCommand& command);

// Prints "varnelctl: <error>" and the command's usage to stderr; returns
// kExitUsage. For a help request from ParseArgs it prints the help instead.
int UsageError(const CliCommand& command, const std::string& error);
int UsageError(const std::string& commandName, const std::string& error);

// Writes bytes to the standard output and flushes it; false when that failed.
bool WriteToStdout(std::string_view bytes);
