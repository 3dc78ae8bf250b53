// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "functions/function_def_format.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace fmt = function_def_format;

namespace {
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

FileChooserRequest ChooserRequest(const char* title, const char* textFilter, const std::string& startFolder) {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Open;
  request.title = title;
  request.filters = {{textFilter, fmt::kTextPattern}, {fmt::kAllFilesText, fmt::kAllFilesPattern}};
  request.defaultExtension = fmt::kDefaultExtension;
  request.startFolder = startFolder;
  request.mustExist = false;
  request.confirmOverwrite = false;
  return request;
}

// A name or label never carries a line end into the file: a CR or LF
// inside a value is written as a space.
void AppendValue(std::string& out, std::string_view value) {
  const size_t valueStart = out.size();
  out += value;
  for (const char lineEnd : {'\r', '\n'}) {
    for (size_t at = out.find(lineEnd, valueStart); at != std::string::npos; at = out.find(lineEnd, at + 1)) {
      out[at] = ' ';
    }
  }
}

// Every line of the file is ended here.
void EndLine(std::string& out) { out += std::string_view(fmt::kLineEnd); }

// A line of fixed text (no line end in it).
void AppendLine(std::string& out, std::string_view line) {
  out += line;
  EndLine(out);
}

void AppendNumber(std::string& out, int64_t number) {
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  out.append(std::begin(digits), result.ptr);
}

void AppendKeyword(std::string& out, std::string_view keyword) {
  out += keyword;
  out += fmt::kValueSeparator;
}

// A name or label.
void AppendTextLine(std::string& out, std::string_view keyword, std::string_view text) {
  AppendKeyword(out, keyword);
  AppendValue(out, text);
  EndLine(out);
}

// A value the writer made itself.
void AppendKeywordLine(std::string& out, std::string_view keyword, std::string_view value) {
  AppendKeyword(out, keyword);
  out += value;
  EndLine(out);
}

void AppendNumberLine(std::string& out, std::string_view keyword, int64_t number) {
  AppendKeyword(out, keyword);
  AppendNumber(out, number);
  EndLine(out);
}

// "(RGB(r, g, b))" with a colour's components. The text of the last colour
// is kept: most functions of a table share a few colours.
class CColourText {
 public:
  const std::string& Of(Colour colour) {
    if (m_text.empty() || colour != m_colour) {
      m_colour = colour;
      m_text = "(RGB(";
      AppendNumber(m_text, colour & 0xFF);
      m_text += ", ";
      AppendNumber(m_text, (colour >> 8) & 0xFF);
      m_text += ", ";
      AppendNumber(m_text, (colour >> 16) & 0xFF);
      m_text += "))";
    }
    return m_text;
  }

 private:
  Colour m_colour = 0;
  std::string m_text;  // empty until the first colour
};

// The indices of a list's entries ordered by a number of theirs, equal
// numbers in list order, so that the entries with one number are found
// without a pass over the whole list.
class CIndicesByNumber {
 public:
  explicit CIndicesByNumber(int count) { m_entries.reserve(static_cast<size_t>(count)); }
  void Add(int32_t number, int index) { m_entries.emplace_back(number, index); }
  // After the last Add.
  void Sort() { std::sort(m_entries.begin(), m_entries.end()); }

  // The entries with this number, lowest index first.
  std::span<const std::pair<int32_t, int>> With(int32_t number) const {
    const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), std::pair<int32_t, int>(number, INT_MIN));
    auto last = first;
    while (last != m_entries.end() && last->first == number) ++last;
    return {first, last};
  }

 private:
  std::vector<std::pair<int32_t, int>> m_entries;
};

// Room for a typical table's text, so that the output grows rarely.
size_t ExpectedTextSize(const CFunctionGroupList& groups, const CFunctionList& functions) {
  constexpr size_t kPerGroup = 64;
  constexpr size_t kPerFunction = 192;
  return static_cast<size_t>(groups.GetCount()) * kPerGroup + static_cast<size_t>(functions.GetCount()) * kPerFunction;
}
}  // namespace

CFunctionDefFile::CFunctionDefFile() : m_defaultFileNames(StandardDefaultFileNames()) {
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
  m_onlyGivenText = false;
}

void CFunctionDefFile::UseOnlyText(std::optional<std::string> text, std::string name, std::string why) {
  UseOnlyFile(std::move(name));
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
    return m_givenText;
  }
  if (!m_fileName.empty()) {
    if (auto text = ReadTableFile(m_fileName)) return text;
  }
  if (m_onlyThisFile) return std::nullopt;
  for (const std::string& candidate : m_defaultFileNames) {
    if (auto text = ReadTableFile(candidate)) {
      m_fileName = candidate;
      return text;
    }
  }
  ChooseFunctionTableFile();
  if (!m_fileName.empty()) return ReadTableFile(m_fileName);
  return std::nullopt;
}

bool CFunctionDefFile::LoadFunctionTable(CFunctionGroupList& groups, CFunctionList& functions) {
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
  groups.Reset(false);
  functions.Reset(false);
  m_parser.Read(text, groups, functions);
}

bool CFunctionDefFile::ChooseFunctionTableFile() {
  const auto chosen =
      Prompts().ChooseFile(ChooserRequest(fmt::kImportChooserTitle, fmt::kImportFilterText, StartFolder()));
  if (!chosen) return false;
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
  // A group's sections hold the name of the first group with its number
  // and every function with that number, once per group entry.
  CIndicesByNumber groupsByNumber(groups.GetCount());
  for (int g = 0; g < groups.GetCount(); ++g) groupsByNumber.Add(groups.GetGroupNumberAt(g), g);
  groupsByNumber.Sort();
  CIndicesByNumber functionsByGroup(functions.GetCount());
  for (int f = 0; f < functions.GetCount(); ++f) functionsByGroup.Add(functions.GetGroupNumber(f), f);
  functionsByGroup.Sort();

  CColourText textColours;
  CColourText buttonColours;
  std::string out;
  out.reserve(ExpectedTextSize(groups, functions));
  for (int g = 0; g < groups.GetCount(); ++g) {
    const int32_t number = groups.GetGroupNumberAt(g);
    if (number == -1) continue;
    AppendLine(out, fmt::kGroupHeader);
    AppendNumberLine(out, fmt::kGroupNumber, number);
    AppendTextLine(out, fmt::kGroupName, groups.GetGroupNameAt(groupsByNumber.With(number).front().second));
    AppendLine(out, "");
    for (const auto& entry : functionsByGroup.With(number)) {
      const int f = entry.second;
      AppendLine(out, fmt::kFunctionHeader);
      AppendTextLine(out, fmt::kFunctionName, functions.GetName(f));
      AppendNumberLine(out, fmt::kFunctionOpcode, functions.GetOpcode(f));
      AppendTextLine(out, fmt::kFunctionLabel, functions.GetLabel(f));
      AppendKeywordLine(out, fmt::kFunctionTextColour, textColours.Of(functions.GetTextColour(f)));
      AppendKeywordLine(out, fmt::kFunctionButtonColour, buttonColours.Of(functions.GetButtonColour(f)));
      AppendLine(out, "");
    }
  }
  return out;
}

bool CFunctionDefFile::WriteFunctionTable(const std::string& path, const CFunctionGroupList& groups,
                                          const CFunctionList& functions) const {
  std::string why = "no file name was given";
  if (path.empty() || !AtomicWriteFile(path, FunctionTableText(groups, functions), &why)) {
    Prompts().MessageWithCause(FillIn(fmt::kCannotWriteMessage, path), why);
    return false;
  }
  return true;
}
