// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl functions export FILE|- [--from DOC] [--functions FILE|-]
#include <cstdio>
#include <memory>

#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_documents.h"
#include "functions/function_def_file.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"

namespace {
// Shared by the registration and the UsageError calls, so the lookup that finds the usage text
// cannot miss through a differing name.
constexpr const char* kName = "functions";

int RunFunctions(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, {"--from", "--functions"}, parsed, error)) return UsageError(kName, error);
  if (parsed.positional.empty() || parsed.positional[0] != "export") {
    return UsageError(kName, "expected the action export");
  }
  if (parsed.positional.size() != 2) return UsageError(kName, "expected one output file");
  if (parsed.Has("--from") && parsed.Has("--functions")) {
    return UsageError(kName, "--from and --functions cannot be used together");
  }
  const std::string& out = parsed.positional[1];

  CFunctionDefFile functionDefFile;
  const auto write = [&](const CFunctionGroupList& groups, const CFunctionList& functions) {
    if (out != "-") return functionDefFile.WriteFunctionTable(out, groups, functions) ? kExitOk : kExitFailure;
    if (WriteToStdout(CFunctionDefFile::FunctionTableText(groups, functions))) return kExitOk;
    std::fprintf(stderr, "varnelctl: functions: cannot write to the standard output\n");
    return kExitFailure;
  };
  if (parsed.Has("--from")) {
    auto doc = std::make_unique<CVarnelDoc>();
    if (!OpenDocumentForCli(*doc, parsed.Get("--from"))) return kExitFailure;
    return write(doc->m_functionGroups, doc->m_functions);
  }
  // The table a new document gets.
  UseFunctionsOption(functionDefFile, parsed);
  CFunctionGroupList groups;
  CFunctionList functions;
  functionDefFile.LoadFunctionTable(groups, functions);
  return write(groups, functions);
}

CliRegistrar registrar({kName, "functions export FILE|- [--from DOC] [--functions FILE|-]",
                        "Writes a function definition file, to the standard output for -. With --from,\n"
                        "the function table stored in the document DOC; otherwise the table a new\n"
                        "document gets: from the function definition file FILE when --functions is given\n"
                        "(and then from no other file; - reads it from the standard input), else from\n"
                        "the usual files, falling back to the built-in table. The two options exclude\n"
                        "each other.",
                        &RunFunctions});
}  // namespace
