// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "cli/cli_command.h"

class CVarnelDoc;
class CFunctionDefFile;

// --functions FILE: only that function definition file is tried; with
// --functions - the table is read from the standard input.
void UseFunctionsOption(CFunctionDefFile& functionDefFile, const ParsedArgs& args);

// Starts a new document as the GUI does, without the roll call, its
// function table as --functions says.
void StartNewDocument(CVarnelDoc& doc, const ParsedArgs& args);

// Opens DOC as File Open does (without the roll call); prints the message
// and returns false when it cannot.
bool OpenDocumentForCli(CVarnelDoc& doc, const std::string& path);

// Saves DOC, or writes it to the standard output for -; prints the message
// and returns false when it cannot.
bool SaveDocumentForCli(CVarnelDoc& doc, const std::string& path);
