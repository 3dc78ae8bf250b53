// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl diff A B [--json] [--all]: A and B each a document, a target
// configuration file or (one of them) a panel on the network.
#include <cstdio>
#include <memory>

#include "app/config_compare.h"
#include "app/configuration_loader.h"
#include "app/panel_session.h"
#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_targets.h"
#include "cli/difference_output.h"
#include "functions/function_def_file.h"
#include "net/device_directory.h"
#include "platform/prompts.h"

namespace {
using namespace cli_targets;

constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;  // as diff(1): trouble is 2, not 1

// Where the panel stands among A and B: the side of its first --name or
// --host, counting the files given before it.
size_t PanelSide(const ParsedArgs& args) {
  size_t files = 0;
  for (const auto& [option, value] : args.sequence) {
    if (option == "--name" || option == "--host") return files;
    if (option.empty()) ++files;
  }
  return files;
}

bool LoadPanel(const CTransferTarget& target, CDeviceDirectory& directory, const CTransferSettings& settings,
               CFunctionDefFile& functionDefFile, CVarnelDoc& doc) {
  std::string error;
  const std::vector<CTransferTarget> targets = {target};
  if (!RollCallFor(targets, directory, error)) std::fprintf(stderr, "varnelctl: diff: %s\n", error.c_str());
  CPanelSession session(target, settings);
  session.UseRollCall(directory);
  const bool fetched = session.RetrieveDocument(functionDefFile, doc);
  ShowSessionMessages(session);
  return fetched;
}

int RunDiff(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, kTransferOptions, {"--json", "--all"}, parsed, error)) return UsageError("diff", error);
  std::vector<CTransferTarget> targets;
  CDeviceDirectory directory;
  CTransferSettings settings;
  if (!ParseTargets(parsed, targets, error) || !SetUpDirectory(parsed, directory, error) ||
      !ParseTransferSettings(parsed, settings, error)) {
    return UsageError("diff", error);
  }
  if (targets.size() > 1) return UsageError("diff", "give at most one panel");
  if (parsed.positional.size() + targets.size() != 2) return UsageError("diff", "expected two configurations");
  for (const std::string& file : parsed.positional) {
    if (file.empty()) return UsageError("diff", "a file name is empty");
  }

  CFunctionDefFile functionDefFile;
  const size_t panelSide = targets.empty() ? 2 : PanelSide(parsed);
  std::unique_ptr<CVarnelDoc> sides[2];
  size_t nextFile = 0;
  for (size_t side = 0; side < 2; ++side) {
    sides[side] = std::make_unique<CVarnelDoc>();
    if (side == panelSide) {
      if (!LoadPanel(targets.front(), directory, settings, functionDefFile, *sides[side])) return kExitTrouble;
      continue;
    }
    const std::string& file = parsed.positional[nextFile++];
    if (!CConfigurationLoader(functionDefFile).LoadFile(file, *sides[side], error)) {
      Prompts().Message(error);
      return kExitTrouble;
    }
  }

  CompareOptions options;
  options.includeFileDate = parsed.Has("--all");
  const auto differences = CompareConfigurations(*sides[0], *sides[1], options);
  const std::string text =
      parsed.Has("--json") ? difference_output::Json(differences) : difference_output::Lines(differences);
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0) return kExitTrouble;
  return differences.empty() ? kExitOk : kExitDifferent;
}

CliRegistrar diffRegistrar(
    {"diff", "diff A B [--json] [--all] [--name NAME | --host ADDR [--port N]] [--broadcast ADDR] [--udp-port N]",
     std::string("Compares two configurations by meaning, section by section, and prints one line\n"
                 "per difference, \"ITEM FIELD: A's value -> B's value\" (a tab, a line end or a\n"
                 "backslash written \\t, \\n or \\\\). A and B are each a document or a target\n"
                 "configuration file (one that holds a [CONFIG_DEFINITION_DATA_START] line; it is\n"
                 "read into a new document as import does). One of them may be a panel, whose\n"
                 "configuration is fetched as Retrieve Configuration does: give one file and\n"
                 "--name or --host; the panel is A when its option stands before the file\n"
                 "(diff --name P DOC), B when after it (diff DOC --name P).\n"
                 "Buttons are compared by number and their functions by identity, so tables in\n"
                 "another order compare equal; a password shows only as \"changed\"; FILE_DATE\n"
                 "counts only with --all. --json prints one JSON array of objects with the\n"
                 "members section, item, field, from, to and secret; a password's from and to\n"
                 "are null and its secret is true. Exit status 0 when they are equal, 1 when they\n"
                 "differ, 2 on trouble (a file that cannot be read, a panel that cannot be\n"
                 "fetched).\n") +
         kAddressHelp + kNetworkHelp,
     &RunDiff});

}  // namespace
