// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_file.h"

#include "functions/function_def_format.h"
#include "functions/function_def_writer.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace fmt = function_def_format;

namespace {
// Finds the text of the function table, has it parsed into the group and function lists, and
// writes such lists back to a file. A load runs through OpenTableFile, which takes given text or
// walks the candidate files, and then through the parser; if no text is found, both lists are
// reset to the built-in table. The current file name is shared state: loading, choosing and
// exporting all may change it, and the next load starts from it.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // The slash stays in the result: "/a/b.txt" gives "/a/", and a bare "b.txt" gives an empty
  // folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

FileChooserRequest ChooserRequest(const char* title, const char* textFilter, const std::string& startFolder) {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Open;
  request.title = title;
  request.filters = {{textFilter, fmt::kTextPattern}, {fmt::kAllFilesText, fmt::kAllFilesPattern}};
  request.defaultExtension = fmt::kDefaultExtension;
  request.startFolder = startFolder;
  // The request serves export as well as import, so a name that has no file yet must be
  // selectable.
  request.mustExist = false;
  request.confirmOverwrite = false;
  return request;
}

}  // namespace

CFunctionDefFile::CFunctionDefFile() : m_defaultFileNames(StandardDefaultFileNames()) {
  // front() is valid here because StandardDefaultFileNames adds the installed path last in every
  // case, so the list is not empty.
  m_fileName = m_defaultFileNames.front();
}

std::vector<std::string> CFunctionDefFile::StandardDefaultFileNames() {
  std::vector<std::string> names = paths::ConfigFileCandidates(fmt::kFileName);
  names.push_back(paths::ProgramDir() + "../share/varnel/" + fmt::kFileName);
  return names;
}

void CFunctionDefFile::UseOnlyFile(std::string fileName) {
  m_fileName = std::move(fileName);
  m_onlyThisFile = true;
  // Undoes an earlier UseOnlyText, whose text would otherwise still win in OpenTableFile.
  m_onlyGivenText = false;
}

void CFunctionDefFile::UseOnlyText(std::optional<std::string> text, std::string name, std::string why) {
  UseOnlyFile(std::move(name));
  // Must follow UseOnlyFile, which clears this flag.
  m_onlyGivenText = true;
  m_givenText = std::move(text);
  m_givenTextProblem = std::move(why);
}

std::string CFunctionDefFile::StartFolder() const {
  return m_defaultFileNames.empty() ? std::string() : FolderOf(m_defaultFileNames.front());
}

std::optional<std::string> CFunctionDefFile::ReadTableFile(const std::string& path) {
  std::string why;
  auto text = ReadWholeFile(path, &why);
  // A missing default file is the usual case; one that is there and still
  // cannot be read (too large, not a file, not readable), or the one file
  // the user named, is worth a reason.
  if (!text && (m_onlyThisFile || PathExists(path))) m_readProblem = why;
  return text;
}

std::optional<std::string> CFunctionDefFile::OpenTableFile() {
  if (m_onlyGivenText) {
    if (!m_givenText) m_readProblem = m_givenTextProblem;
    // Returns a copy and keeps the member, so a later load gets the same text again.
    return m_givenText;
  }
  if (!m_fileName.empty()) {
    if (auto text = ReadTableFile(m_fileName)) return text;
  }
  if (m_onlyThisFile) return std::nullopt;
  for (const std::string& candidate : m_defaultFileNames) {
    if (auto text = ReadTableFile(candidate)) {
      // The candidate that worked becomes the current name, so the next load tries it first.
      m_fileName = candidate;
      return text;
    }
  }
  // The result is not needed: after a cancel m_fileName still holds the earlier name, which is
  // simply tried once more below.
  ChooseFunctionTableFile();
  if (!m_fileName.empty()) return ReadTableFile(m_fileName);
  return std::nullopt;
}

bool CFunctionDefFile::LoadFunctionTable(CFunctionGroupList& groups, CFunctionList& functions) {
  // The reason outlives a load, so without this a failure could be reported with the cause of an
  // earlier one.
  m_readProblem.clear();
  std::optional<std::string> text = OpenTableFile();
  if (!text) {
    Prompts().MessageWithCause(fmt::kCannotOpenMessage, m_readProblem);
    functions.Reset(true);
    groups.Reset(true);
    return false;
  }
  ReadFunctionTableText(*text, groups, functions);
  return true;
}

void CFunctionDefFile::ReadFunctionTableText(std::string_view text, CFunctionGroupList& groups,
                                             CFunctionList& functions) {
  // Both lists are emptied before parsing, so nothing from a previous table mixes with the new
  // one.
  groups.Reset(false);
  functions.Reset(false);
  m_parser.Read(text, groups, functions);
}

bool CFunctionDefFile::ChooseFunctionTableFile() {
  const auto chosen =
      Prompts().ChooseFile(ChooserRequest(fmt::kImportChooserTitle, fmt::kImportFilterText, StartFolder()));
  if (!chosen) return false;
  // Only the name changes here; the lists stay as they are until a load is run.
  m_fileName = *chosen;
  return true;
}

std::optional<std::string> CFunctionDefFile::ChooseChangedFileName() {
  auto chosen = Prompts().ChooseFile(ChooserRequest(fmt::kExportChooserTitle, fmt::kExportFilterText, StartFolder()));
  if (chosen) m_fileName = *chosen;
  return chosen;
}

bool CFunctionDefFile::ExportFunctionTable(const CFunctionGroupList& groups, const CFunctionList& functions) {
  const auto chosen =
      Prompts().ChooseFile(ChooserRequest(fmt::kExportChooserTitle, fmt::kExportFilterText, StartFolder()));
  if (!chosen) return false;
  const bool written = WriteFunctionTable(*chosen, groups, functions);
  m_fileName = *chosen;
  return written;
}

std::string CFunctionDefFile::FunctionTableText(const CFunctionGroupList& groups, const CFunctionList& functions) {
  return FunctionDefText(groups, functions);
}

const std::string& CFunctionDefFile::FunctionTableText(const CFunctionGroupList& groups, const CFunctionList& functions,
                                                       CFunctionDefWriter& writer) {
  return writer.Write(groups, functions);
}

bool CFunctionDefFile::WriteFunctionTable(const std::string& path, const CFunctionGroupList& groups,
                                          const CFunctionList& functions) const {
  // Preset for the empty path, where the || below skips AtomicWriteFile and nothing else would
  // supply a reason.
  std::string why = "no file name was given";
  if (path.empty() || !AtomicWriteFile(path, FunctionTableText(groups, functions), &why)) {
    Prompts().MessageWithCause(FillIn(fmt::kCannotWriteMessage, path), why);
    return false;
  }
  return true;
}
