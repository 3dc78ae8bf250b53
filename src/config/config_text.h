// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

// Building blocks of the target configuration file's text. Every line ends
// with CR LF; fields are padded but never cut, so a long value is written whole.
namespace config_text {

inline constexpr std::string_view kLineEnd = "\r\n";

// Every line of the file is ended here or by a LineBuilder. A field never
// carries a line end into the file: a CR or LF inside the line is written
// as a space.
void AppendLine(std::string& out, std::string_view line);
void AppendLines(std::string& out, std::span<const std::string_view> lines);

// Lines that never change, ended once as AppendLines ends them: a file
// takes them with one copy.
class FixedLines {
 public:
  explicit FixedLines(std::span<const std::string_view> lines) { AppendLines(m_text, lines); }
  void AppendTo(std::string& out) const { out.append(m_text); }
  std::string_view Text() const { return m_text; }

 private:
  std::string m_text;
};

enum class Align { kLeft, kRight };

// Lines made of fields, built in a buffer of its own and appended to the
// text many finished lines at once (a line longer than the buffer in a few
// appends): each line the same text as AppendLine of its fields joined. The
// lines reach the text at Flush() and when the builder is destroyed; while
// it holds lines, the text takes nothing but through Ended().
class LineBuilder {
 public:
  // Room for the lines and the line being built; a longer line is handed on in pieces.
  static constexpr size_t kCapacity = 4096;

  explicit LineBuilder(std::string& out) : m_out(out) {}
  LineBuilder(const LineBuilder&) = delete;
  LineBuilder& operator=(const LineBuilder&) = delete;
  ~LineBuilder() { Flush(); }

  // The usual case of Text(), Char() and Decimal() is written out where the
  // line is built: a line of a few fields then costs no call per field.
  [[gnu::always_inline]] LineBuilder& Text(std::string_view text) {
    if (text.size() > kCapacity - m_size) return LongText(text);
    std::memcpy(m_chars + m_size, text.data(), text.size());
    m_size += text.size();
    return *this;
  }
  [[gnu::always_inline]] LineBuilder& Char(char c) {
    if (m_size == kCapacity) Flush();
    m_chars[m_size++] = c;
    return *this;
  }
  // `text` in `width` characters, as AppendPadded pads it. Inline, so that
  // a constant alignment costs no test: the padding and the text are
  // copied with one test of the room.
  [[gnu::always_inline]] LineBuilder& Padded(std::string_view text, size_t width, Align align, char fill = ' ') {
    const size_t fillCount = text.size() < width ? width - text.size() : 0;
    if (text.size() + fillCount > kCapacity - m_size) return LongPadded(text, fillCount, align, fill);
    char* at = m_chars + m_size;
    if (align == Align::kRight) {
      std::memset(at, fill, fillCount);
      at += fillCount;
    }
    std::memcpy(at, text.data(), text.size());
    if (align == Align::kLeft) std::memset(at + text.size(), fill, fillCount);
    m_size += text.size() + fillCount;
    return *this;
  }
  // "%Nd": the number right-aligned in `width` characters.
  [[gnu::always_inline]] LineBuilder& Decimal(int32_t value, size_t width = 0) {
    // The usual field, a small number in four characters, in one copy.
    const uint32_t place = SmallDecimalPlace(value);
    if (width != kSmallDecimalWidth || place >= kSmallDecimalCount || m_size > kCapacity - kSmallDecimalWidth)
      return OtherDecimal(value, width);
    std::memcpy(m_chars + m_size, kSmallDecimalFields[place], kSmallDecimalWidth);
    m_size += kSmallDecimalWidth;
    return *this;
  }
  // Ends the line being built with its line end; the builder then starts the next line.
  void End();
  // Appends `lines`, whose lines are ended already (FixedLines' text), after
  // the finished lines. Only between lines.
  void Ended(std::string_view lines);
  // Hands the finished lines, and what there is of the line being built, on to the text.
  void Flush();

 private:
  // "%4d" of the numbers most fields hold (button numbers, groups, codes,
  // -1 for none) is kept in a table made at compile time: a field takes its
  // digits without a division and a comparison per digit.
  static constexpr int32_t kSmallDecimalLowest = -999;
  static constexpr int32_t kSmallDecimalHighest = 9999;
  static constexpr uint32_t kSmallDecimalCount = static_cast<uint32_t>(kSmallDecimalHighest - kSmallDecimalLowest) + 1;
  static constexpr size_t kSmallDecimalWidth = 4;
  // The value's place in the table; kSmallDecimalCount or more when it has none.
  static uint32_t SmallDecimalPlace(int32_t value) {
    return static_cast<uint32_t>(value) - static_cast<uint32_t>(kSmallDecimalLowest);
  }
  // By place, the number right-aligned in kSmallDecimalWidth characters.
  static const char (*const kSmallDecimalFields)[kSmallDecimalWidth];
  // Decimal() for any other number or width.
  LineBuilder& OtherDecimal(int32_t value, size_t width);

  // Room for `count` more characters (at most kCapacity), the buffer handed
  // on to the text when it lacks it.
  void MakeRoom(size_t count);
  // Text() for a text that does not fit in what is left of the buffer.
  LineBuilder& LongText(std::string_view text);
  [[gnu::always_inline]] LineBuilder& Fill(size_t count, char fill) {
    if (count > kCapacity - m_size) return LongFill(count, fill);
    std::memset(m_chars + m_size, fill, count);
    m_size += count;
    return *this;
  }
  // Fill() and Decimal() for what the buffer's room or the table of small
  // numbers does not take; apart, so that the usual case stays short.
  LineBuilder& LongFill(size_t count, char fill);
  LineBuilder& LongPadded(std::string_view text, size_t fillCount, Align align, char fill);
  LineBuilder& LongDecimal(int32_t value, size_t width);

  std::string& m_out;
  size_t m_size = 0;
  size_t m_lineStart = 0;                     // where the line being built starts in the buffer
  char m_chars[kCapacity + kLineEnd.size()];  // a line end always fits after the line
};

// Appends `text` in `width` characters: filled with `fill` after it (kLeft)
// or before it (kRight). A longer text is appended whole.
void AppendPadded(std::string& out, std::string_view text, size_t width, Align align, char fill = ' ');
// Left-aligned in `width` characters ("%-Ns").
std::string PadRight(std::string_view text, size_t width);
// Right-aligned in `width` characters ("%Nd" and friends).
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
// "%Nd": the number right-aligned in `width` characters.
std::string Decimal(int32_t value, size_t width = 0);
// "%0Nd": the number with leading zeros to `width` digits.
std::string ZeroPaddedDecimal(int32_t value, size_t width);
// "%0Nx": the value as lower-case hexadecimal digits, at least `width` of them
// (a negative value shows its 32-bit two's complement, as printf does).
std::string ZeroPaddedHex(int32_t value, size_t width);

}  // namespace config_text
