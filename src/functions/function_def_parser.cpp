// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_parser.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "functions/function_def_format.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/keywords_by_length.h"
#include "platform/prompts.h"
#include "platform/text_cursor.h"

namespace fmt = function_def_format;

namespace {
constexpr Colour kWhite = CFunctionList::kWhite;

// One unsigned comparison for a range of characters: below the range the
// difference wraps to a large value. The scans below test every character.
bool IsDigit(int c) { return static_cast<unsigned>(c - '0') <= 9; }
// ' ' and '\t' '\n' '\v' '\f' '\r', which follow each other.
bool IsNumberSpace(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') <= '\r' - '\t'; }

// Adds a decimal digit, staying at INT32_MAX once there.
int64_t AppendDigit(int64_t value, char digit) {
  // The product fits in 64 bits because value is at most INT32_MAX on entry. 214748364 and '8'
  // make 2147483648, which is held at 2147483647, and further digits leave it there.
  const int64_t next = value * 10 + (digit - '0');
  return next > INT32_MAX ? INT32_MAX : next;
}

// A decimal integer as scanf reads one: leading white space and a sign,
// then digits. -1 when there are no digits. The whole 32-bit range reads
// exactly; values beyond it saturate.
int32_t NumberFromValue(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && IsNumberSpace(static_cast<unsigned char>(value[i]))) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  if (i >= value.size() || !IsDigit(static_cast<unsigned char>(value[i]))) return -1;
  // The magnitude stops one past INT32_MAX, which is INT32_MIN's.
  constexpr int64_t kMaxMagnitude = int64_t{INT32_MAX} + 1;
  int64_t magnitude = 0;
  for (; i < value.size() && IsDigit(static_cast<unsigned char>(value[i])); ++i)
    magnitude = std::min(magnitude * 10 + (value[i] - '0'), kMaxMagnitude);
  if (negative) return static_cast<int32_t>(-magnitude);
  return static_cast<int32_t>(std::min<int64_t>(magnitude, INT32_MAX));
}

// A number value: unchanged when empty.
void TakeNumber(std::string_view value, int32_t& field) {
  if (!value.empty()) field = NumberFromValue(value);
}

// The message gets the line number at its "%d", then the keyword at its
// "%s", which comes later.
constexpr std::string_view kUnknownKeywordFormat = fmt::kUnknownKeywordMessage;
constexpr size_t kLineAt = kUnknownKeywordFormat.find("%d");
constexpr size_t kKeywordAt = kUnknownKeywordFormat.find("%s");
static_assert(kLineAt < kKeywordAt && kKeywordAt != std::string_view::npos);
constexpr std::string_view kBeforeLine = kUnknownKeywordFormat.substr(0, kLineAt);
constexpr std::string_view kBeforeKeyword = kUnknownKeywordFormat.substr(kLineAt + 2, kKeywordAt - kLineAt - 2);
constexpr std::string_view kAfterKeyword = kUnknownKeywordFormat.substr(kKeywordAt + 2);

enum class GroupKeyword { Number, Name, None };
constexpr CKeywordsByLength<GroupKeyword, 2> kGroupKeywords({{fmt::kGroupNumber, GroupKeyword::Number},
                                                             {fmt::kGroupName, GroupKeyword::Name}},
                                                            GroupKeyword::None);

enum class FunctionKeyword { Name, Opcode, Label, TextColour, ButtonColour, GroupNumber, None };
constexpr CKeywordsByLength<FunctionKeyword, 6> kFunctionKeywords(
    {{fmt::kFunctionName, FunctionKeyword::Name},
     {fmt::kFunctionOpcode, FunctionKeyword::Opcode},
     {fmt::kFunctionLabel, FunctionKeyword::Label},
     {fmt::kFunctionTextColour, FunctionKeyword::TextColour},
     {fmt::kFunctionButtonColour, FunctionKeyword::ButtonColour},
     {fmt::kGroupNumber, FunctionKeyword::GroupNumber}},
    FunctionKeyword::None);
static_assert(kGroupKeywords.Usable() && kFunctionKeywords.Usable());
}  // namespace

CUnknownKeywordMessage::CUnknownKeywordMessage() : m_text(kBeforeLine) {}

const std::string& CUnknownKeywordMessage::For(int64_t line, std::string_view keyword) {
  // The line number and the text after it are put together from the back
  // in one piece, a digit a step.
  char piece[24 + kBeforeKeyword.size()];
  char* const end = std::end(piece);
  char* first = end - kBeforeKeyword.size();
  kBeforeKeyword.copy(first, kBeforeKeyword.size());
  uint64_t magnitude = line < 0 ? 0 - static_cast<uint64_t>(line) : static_cast<uint64_t>(line);
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (line < 0) *--first = '-';
  m_text.resize(kBeforeLine.size());
  m_text.append(first, end);
  m_text.append(keyword);
  if constexpr (!kAfterKeyword.empty()) m_text.append(kAfterKeyword);
  return m_text;
}

void CDefineTable::Clear() {
  m_texts.clear();
  m_entries.clear();
}

void CDefineTable::Add(std::string_view name, std::string_view value) {
  m_entries.push_back(Entry{m_texts.size(), name.size(), value.size()});
  m_texts.append(name);
  m_texts.append(value);
}

std::string_view CDefineTable::Name(const Entry& entry) const {
  return std::string_view(m_texts.data() + entry.nameStart, entry.nameLength);
}

std::string_view CDefineTable::Value(const Entry& entry) const {
  return std::string_view(m_texts.data() + entry.nameStart + entry.nameLength, entry.valueLength);
}

std::optional<std::string_view> CDefineTable::Find(std::string_view name) const {
  for (const Entry& entry : m_entries) {
    if (SameText(Name(entry), name)) return Value(entry);
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> CDefineTable::Pairs() const {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const Entry& entry : m_entries) pairs.emplace_back(Name(entry), Value(entry));
  return pairs;
}

Colour CFunctionDefParser::ColourFromExpression(std::string_view text) {
  const size_t r = text.find('R');
  if (r == std::string_view::npos || text.compare(r, 3, fmt::kColourStart) != 0) return kWhite;
  size_t pos = r + 3;
  // Each component: skip to the next digit (signs too), take the run of
  // digits; -1 when no digit is left. No range check: a component above 255
  // spills into the next one.
  uint32_t components[3];
  for (uint32_t& component : components) {
    while (pos < text.size() && !IsDigit(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos >= text.size()) {
      component = static_cast<uint32_t>(-1);
      continue;
    }
    int64_t value = 0;
    for (; pos < text.size() && IsDigit(static_cast<unsigned char>(text[pos])); ++pos)
      value = AppendDigit(value, text[pos]);
    component = static_cast<uint32_t>(value);
  }
  // Unsigned arithmetic wraps as the 32-bit colour reference does.
  return components[0] + 256u * components[1] + 65536u * components[2];
}

Colour CFunctionDefParser::ColourFromText(std::string_view text) const {
  const std::optional<std::string_view> defined = m_defines.Find(text);
  return ColourFromExpression(defined ? *defined : text);
}

void CFunctionDefParser::SkipRestOfLine() {
  if (m_cursor.SkipPastLineEnd()) ++m_line;
}

bool CFunctionDefParser::ReadToHeader() {
  static constexpr char kStops[] = {fmt::kComment, fmt::kDirective, fmt::kHeaderOpen, '\0'};
  for (;;) {
    m_line += static_cast<int64_t>(m_cursor.SkipToAny(kStops));
    const int c = m_cursor.Get();  // a stop or the end: never a line end
    if (c == CTextCursor::kEnd) return false;
    if (c == fmt::kComment) {
      SkipRestOfLine();
    } else if (c == fmt::kDirective) {
      ReadDirective();
    } else if (c == fmt::kHeaderOpen) {
      return true;
    }
  }
}

bool CFunctionDefParser::ReadHeader(std::string_view& header) {
  static constexpr char kClose[] = {fmt::kHeaderClose, '\0'};
  const size_t open = m_cursor.Tell() - 1;
  m_line += static_cast<int64_t>(m_cursor.SkipToAny(kClose));
  if (m_cursor.Get() == CTextCursor::kEnd) return false;
  // Brackets included. One that spans a line end matches no header, so its
  // line ends can stay as they are in the text.
  header = std::string_view(m_cursor.Text().data() + open, m_cursor.Tell() - open);
  return true;
}

void CFunctionDefParser::ReadDirective() {
  // Only the space character separates the parts; a tab belongs to them.
  const auto isSpace = [](int c) { return c == ' '; };

  const std::string_view word = m_cursor.TakeToAnyOnLine(" ");
  // Another word is ignored and the rest of its line is free text.
  if (!SameText(word, fmt::kDefineWord) || m_cursor.Peek() != ' ') return;
  m_cursor.SkipWhile(isSpace);
  const std::string_view name = m_cursor.TakeToAnyOnLine(" ");
  m_cursor.SkipWhile(isSpace);
  const std::string_view value = m_cursor.TakeToLineEnd();
  SkipRestOfLine();  // the line end
  AddDefine(name, value);
}

void CFunctionDefParser::AddDefine(std::string_view name, std::string_view value) {
  if (value.empty() || m_defines.Size() >= static_cast<size_t>(fmt::kMaxDefines)) return;
  m_defines.Add(name, value);
  ForgetColours();
}

std::optional<Colour> CColourMemo::Find(std::string_view text) const {
  for (size_t age = 0; age < m_count; ++age) {
    const Entry& entry = m_entries[(m_newest + kPlaces - age) % kPlaces];
    if (SameText(entry.text, text)) return entry.colour;
  }
  return std::nullopt;
}

void CColourMemo::Remember(std::string_view text, Colour colour) {
  m_newest = (m_newest + 1) % kPlaces;
  m_entries[m_newest].text.assign(text);
  m_entries[m_newest].colour = colour;
  m_count = std::min(m_count + 1, kPlaces);
}

Colour CFunctionDefParser::RememberedColour(std::string_view text, CColourMemo& memo) {
  if (const std::optional<Colour> known = memo.Find(text)) return *known;
  const Colour colour = ColourFromText(text);
  memo.Remember(text, colour);
  return colour;
}

void CFunctionDefParser::ForgetColours() {
  m_textColours.Forget();
  m_buttonColours.Forget();
}

std::string_view CFunctionDefParser::WithoutQuotes(std::string_view value) {
  size_t quote = value.find('"');
  if (quote == std::string_view::npos) return value;
  m_unquoted.clear();
  for (; quote != std::string_view::npos; quote = value.find('"')) {
    m_unquoted.append(value.data(), quote);
    value.remove_prefix(quote + 1);
  }
  m_unquoted.append(value);
  return m_unquoted;
}

void CFunctionDefParser::TakeText(std::string_view value, std::string& field) {
  const std::string_view text = WithoutQuotes(value);
  if (!text.empty()) field.assign(text);
}

void CFunctionDefParser::TakeText(std::string_view value, PendingText& field) {
  const std::string_view text = WithoutQuotes(value);
  if (text.empty()) return;
  if (text.data() == m_unquoted.data()) {
    // The field keeps the work space's text and gives its old storage for
    // the next one.
    field.storage.swap(m_unquoted);
    field.text = field.storage;
  } else {
    field.text = text;
  }
}

void CFunctionDefParser::PendingFunction::Clear() {
  opcode = -1;
  name.text = {};
  label.text = {};
  textColour.text = {};
  buttonColour.text = {};
}

template <typename OnLine>
void CFunctionDefParser::ReadSectionLines(OnLine onLine) {
  while (!m_cursor.AtEnd()) {
    const size_t lineStart = m_cursor.Tell();
    bool ended = false;
    std::string_view keyword = m_cursor.TakeLine(ended);
    const int64_t lineNumber = m_line;
    if (keyword.empty()) {
      if (ended) ++m_line;
      continue;
    }
    // A header ends the section; it is left for ReadToHeader.
    if (keyword.front() == fmt::kHeaderOpen) {
      m_cursor.Seek(lineStart);
      return;
    }
    if (ended) ++m_line;
    if (keyword.front() == fmt::kComment) continue;
    // The line is split at its first '=' (if any) into keyword and value.
    std::string_view value;
    if (const size_t equals = keyword.find(fmt::kValueSeparator); equals != std::string_view::npos) {
      value = keyword;
      value.remove_prefix(equals + 1);
      keyword.remove_suffix(keyword.size() - equals);
    }
    onLine(keyword, value, lineNumber);
  }
}

void CFunctionDefParser::ReadGroupSection(CFunctionGroupList& groups) {
  ReadSectionLines([this](std::string_view keyword, std::string_view value, int64_t) {
    switch (kGroupKeywords.Find(keyword)) {
      case GroupKeyword::Number:
        TakeNumber(value, m_groupNumber);
        break;
      case GroupKeyword::Name:
        TakeText(value, m_groupName);
        break;
      case GroupKeyword::None:
        break;
    }
  });
  if (m_groupNumber != -1 && !m_groupName.empty()) groups.AddGroup(m_groupNumber, m_groupName);
}

void CFunctionDefParser::ReadFunctionSection(CFunctionList& functions) {
  m_pending.Clear();
  ReadSectionLines([this](std::string_view keyword, std::string_view value, int64_t lineNumber) {
    switch (kFunctionKeywords.Find(keyword)) {
      case FunctionKeyword::Name:
        TakeText(value, m_pending.name);
        break;
      case FunctionKeyword::Opcode:
        TakeNumber(value, m_pending.opcode);
        break;
      case FunctionKeyword::Label:
        TakeText(value, m_pending.label);
        break;
      case FunctionKeyword::TextColour:
        TakeText(value, m_pending.textColour);
        break;
      case FunctionKeyword::ButtonColour:
        TakeText(value, m_pending.buttonColour);
        break;
      case FunctionKeyword::GroupNumber:
        TakeNumber(value, m_groupNumber);
        break;
      case FunctionKeyword::None:
        Report(m_unknownKeyword.For(lineNumber, keyword));
        break;
    }
  });
  const PendingFunction& f = m_pending;
  if (f.opcode == -1 || f.name.text.empty() || f.label.text.empty() || f.textColour.text.empty() ||
      f.buttonColour.text.empty()) {
    return;
  }
  // A full list is counted here rather than reported once per function.
  if (functions.GetCount() >= CFunctionList::kCapacity) {
    ++m_refusedFunctions;
    return;
  }
  functions.AddFunction(f.name.text, f.opcode, m_groupNumber, f.label.text,
                        RememberedColour(f.textColour.text, m_textColours),
                        RememberedColour(f.buttonColour.text, m_buttonColours));
}

void CFunctionDefParser::Report(const std::string& message) {
  if (m_refusedFunctions > 0) {
    m_reportsAfterRefusal.push_back(message);
  } else {
    Prompts().Message(message);
  }
}

void CFunctionDefParser::ReportRefusedFunctions() {
  if (m_refusedFunctions == 0) return;
  std::string message = CFunctionList::kTooManyMessage;
  if (m_refusedFunctions > 1) message += " (" + std::to_string(m_refusedFunctions) + " not added)";
  Prompts().Message(message);
  for (const std::string& later : m_reportsAfterRefusal) Prompts().Message(later);
  m_refusedFunctions = 0;
  m_reportsAfterRefusal.clear();
}

void CFunctionDefParser::Read(std::string_view text, CFunctionGroupList& groups, CFunctionList& functions) {
  m_defines.Clear();
  ForgetColours();
  m_refusedFunctions = 0;
  m_reportsAfterRefusal.clear();
  m_groupNumber = -1;
  m_line = 1;
  m_cursor.Restart(text);
  std::string_view header;
  while (ReadToHeader() && ReadHeader(header)) {
    if (SameText(header, fmt::kGroupHeader)) {
      ReadGroupSection(groups);
    } else if (SameText(header, fmt::kFunctionHeader)) {
      ReadFunctionSection(functions);
    }
  }
  ReportRefusedFunctions();
  m_pending.Clear();  // no view of the text outlives the read
  m_cursor.Restart({});
}
