// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/rect.h"
#include "platform/text_cursor.h"

class CFunctionGroupList;
class CFunctionList;

// Reads the text of a function definition file into a group list and a
// function list: "[FUNCTION_GROUP_DEF]" and "[FUNCTION_DEF]" sections of
// KEYWORD=value lines, free text with "!" comments and "#define NAME VALUE"
// directives between them. Reading never stops before the end of the text
// and every byte value is ordinary text. Problems pass silently except an
// unknown keyword in a function section, which is reported with its line,
// and functions beyond the list's capacity, reported once with their count.
//
// The current group name is kept from one section to the next and from one
// load to the next; the define table and the current group number are
// emptied by each Read.
class CFunctionDefParser {
 public:
  // Adds what the text defines to the lists (the caller empties them first).
  void Read(std::string text, CFunctionGroupList& groups, CFunctionList& functions);

  // A colour text: a define name (one level) or an expression whose part
  // from the first "RGB" on gives the components; anything else is white.
  Colour ColourFromText(const std::string& text) const;
  // A colour expression without define lookup.
  static Colour ColourFromExpression(const std::string& text);

  const std::vector<std::pair<std::string, std::string>>& Defines() const { return m_defines; }

 private:
  struct PendingFunction {
    int32_t opcode = -1;
    std::string name;
    std::string label;
    std::string textColour;
    std::string buttonColour;
  };

  int Get();
  void SkipRestOfLine();
  bool ReadToHeader();
  bool ReadHeader(std::string& header);
  void ReadDirective();
  std::string ReadWhile(bool (*keep)(int c));
  // Calls onLine(keyword, value, lineNumber) for every keyword line up to
  // the next header or the end of the text.
  template <typename OnLine>
  void ReadSectionLines(OnLine onLine);
  void ReadGroupSection(CFunctionGroupList& groups);
  void ReadFunctionSection(CFunctionList& functions);
  void AddDefine(std::string name, std::string value);
  // Messages wait from the first function that a full list refused until
  // the end of the text, so that the one message about the refused
  // functions, with their count, comes where the first was refused.
  void Report(std::string message);
  void ReportRefusedFunctions();

  CTextCursor m_cursor{std::string()};  // the text being read; empty between reads
  int64_t m_line = 1;
  std::vector<std::pair<std::string, std::string>> m_defines;
  int32_t m_groupNumber = -1;
  std::string m_groupName;
  PendingFunction m_pending;
  int64_t m_refusedFunctions = 0;
  std::vector<std::string> m_reportsAfterRefusal;
};
