// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl new DOC [--functions FILE]
#include <memory>

#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_documents.h"

namespace {
int RunNew(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, {"--functions"}, parsed, error)) return UsageError("new", error);
  if (parsed.positional.size() != 1) return UsageError("new", "expected one document path");

  auto doc = std::make_unique<CVarnelDoc>();
  StartNewDocument(*doc, parsed);
  return SaveDocumentForCli(*doc, parsed.positional[0]) ? kExitOk : kExitFailure;
}

CliRegistrar registrar({"new", "new DOC|- [--functions FILE|-]",
                        "Writes a new document (to the standard output for -): the function table as a\n"
                        "new document gets it (from FILE when --functions is given, and then from no\n"
                        "other file; - reads it from the standard input) and eight panels with their\n"
                        "default buttons. No roll call is made.",
                        &RunNew});
}  // namespace
