// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl export DOC [CONF|-]
// varnelctl import CONF|- DOC [--into BASE] [--functions FILE|-]
#include <cstdio>
#include <memory>

#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_documents.h"
#include "platform/file_io.h"
#include "platform/prompts.h"

namespace {

int RunExport(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, {}, parsed, error)) return UsageError("export", error);
  if (parsed.positional.empty() || parsed.positional.size() > 2) {
    return UsageError("export", "expected a document and at most one configuration file");
  }
  const std::string conf = parsed.positional.size() == 2 ? parsed.positional[1] : "-";
  if (conf.empty()) return UsageError("export", "the configuration file name is empty");

  auto doc = std::make_unique<CVarnelDoc>();
  if (!OpenDocumentForCli(*doc, parsed.positional[0])) return kExitFailure;
  if (conf == "-") {
    if (!WriteToStdout(doc->BuildConfigText())) {
      std::fprintf(stderr, "varnelctl: export: cannot write to the standard output\n");
      return kExitFailure;
    }
    return kExitOk;
  }
  return doc->WriteConfigFile(conf) ? kExitOk : kExitFailure;
}

// CONF, or the standard input for -, read into the document.
bool ReadConfiguration(CVarnelDoc& doc, std::string& conf) {
  if (conf != "-") return doc.ReadConfigFile(conf);
  std::string why;
  auto text = ReadStandardInput(&why);
  if (!text) {
    std::fprintf(stderr, "varnelctl: %s\n", why.c_str());
    return false;
  }
  return doc.ReadConfigText(std::move(*text));
}

int RunImport(const std::vector<std::string>& args) {
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, {"--into", "--functions"}, parsed, error)) return UsageError("import", error);
  if (parsed.positional.size() != 2) return UsageError("import", "expected a configuration file and a document");
  if (parsed.Has("--into") && parsed.Has("--functions")) {
    return UsageError("import", "--functions applies to a new document, not to one given with --into");
  }
  std::string conf = parsed.positional[0];
  const std::string& docPath = parsed.positional[1];
  if (conf.empty()) return UsageError("import", "the configuration file name is empty");
  if (conf == "-" && parsed.Get("--functions") == "-") {
    return UsageError("import", "the configuration and the function table cannot both come from the standard input");
  }

  auto doc = std::make_unique<CVarnelDoc>();
  if (parsed.Has("--into")) {
    if (!OpenDocumentForCli(*doc, parsed.Get("--into"))) return kExitFailure;
  } else {
    StartNewDocument(*doc, parsed);
  }
  if (!ReadConfiguration(*doc, conf)) {
    std::fprintf(stderr, "varnelctl: import: %s was not read as a target configuration file; %s not written\n",
                 conf == "-" ? "the standard input" : conf.c_str(), docPath.c_str());
    return kExitFailure;
  }
  return SaveDocumentForCli(*doc, docPath) ? kExitOk : kExitFailure;
}

// The name here must match the one RunExport passes to UsageError, which looks the command up by
// it; without a match the usage line is not printed.
CliRegistrar exportRegistrar({"export", "export DOC [CONF|-]",
                              "Writes DOC's target configuration file to CONF, or to the standard output when\n"
                              "CONF is - or not given. FILE_DATE is today's date (SOURCE_DATE_EPOCH, when set,\n"
                              "gives the instant to use). DOC itself is not changed.",
                              &RunExport});

CliRegistrar importRegistrar({"import", "import CONF|- DOC|- [--into BASE] [--functions FILE|-]",
                              "Reads the target configuration file CONF (the standard input for -) into a new\n"
                              "document (its function table from FILE when --functions is given, and then from\n"
                              "no other file; - reads it from the standard input) or into the document BASE,\n"
                              "and saves the result as DOC (- for the standard output). When CONF cannot be\n"
                              "read as a configuration, DOC is not written and the exit status is 1. No roll\n"
                              "call is made.",
                              &RunImport});

}  // namespace
