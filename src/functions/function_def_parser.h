// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rect.h"
#include "platform/text_cursor.h"

class CFunctionGroupList;
class CFunctionList;

// The "#define NAME VALUE" pairs of one text, in order. Held in one text
// buffer that emptying keeps, so that reading text after text allocates
// nothing new.
class CDefineTable {
 public:
  void Clear();
  void Add(std::string_view name, std::string_view value);
  size_t Size() const { return m_entries.size(); }
  // The value of the first define with this name, if any.
  std::optional<std::string_view> Find(std::string_view name) const;
  // Every pair, copied.
  std::vector<std::pair<std::string, std::string>> Pairs() const;

 private:
  struct Entry {
    size_t nameStart;  // the value follows the name in the buffer
    size_t nameLength;
    size_t valueLength;
  };
  std::string_view Name(const Entry& entry) const;
  std::string_view Value(const Entry& entry) const;

  std::string m_texts;
  std::vector<Entry> m_entries;
};

// The colours of the last few colour texts remembered; the newest is found
// first.
class CColourMemo {
 public:
  std::optional<Colour> Find(std::string_view text) const;
  // Takes the place of the oldest when all places are taken.
  void Remember(std::string_view text, Colour colour);
  void Forget() { m_count = 0; }

 private:
  static constexpr size_t kPlaces = 4;
  struct Entry {
    std::string text;
    Colour colour = 0;
  };
  std::array<Entry, kPlaces> m_entries;
  size_t m_newest = 0;
  size_t m_count = 0;
};

// The message about an unknown keyword and the line it is on, put together
// in a buffer that keeps the message's fixed start from one message to the
// next: a text can hold many unknown keywords.
class CUnknownKeywordMessage {
 public:
  CUnknownKeywordMessage();
  // The message; it stays until the next one.
  const std::string& For(int64_t line, std::string_view keyword);

 private:
  std::string m_text;  // always starts with the text before the line number
};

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
  void Read(std::string_view text, CFunctionGroupList& groups, CFunctionList& functions);

  // A colour text: a define name (one level) or an expression whose part
  // from the first "RGB" on gives the components; anything else is white.
  Colour ColourFromText(std::string_view text) const;
  // A colour expression without define lookup.
  static Colour ColourFromExpression(std::string_view text);

  // The defines of the last text read (a copy).
  std::vector<std::pair<std::string, std::string>> Defines() const { return m_defines.Pairs(); }

 private:
  // A text field of the function being read: a view of the text being
  // read or, when its quotes were taken out, of its own storage.
  struct PendingText {
    std::string_view text;
    std::string storage;
  };
  struct PendingFunction {
    int32_t opcode = -1;
    PendingText name;
    PendingText label;
    PendingText textColour;
    PendingText buttonColour;

    // Empties the fields; their storage stays for the next section.
    void Clear();
  };

  void SkipRestOfLine();
  bool ReadToHeader();
  // After the opening bracket: the header up to its closing bracket, which
  // is consumed; false when the text ends first.
  bool ReadHeader(std::string_view& header);
  void ReadDirective();
  // Calls onLine(keyword, value, lineNumber) for every keyword line up to
  // the next header or the end of the text. Keyword and value are views of
  // the text.
  template <typename OnLine>
  void ReadSectionLines(OnLine onLine);
  void ReadGroupSection(CFunctionGroupList& groups);
  void ReadFunctionSection(CFunctionList& functions);
  // A text value with its double quotes removed; the field stays as it was
  // when nothing is left.
  void TakeText(std::string_view value, std::string& field);
  void TakeText(std::string_view value, PendingText& field);
  // The value without its double quotes: the value itself when it has none,
  // else a view of m_unquoted.
  std::string_view WithoutQuotes(std::string_view value);
  void AddDefine(std::string_view name, std::string_view value);
  // Messages wait from the first function that a full list refused until
  // the end of the text, so that the one message about the refused
  // functions, with their count, comes where the first was refused.
  void Report(const std::string& message);
  void ReportRefusedFunctions();

  // ColourFromText through a memo: tables give most functions one of a few
  // colour texts.
  Colour RememberedColour(std::string_view text, CColourMemo& memo);
  void ForgetColours();

  CTextCursor m_cursor{std::string()};  // the text being read; emptied after a read, its buffer kept
  int64_t m_line = 1;
  CDefineTable m_defines;
  int32_t m_groupNumber = -1;
  std::string m_groupName;
  PendingFunction m_pending;
  int64_t m_refusedFunctions = 0;
  std::vector<std::string> m_reportsAfterRefusal;
  std::string m_unquoted;  // WithoutQuotes's work space, kept for its buffer
  CUnknownKeywordMessage m_unknownKeyword;
  CColourMemo m_textColours;
  CColourMemo m_buttonColours;
};
