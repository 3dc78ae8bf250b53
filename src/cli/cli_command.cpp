// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_command.h"

#include <cstdio>

namespace {
std::vector<CliCommand>& Commands() {
  // A local static is built on first use, so registrars in other source files can add to it
  // whatever order they run in.
  static std::vector<CliCommand> commands;
  return commands;
}
}  // namespace

void CliRegistry::Add(CliCommand command) { Commands().push_back(std::move(command)); }

const std::vector<CliCommand>& CliRegistry::All() { return Commands(); }

// The pointer is into the vector, so a later Add can invalidate it.
const CliCommand* CliRegistry::Find(const std::string& name) {
  for (const auto& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

std::string ParsedArgs::Get(const std::string& option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() ? fallback : it->second;
}

std::vector<std::string> ParsedArgs::GetAll(const std::string& option) const {
  std::vector<std::string> all;
  for (const auto& [name, value] : sequence)
    if (name == option) all.push_back(value);
  return all;
}

const char* const kHelpRequested = "--help";

bool ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
               const std::vector<std::string>& flagOptions, ParsedArgs& out, std::string& error) {
  out = {};
  auto listed = [](const std::vector<std::string>& list, const std::string& name) {
    for (const auto& o : list)
      if (o == name) return true;
    return false;
  };
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded) {
      out.positional.push_back(a);
      out.sequence.emplace_back("", a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    // Only here, where an option may stand, is -h a request for help: as
    // the value of an option ("--name -h") it is that value.
    if (a == "-h" || a == "--help") {
      error = kHelpRequested;
      return false;
    }
    if (a.size() < 3 || a.compare(0, 2, "--") != 0) {
      out.positional.push_back(a);
      out.sequence.emplace_back("", a);
      continue;
    }
    std::string name = a;
    std::string value;
    bool haveValue = false;
    if (const auto eq = a.find('='); eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      haveValue = true;
    }
    if (listed(flagOptions, name)) {
      if (haveValue) {
        error = "option " + name + " takes no value";
        return false;
      }
      out.values[name] = "";
      out.sequence.emplace_back(name, "");
      continue;
    }
    if (!listed(valueOptions, name)) {
      error = "unknown option " + name;
      return false;
    }
    if (!haveValue) {
      if (i + 1 >= args.size()) {
        error = "option " + name + " needs a value";
        return false;
      }
      value = args[++i];
    }
    out.values[name] = value;
    out.sequence.emplace_back(name, value);
  }
  return true;
}

bool ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions, ParsedArgs& out,
               std::string& error) {
  return ParseArgs(args, valueOptions, {}, out, error);
}

void PrintHelp(const CliCommand& command) {
  std::printf("usage: varnelctl %s\n\n%s\n", command.usage.c_str(), command.help.c_str());
}

int UsageError(const CliCommand& command, const std::string& error) {
  if (error == kHelpRequested) {
    PrintHelp(command);
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
  }
  std::fprintf(stderr, "varnelctl: %s\nusage: varnelctl %s\n", error.c_str(), command.usage.c_str());
  return kExitUsage;
}

int UsageError(const std::string& commandName, const std::string& error) {
  if (const CliCommand* c = CliRegistry::Find(commandName)) return UsageError(*c, error);
  std::fprintf(stderr, "varnelctl: %s\n", error.c_str());
  return kExitUsage;
}

bool WriteToStdout(std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  return std::fflush(stdout) == 0 && written;
}
