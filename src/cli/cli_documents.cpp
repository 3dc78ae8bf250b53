// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_documents.h"

#include <cstdio>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "platform/file_io.h"
#include "platform/prompts.h"

namespace {
// A document message holds the message on its first line and the system's
// reason, when there is one, on the next.
void ShowDocumentError(const std::string& error) {
  const size_t lineEnd = error.find('\n');
  if (lineEnd == std::string::npos) return Prompts().Message(error);
  Prompts().MessageWithCause(error.substr(0, lineEnd), error.substr(lineEnd + 1));
}
}  // namespace

void UseFunctionsOption(CFunctionDefFile& functionDefFile, const ParsedArgs& args) {
  if (!args.Has("--functions")) return;
  const std::string functions = args.Get("--functions");
  if (functions != "-") return functionDefFile.UseOnlyFile(functions);
  std::string why;
  auto text = ReadStandardInput(&why);
  functionDefFile.UseOnlyText(std::move(text), functions, why);
}

void StartNewDocument(CVarnelDoc& doc, const ParsedArgs& args) {
  CFunctionDefFile functionDefFile;
  UseFunctionsOption(functionDefFile, args);
  doc.OnNewDocument(functionDefFile);
}

bool OpenDocumentForCli(CVarnelDoc& doc, const std::string& path) {
  std::string error;
  if (!LoadDocumentFile(doc, path, error)) {
    ShowDocumentError(error);
    return false;
  }
  return true;
}

bool SaveDocumentForCli(CVarnelDoc& doc, const std::string& path) {
  if (path == "-") {
    if (WriteToStdout(doc.SaveToBytes())) return true;
    std::fprintf(stderr, "varnelctl: cannot write the document to the standard output\n");
    return false;
  }
  std::string error;
  if (!SaveDocumentFile(doc, path, error)) {
    ShowDocumentError(error);
    return false;
  }
  return true;
}
