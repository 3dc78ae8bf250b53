#include "cli/cli_command.h"

#include <cstdio>

namespace {
std::vector<CliCommand>& Commands() {
  static std::vector<CliCommand> commands;
  return commands;
}
}  // namespace

void CliRegistry::Add(CliCommand command) { Commands().push_back(std::move(command)); }

const std::vector<CliCommand>& CliRegistry::All() { return Commands(); }

const CliCommand* CliRegistry::Find(const std::string& name) {
  for (const auto& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

std::string ParsedArgs::Get(const std::string& option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() ? fallback : it->second;
}

bool ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
               ParsedArgs& out, std::string& error) {
  out = {};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 3 || a.compare(0, 2, "--") != 0) {
      out.positional.push_back(a);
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
    bool known = false;
    for (const auto& o : valueOptions) known = known || o == name;
    if (!known) {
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
  }
  return true;
}

int UsageError(const CliCommand& command, const std::string& error) {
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
