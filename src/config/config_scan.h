// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_cursor.h"

// Scanning primitives of the target configuration file: the scanner
// between sections, the comma-separated fields of the chassis connection
// and button map lines, and the formatted-input matches of the other
// section readers. A match that fails leaves the characters it accepted
// consumed, and the readers go back to a position they remembered
// themselves. Runs are read whole, with no length limit, unless a field
// width is given.
namespace config_scan {

inline constexpr size_t kNoLimit = static_cast<size_t>(-1);

enum class HeaderScan { kNoMoreHeaders, kHeaderFound, kEndedInsideHeader };
enum class LineSkip { kSkipped, kTextEnded };
enum class FieldEnd { kComma, kLineEnd, kTextEnd };

// The scanner between sections: kHeaderFound with `text` holding the header
// line, brackets included; kNoMoreHeaders when the text ended outside a
// header; kEndedInsideHeader when it ended inside a header or a comment line.
HeaderScan NextHeader(CTextCursor& cursor, std::string& text);
// Consumes the rest of the line, line feed included.
LineSkip SkipLine(CTextCursor& cursor);
// The next field, up to a comma or a line end (consumed, not kept). `text`
// shows the cursor's text: it holds while the cursor does.
FieldEnd ReadField(CTextCursor& cursor, std::string_view& text);
// ReadField for the last field of a data line. Once the field has begun,
// the end of the text ends it as a line end would, so a file's last line
// needs no line end; kTextEnd only when the text ended before any character.
FieldEnd ReadLastField(CTextCursor& cursor, std::string_view& text);
// Without its leading and trailing spaces (not tabs).
std::string_view TrimSpaces(std::string_view text);
// True when every character is a digit or "-"; an empty text passes.
bool IsNumeric(std::string_view text);

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool IsWhiteSpace(int c);
void SkipWhiteSpace(CTextCursor& cursor);
// Spaces and tabs only: stays on the line.
void SkipBlanks(CTextCursor& cursor);
// Skips white space (line ends included) and every line whose first
// non-blank character is "#"; stops at any other character or the end.
void SkipCommentLines(CTextCursor& cursor);

// Moves to the start of the next data line of a section whose lines are
// comments ("#" first), empty lines and data lines: true with the cursor on
// the data line's first character; false at the next section header (the
// cursor on its "[") or at the end of the text.
bool NextDataLine(CTextCursor& cursor);

// Consumes characters while `accept` says so, at most `maxLength` of them.
template <typename Accept>
std::string ReadRun(CTextCursor& cursor, Accept accept, size_t maxLength = kNoLimit) {
  std::string run;
  cursor.AppendWhile(run, accept, maxLength);
  return run;
}

// The characters of a set as 256 bits: a character is tested without a
// search through the set. A set that is a constant is made at compile time.
class CharSet {
 public:
  constexpr explicit CharSet(std::string_view chars) {
    for (const char c : chars) m_bits[Byte(c) >> 6] |= uint64_t{1} << (Byte(c) & 63);
  }
  // 0 or 1.
  uint64_t Holds(unsigned char c) const { return (m_bits[c >> 6] >> (c & 63)) & 1; }

 private:
  static constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
  uint64_t m_bits[4] = {};
};

// Characters of `set`, at most `maxLength` of them.
std::string ReadRunOf(CTextCursor& cursor, std::string_view set, size_t maxLength = kNoLimit);
std::string ReadRunOf(CTextCursor& cursor, const CharSet& set, size_t maxLength = kNoLimit);
// Everything up to the line end or the end of the text, the line end not included.
std::string ReadToLineEnd(CTextCursor& cursor);

// Consumes `c` when it is next; false (nothing consumed) otherwise.
bool MatchChar(CTextCursor& cursor, char c);
// Consumes `text` character by character; false at the first that differs.
bool MatchText(CTextCursor& cursor, std::string_view text);

// A number as formatted input reads it: leading white space, an optional
// sign and digits, all within `maxWidth` characters (white space not
// counted). Values beyond 32 bits saturate. std::nullopt without a digit.
std::optional<int32_t> ReadDecimal(CTextCursor& cursor, size_t maxWidth = kNoLimit);
// The same for hexadecimal digits, with an optional "0x" prefix.
std::optional<int32_t> ReadHex(CTextCursor& cursor, size_t maxWidth = kNoLimit);

// The decimal number at the start of `text` (after white space and an
// optional sign), saturated to 32 bits; std::nullopt when it has none.
std::optional<int32_t> LeadingNumber(std::string_view text);

// `text` without any of the characters in `chars`.
std::string RemoveChars(std::string_view text, std::string_view chars);
std::string RemoveChars(std::string_view text, const CharSet& chars);

}  // namespace config_scan
