/*
 * Gives subcommands a new or opened document without a roll call. The --functions choice is made
 * before OnNewDocument, which loads the function table.
 */
#include "cli/cli_documents.h"

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "platform/prompts.h"

void StartNewDocument(CVarnelDoc& doc, const ParsedArgs& args) {
  CFunctionDefFile functionDefFile;
  if (args.Has("--functions")) functionDefFile.UseOnlyFile(args.Get("--functions"));
  doc.OnNewDocument(functionDefFile);
}

bool OpenDocumentForCli(CVarnelDoc& doc, const std::string& path) {
  std::string error;
  if (!LoadDocumentFile(doc, path, error)) {
    Prompts().Message(error);
    return false;
  }
  return true;
}
