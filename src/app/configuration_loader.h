// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

class CFunctionDefFile;
class CVarnelDoc;

// Reads "a configuration" from wherever a user keeps one: a document file,
// or a target configuration file, told apart by their content. A target
// configuration file is read into a new document as Import does; a document
// is opened as File Open does, without the roll call.
class CConfigurationLoader {
 public:
  // `functionDefFile` gives the function table of the new documents.
  explicit CConfigurationLoader(CFunctionDefFile& functionDefFile) : m_functionDefFile(functionDefFile) {}

  // True when `bytes` are a target configuration file: a line of them
  // begins with the "[CONFIG_DEFINITION_DATA_START]" marker. A document is
  // binary and never starts a line with it.
  static bool IsConfigurationText(std::string_view bytes);

  // Loads the file at `path` into `doc` (a freshly constructed document).
  // False with `error` naming the file when it cannot be read or is
  // neither a document nor a configuration.
  bool LoadFile(const std::string& path, CVarnelDoc& doc, std::string& error);

  // Starts a new document in `doc` and reads the configuration `text` into
  // it (a file retrieved from a panel, for one). False with `error` when
  // the text breaks the file's marker rules.
  bool ReadIntoNewDocument(std::string text, CVarnelDoc& doc, std::string& error);

 private:
  CFunctionDefFile& m_functionDefFile;
};
