// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_scan.h"

#include <cstring>
#include <limits>

namespace config_scan {
namespace {

bool IsDecimalDigit(int c) { return c >= '0' && c <= '9'; }

// Eight characters at once, as one number.
uint64_t Word(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Gives -1 for other characters, so a result of 0 or more doubles as the test for a hexadecimal
// digit.
int HexDigitValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The negative side reaches one further: 2147483648 with a minus is exactly the minimum, without
// it the result is 2147483647. The negation is done in 64 bits because that magnitude does not fit
// an int32_t.
int32_t Saturate(bool negative, uint64_t magnitude) {
  constexpr uint64_t kMaxPositive = std::numeric_limits<int32_t>::max();
  if (negative) {
    if (magnitude > kMaxPositive + 1) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
  }
  if (magnitude > kMaxPositive) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(magnitude);
}

// Accumulates digits without overflowing: once past 32 bits the exact value
// no longer matters.
void Accumulate(uint64_t& magnitude, unsigned base, int digit) {
  // Below the cap, one more step stays under 2^44 even for base 16, and a capped magnitude is
  // still far beyond 32 bits, so the callers' limits still apply.
  constexpr uint64_t kCap = uint64_t{1} << 40;
  magnitude = magnitude >= kCap ? kCap : magnitude * base + static_cast<unsigned>(digit);
}

}  // namespace

bool IsWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void SkipWhiteSpace(CTextCursor& cursor) { cursor.SkipWhile(IsWhiteSpace); }

void SkipBlanks(CTextCursor& cursor) {
  cursor.SkipWhile([](int c) { return c == ' ' || c == '\t'; });
}

HeaderScan NextHeader(CTextCursor& cursor, std::string& text) {
  enum class State { kBetween, kInHeader, kComment } state = State::kBetween;
  for (;;) {
    if (state == State::kBetween) cursor.SkipToAny("[#");
    if (state == State::kInHeader) cursor.AppendToAny(text, "]");
    const int c = cursor.Get();
    switch (state) {
      case State::kBetween:
        if (c == CTextCursor::kEnd) {
          text.clear();
          return HeaderScan::kNoMoreHeaders;
        }
        if (c == '[') {
          text.assign(1, '[');
          state = State::kInHeader;
        } else if (c == '#') {
          state = State::kComment;
        }
        break;
      case State::kInHeader:
        if (c == CTextCursor::kEnd) return HeaderScan::kEndedInsideHeader;
        text.push_back(static_cast<char>(c));
        if (c == ']') return HeaderScan::kHeaderFound;
        break;
      case State::kComment:
        if (c == CTextCursor::kEnd) {
          text.clear();
          return HeaderScan::kEndedInsideHeader;
        }
        if (c != '\n' && SkipLine(cursor) == LineSkip::kTextEnded) {
          text.clear();
          return HeaderScan::kEndedInsideHeader;
        }
        state = State::kBetween;
        break;
    }
  }
}

LineSkip SkipLine(CTextCursor& cursor) { return cursor.SkipPastLineEnd() ? LineSkip::kSkipped : LineSkip::kTextEnded; }

FieldEnd ReadField(CTextCursor& cursor, std::string_view& text) {
  text = cursor.TakeToAnyOnLine(",");
  const int c = cursor.Get();
  if (c == CTextCursor::kEnd) return FieldEnd::kTextEnd;
  if (c == ',') return FieldEnd::kComma;
  return FieldEnd::kLineEnd;
}

FieldEnd ReadLastField(CTextCursor& cursor, std::string_view& text) {
  const FieldEnd ended = ReadField(cursor, text);
  return ended == FieldEnd::kTextEnd && !text.empty() ? FieldEnd::kLineEnd : ended;
}

std::string_view TrimSpaces(std::string_view text) {
  // Fields are padded to their width: the spaces go eight at a time, then
  // one by one.
  constexpr size_t kWord = sizeof(uint64_t);
  constexpr uint64_t kSpaces = 0x2020202020202020u;
  const char* first = text.data();
  const char* end = first + text.size();
  while (end - first >= static_cast<ptrdiff_t>(kWord) && Word(first) == kSpaces) first += kWord;
  while (first < end && *first == ' ') ++first;
  while (end - first >= static_cast<ptrdiff_t>(kWord) && Word(end - kWord) == kSpaces) end -= kWord;
  while (end > first && end[-1] == ' ') --end;
  return std::string_view(first, static_cast<size_t>(end - first));
}

bool IsNumeric(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

void SkipCommentLines(CTextCursor& cursor) {
  for (;;) {
    SkipWhiteSpace(cursor);
    if (cursor.Peek() != '#') return;
    SkipLine(cursor);
  }
}

std::string ReadRunOf(CTextCursor& cursor, std::string_view set, size_t maxLength) {
  return ReadRunOf(cursor, CharSet(set), maxLength);
}

std::string ReadRunOf(CTextCursor& cursor, const CharSet& chars, size_t maxLength) {
  // The cursor hands on unsigned byte values (a CR LF pair as '\n').
  return ReadRun(
      cursor, [&chars](int c) { return chars.Holds(static_cast<unsigned char>(c)) != 0; }, maxLength);
}

std::string ReadToLineEnd(CTextCursor& cursor) { return std::string(cursor.TakeToLineEnd()); }

bool MatchChar(CTextCursor& cursor, char c) {
  // The cast makes bytes above 0x7F compare as 128 to 255 instead of as negative numbers where
  // char is signed.
  if (cursor.Peek() != static_cast<unsigned char>(c)) return false;
  cursor.Get();
  return true;
}

bool MatchText(CTextCursor& cursor, std::string_view text) {
  for (char c : text)
    if (!MatchChar(cursor, c)) return false;
  return true;
}

// The sign uses up width: with a width of 4, "-1234" gives -123 and leaves "4" unread. A sign
// without a digit is consumed and still gives no number.
std::optional<int32_t> ReadDecimal(CTextCursor& cursor, size_t maxWidth) {
  SkipWhiteSpace(cursor);
  size_t used = 0;
  bool negative = false;
  if (used < maxWidth && (cursor.Peek() == '-' || cursor.Peek() == '+')) {
    negative = cursor.Get() == '-';
    ++used;
  }
  uint64_t magnitude = 0;
  bool anyDigit = false;
  while (used < maxWidth && IsDecimalDigit(cursor.Peek())) {
    Accumulate(magnitude, 10, cursor.Get() - '0');
    anyDigit = true;
    ++used;
  }
  if (!anyDigit) return std::nullopt;
  return Saturate(negative, magnitude);
}

std::optional<int32_t> ReadHex(CTextCursor& cursor, size_t maxWidth) {
  SkipWhiteSpace(cursor);
  size_t used = 0;
  bool negative = false;
  if (used < maxWidth && (cursor.Peek() == '-' || cursor.Peek() == '+')) {
    negative = cursor.Get() == '-';
    ++used;
  }
  uint64_t magnitude = 0;
  bool anyDigit = false;
  // A "0x" prefix counts towards the width; its "0" is a digit on its own
  // when no hexadecimal digit follows the "x".
  if (used < maxWidth && cursor.Peek() == '0') {
    cursor.Get();
    ++used;
    anyDigit = true;
    const size_t afterZero = cursor.Tell();
    // The "x" is taken only if a digit after it still fits the width. With a width of 4, "0x4F"
    // uses two characters for the prefix and two for digits, giving 0x4F.
    if (used + 1 < maxWidth && (cursor.Peek() == 'x' || cursor.Peek() == 'X')) {
      cursor.Get();
      if (HexDigitValue(cursor.Peek()) >= 0) {
        ++used;
      } else {
        // For "0xg" the cursor returns to the "x" and the result is the plain 0.
        cursor.Seek(afterZero);
      }
    }
  }
  while (used < maxWidth && HexDigitValue(cursor.Peek()) >= 0) {
    Accumulate(magnitude, 16, HexDigitValue(cursor.Get()));
    anyDigit = true;
    ++used;
  }
  if (!anyDigit) return std::nullopt;
  // The limit is 32 set bits, not the largest int32_t, so "FFFFFFFF" and anything longer come back
  // as -1.
  if (magnitude > 0xFFFFFFFFu) magnitude = 0xFFFFFFFFu;
  // Hexadecimal input fills the 32 bits as an unsigned number does.
  const uint32_t bits = static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(negative ? 0u - bits : bits);
}

// Text after the digits is ignored: " -12ab" gives -12.
std::optional<int32_t> LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsWhiteSpace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint64_t magnitude = 0;
  bool anyDigit = false;
  for (; i < text.size() && IsDecimalDigit(static_cast<unsigned char>(text[i])); ++i) {
    Accumulate(magnitude, 10, text[i] - '0');
    anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  return Saturate(negative, magnitude);
}

std::string RemoveChars(std::string_view text, std::string_view chars) { return RemoveChars(text, CharSet(chars)); }

std::string RemoveChars(std::string_view text, const CharSet& removed) {
  // Every character is copied; the next one overwrites it when it is one
  // of those removed.
  std::string kept(text.size(), '\0');
  size_t count = 0;
  for (const char c : text) {
    kept[count] = c;
    count += 1 - removed.Holds(static_cast<unsigned char>(c));
  }
  kept.resize(count);
  return kept;
}

bool NextDataLine(CTextCursor& cursor) {
  for (;;) {
    const int c = cursor.Get();
    if (c == CTextCursor::kEnd) return false;
    if (c == '#') {
      SkipLine(cursor);
      continue;
    }
    if (c == '\n') continue;
    cursor.PutBack();
    return c != '[';
  }
}

}  // namespace config_scan
