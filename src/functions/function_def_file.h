// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "functions/function_def_parser.h"

class CFunctionDefWriter;
class CFunctionGroupList;
class CFunctionList;

// The current function definition file of the run and what is done with
// it: loading the function table of a new document, choosing another file,
// exporting a table. Loading tries the current file name, then the default
// files, then asks the user for a file; when none can be read, the built-in
// table is used.
class CFunctionDefFile {
 public:
  // The file name starts as the default file name.
  CFunctionDefFile();

  // Fills both lists from the first file that can be read (see above) or
  // with the built-in table; true when a file was read.
  bool LoadFunctionTable(CFunctionGroupList& groups, CFunctionList& functions);
  // Empties both lists and reads a file's text into them.
  void ReadFunctionTableText(std::string_view text, CFunctionGroupList& groups, CFunctionList& functions);

  // "Import New Function Table File": a chosen file becomes the file name.
  // False when cancelled.
  bool ChooseFunctionTableFile();
  // "Export Function Table": writes the tables to a chosen file, which then
  // becomes the file name even when it could not be written. False when
  // cancelled or not written.
  bool ExportFunctionTable(const CFunctionGroupList& groups, const CFunctionList& functions);
  // Writes the tables to `path`; says so and returns false when it cannot.
  bool WriteFunctionTable(const std::string& path, const CFunctionGroupList& groups,
                          const CFunctionList& functions) const;
  // The text WriteFunctionTable writes (CR LF line ends).
  static std::string FunctionTableText(const CFunctionGroupList& groups, const CFunctionList& functions);
  // The same text, in the writer's buffer (it stays until the writer's
  // next table): a caller that writes many tables allocates rarely.
  static const std::string& FunctionTableText(const CFunctionGroupList& groups, const CFunctionList& functions,
                                              CFunctionDefWriter& writer);

  // The "Change" button of the Function Table File dialog: on confirmation
  // the chosen path becomes the file name at once and is returned.
  std::optional<std::string> ChooseChangedFileName();

  const std::string& GetFileName() const { return m_fileName; }
  void SetFileName(std::string fileName) { m_fileName = std::move(fileName); }

  // From now on loading tries only this file: no default file, no chooser
  // (an unreadable one gives the built-in table).
  void UseOnlyFile(std::string fileName);
  // From now on loading takes this text, which the caller has read (from the
  // standard input), and tries no file; without a text (it could not be
  // read, `why` says why) the built-in table is used. `name` becomes the
  // file name.
  void UseOnlyText(std::optional<std::string> text, std::string name, std::string why);

  // The files tried, in order, when the current one cannot be read: the
  // user's own (the configuration folder), the site's (the XDG site
  // folders), the one next to the program when it runs from its build
  // folder, then the installed one in ../share/varnel/.
  static std::vector<std::string> StandardDefaultFileNames();
  // Replaces the default files (tests).
  void SetDefaultFileNames(std::vector<std::string> fileNames) { m_defaultFileNames = std::move(fileNames); }
  const std::vector<std::string>& GetDefaultFileNames() const { return m_defaultFileNames; }

  const CFunctionDefParser& Parser() const { return m_parser; }

 private:
  std::optional<std::string> OpenTableFile();
  std::optional<std::string> ReadTableFile(const std::string& path);
  std::string StartFolder() const;

  std::string m_fileName;
  std::vector<std::string> m_defaultFileNames;
  bool m_onlyThisFile = false;
  bool m_onlyGivenText = false;
  std::optional<std::string> m_givenText;
  std::string m_givenTextProblem;
  std::string m_readProblem;  // why the last file that exists could not be read
  CFunctionDefParser m_parser;
};
