#pragma once
#include <string>

#include "cli/cli_command.h"

class CVarnelDoc;

// Starts a new document as the GUI does, without the roll call. With
// --functions FILE only that function definition file is tried.
void StartNewDocument(CVarnelDoc& doc, const ParsedArgs& args);

// Opens DOC as File Open does (without the roll call); prints the message
// and returns false when it cannot.
bool OpenDocumentForCli(CVarnelDoc& doc, const std::string& path);
