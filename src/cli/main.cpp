// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl: the command-line side of Varnel, for scripts and fleets of panels.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace {
void PrintOverview(FILE* out) {
  std::fprintf(out, "usage: varnelctl COMMAND [ARGS]\n\nCommands:\n");
  for (const auto& c : CliRegistry::All()) std::fprintf(out, "  varnelctl %s\n", c.usage.c_str());
  std::fprintf(out,
               "\nA file written may be - for the standard output, a configuration or function\n"
               "table read - for the standard input. After a failure message, a line\n"
               "\"varnelctl: WHAT: CAUSE\" names the file or address and the system's reason.\n"
               "Settings files: the user's configuration folder, then the site's (XDG_CONFIG_DIRS).\n"
               "\nvarnelctl help COMMAND shows what a command does.\n");
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintOverview(stderr);
    return kExitUsage;
  }
  const std::string& name = args[0];
  if (name == "--version") {
    std::printf("varnelctl %s\n", VARNEL_VERSION);
    return kExitOk;
  }
  if (name == "--help" || name == "-h" || name == "help") {
    if (args.size() > 1) {
      if (const CliCommand* c = CliRegistry::Find(args[1])) {
        PrintHelp(*c);
        return kExitOk;
      }
    }
    PrintOverview(stdout);
    return kExitOk;
  }
  const CliCommand* command = CliRegistry::Find(name);
  if (!command) {
    std::fprintf(stderr, "varnelctl: unknown command '%s'\n", name.c_str());
    PrintOverview(stderr);
    return kExitUsage;
  }
  // Each command's own parsing answers -h and --help, where they stand as
  // options and not as an option's value.
  std::vector<std::string> rest(args.begin() + 1, args.end());
  return command->run(rest);
}
