// varnelctl functions export FILE [--from DOC] [--functions FILE]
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

// Writes one table from one of two sources: the lists stored in a document, or the lists a new
// document would load. No document is created in the second case.
int RunFunctions(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, {"--from", "--functions"}, parsed, error)) return UsageError(kName, error);
  // The empty test comes first because positional[0] does not exist without arguments.
  if (parsed.positional.empty() || parsed.positional[0] != "export") {
    return UsageError(kName, "expected the action export");
  }
  // The action counts as a positional argument, so "export table.txt" gives two; a missing or an
  // extra file name is refused.
  if (parsed.positional.size() != 2) return UsageError(kName, "expected one output file");
  if (parsed.Has("--from") && parsed.Has("--functions")) {
    return UsageError(kName, "--from and --functions cannot be used together");
  }
  const std::string& out = parsed.positional[1];

  CFunctionDefFile functionDefFile;
  if (parsed.Has("--from")) {
    auto doc = std::make_unique<CVarnelDoc>();
    if (!OpenDocumentForCli(*doc, parsed.Get("--from"))) return kExitFailure;
    return functionDefFile.WriteFunctionTable(out, doc->m_functionGroups, doc->m_functions) ? kExitOk
                                                                                            : kExitFailure;
  }
  // The table a new document gets.
  if (parsed.Has("--functions")) functionDefFile.UseOnlyFile(parsed.Get("--functions"));
  CFunctionGroupList groups;
  CFunctionList functions;
  functionDefFile.LoadFunctionTable(groups, functions);
  return functionDefFile.WriteFunctionTable(out, groups, functions) ? kExitOk : kExitFailure;
}

CliRegistrar registrar({kName, "functions export FILE [--from DOC] [--functions FILE]",
                        "Writes a function definition file. With --from, the function table stored in\n"
                        "the document DOC; otherwise the table a new document gets: from the function\n"
                        "definition file FILE when --functions is given (and then from no other file),\n"
                        "else from the usual files, falling back to the built-in table. The two options\n"
                        "exclude each other.",
                        &RunFunctions});
}  // namespace
