// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/function_def_parser.h"

#include <algorithm>
#include <climits>

#include "functions/function_def_format.h"
#include "functions/function_group_list.h"
#include "functions/function_list.h"
#include "platform/prompts.h"
#include "platform/text_cursor.h"

namespace fmt = function_def_format;

namespace {
constexpr Colour kWhite = CFunctionList::kWhite;

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsNumberSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Adds a decimal digit, staying at INT32_MAX once there.
int64_t AppendDigit(int64_t value, char digit) {
  const int64_t next = value * 10 + (digit - '0');
  return next > INT32_MAX ? INT32_MAX : next;
}

// A decimal integer as scanf reads one: leading white space and a sign,
// then digits. -1 when there are no digits. The whole 32-bit range reads
// exactly; values beyond it saturate.
int32_t NumberFromValue(const std::string& value) {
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

std::string WithoutQuotes(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c != '"') out.push_back(c);
  }
  return out;
}

// A number value: unchanged when empty.
void TakeNumber(const std::string& value, int32_t& field) {
  if (!value.empty()) field = NumberFromValue(value);
}

// A text value with its double quotes removed: unchanged when nothing is left.
void TakeText(const std::string& value, std::string& field) {
  std::string text = WithoutQuotes(value);
  if (!text.empty()) field = std::move(text);
}

std::string UnknownKeywordMessage(int64_t line, const std::string& keyword) {
  return FillIn(FillIn(fmt::kUnknownKeywordMessage, std::to_string(line), "%d"), keyword);
}
}  // namespace

Colour CFunctionDefParser::ColourFromExpression(const std::string& text) {
  const size_t r = text.find('R');
  if (r == std::string::npos || text.compare(r, 3, fmt::kColourStart) != 0) return kWhite;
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

Colour CFunctionDefParser::ColourFromText(const std::string& text) const {
  for (const auto& [name, value] : m_defines) {
    if (name == text) return ColourFromExpression(value);
  }
  return ColourFromExpression(text);
}

int CFunctionDefParser::Get() {
  const int c = m_cursor.Get();
  if (c == '\n') ++m_line;
  return c;
}

void CFunctionDefParser::SkipRestOfLine() {
  if (m_cursor.SkipPastLineEnd()) ++m_line;
}

std::string CFunctionDefParser::ReadWhile(bool (*keep)(int c)) {
  std::string out;
  m_cursor.AppendWhile(out, keep);
  m_line += std::count(out.begin(), out.end(), '\n');
  return out;
}

bool CFunctionDefParser::ReadToHeader() {
  static constexpr char kStops[] = {fmt::kComment, fmt::kDirective, fmt::kHeaderOpen, '\0'};
  for (;;) {
    m_line += static_cast<int64_t>(m_cursor.SkipToAny(kStops));
    const int c = Get();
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

bool CFunctionDefParser::ReadHeader(std::string& header) {
  header.assign(1, fmt::kHeaderOpen);
  m_cursor.AppendWhile(header, [](int c) { return c != fmt::kHeaderClose; });
  m_line += std::count(header.begin(), header.end(), '\n');
  if (Get() == CTextCursor::kEnd) return false;
  header.push_back(fmt::kHeaderClose);
  return true;
}

void CFunctionDefParser::ReadDirective() {
  // Only the space character separates the parts; a tab belongs to them.
  const auto notSpaceOrLineEnd = [](int c) { return c != ' ' && c != '\n'; };
  const auto isSpace = [](int c) { return c == ' '; };
  const auto notLineEnd = [](int c) { return c != '\n'; };

  const std::string word = ReadWhile(notSpaceOrLineEnd);
  // Another word is ignored and the rest of its line is free text.
  if (word != fmt::kDefineWord || m_cursor.Peek() != ' ') return;
  ReadWhile(isSpace);
  std::string name = ReadWhile(notSpaceOrLineEnd);
  ReadWhile(isSpace);
  std::string value = ReadWhile(notLineEnd);
  Get();  // the line end
  AddDefine(std::move(name), std::move(value));
}

void CFunctionDefParser::AddDefine(std::string name, std::string value) {
  if (value.empty() || m_defines.size() >= static_cast<size_t>(fmt::kMaxDefines)) return;
  m_defines.emplace_back(std::move(name), std::move(value));
}

template <typename OnLine>
void CFunctionDefParser::ReadSectionLines(OnLine onLine) {
  for (;;) {
    const int first = m_cursor.Peek();
    if (first == CTextCursor::kEnd || first == fmt::kHeaderOpen) return;
    const int64_t lineNumber = m_line;
    std::string line(m_cursor.TakeToLineEnd());
    Get();  // the line end
    if (line.empty() || line[0] == fmt::kComment) continue;
    const size_t equals = line.find(fmt::kValueSeparator);
    if (equals == std::string::npos) {
      onLine(line, std::string(), lineNumber);
    } else {
      onLine(line.substr(0, equals), line.substr(equals + 1), lineNumber);
    }
  }
}

void CFunctionDefParser::ReadGroupSection(CFunctionGroupList& groups) {
  ReadSectionLines([this](const std::string& keyword, const std::string& value, int64_t) {
    if (keyword == fmt::kGroupNumber) {
      TakeNumber(value, m_groupNumber);
    } else if (keyword == fmt::kGroupName) {
      TakeText(value, m_groupName);
    }
  });
  if (m_groupNumber != -1 && !m_groupName.empty()) groups.AddGroup(m_groupNumber, m_groupName);
}

void CFunctionDefParser::ReadFunctionSection(CFunctionList& functions) {
  m_pending = PendingFunction();
  ReadSectionLines([this](const std::string& keyword, const std::string& value, int64_t lineNumber) {
    if (keyword == fmt::kFunctionName) {
      TakeText(value, m_pending.name);
    } else if (keyword == fmt::kFunctionOpcode) {
      TakeNumber(value, m_pending.opcode);
    } else if (keyword == fmt::kFunctionLabel) {
      TakeText(value, m_pending.label);
    } else if (keyword == fmt::kFunctionTextColour) {
      TakeText(value, m_pending.textColour);
    } else if (keyword == fmt::kFunctionButtonColour) {
      TakeText(value, m_pending.buttonColour);
    } else if (keyword == fmt::kGroupNumber) {
      TakeNumber(value, m_groupNumber);
    } else {
      Report(UnknownKeywordMessage(lineNumber, keyword));
    }
  });
  const PendingFunction& f = m_pending;
  if (f.opcode == -1 || f.name.empty() || f.label.empty() || f.textColour.empty() || f.buttonColour.empty()) return;
  // A full list is counted here rather than reported once per function.
  if (functions.GetCount() >= CFunctionList::kCapacity) {
    ++m_refusedFunctions;
    return;
  }
  functions.AddFunction(f.name, f.opcode, m_groupNumber, f.label, ColourFromText(f.textColour),
                        ColourFromText(f.buttonColour));
}

void CFunctionDefParser::Report(std::string message) {
  if (m_refusedFunctions > 0) {
    m_reportsAfterRefusal.push_back(std::move(message));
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

void CFunctionDefParser::Read(std::string text, CFunctionGroupList& groups, CFunctionList& functions) {
  m_defines.clear();
  m_refusedFunctions = 0;
  m_reportsAfterRefusal.clear();
  m_groupNumber = -1;
  m_line = 1;
  m_cursor = CTextCursor(std::move(text));
  std::string header;
  while (ReadToHeader() && ReadHeader(header)) {
    if (header == fmt::kGroupHeader) {
      ReadGroupSection(groups);
    } else if (header == fmt::kFunctionHeader) {
      ReadFunctionSection(functions);
    }
  }
  ReportRefusedFunctions();
  m_cursor = CTextCursor(std::string());
}
