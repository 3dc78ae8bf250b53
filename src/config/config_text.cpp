// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace config_text {
namespace {

// The longest number in decimal: a sign and ten digits.
constexpr size_t kMaxDecimalLength = 11;

// The number's digits and sign, written from the last digit back so that
// they end just before `end`; returns where they start.
constexpr char* WriteDecimalBefore(char* end, int32_t value) {
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--end = '-';
  return end;
}

// The number's digits and sign, in a buffer of `digits`' size.
std::string_view DecimalDigits(int32_t value, char (&digits)[kMaxDecimalLength]) {
  char* const end = digits + kMaxDecimalLength;
  const char* const first = WriteDecimalBefore(end, value);
  return std::string_view(first, static_cast<size_t>(end - first));
}

// Writes every `lineBreak` in [begin, end) as a space. A line break inside a
// line is rare: memchr finds one without a comparison per character.
void ReplaceWithSpaces(char* begin, char* end, char lineBreak) {
  for (char* c = begin; (c = static_cast<char*>(std::memchr(c, lineBreak, static_cast<size_t>(end - c)))) != nullptr;)
    *c++ = ' ';
}

// Writes every CR and LF in [begin, end) as a space.
void ReplaceLineBreaks(char* begin, char* end) {
  ReplaceWithSpaces(begin, end, '\r');
  ReplaceWithSpaces(begin, end, '\n');
}

// The table of LineBuilder's small numbers, with the length of each one's
// digits and sign.
class SmallDecimals {
 public:
  static constexpr int32_t kLowest = -999;
  static constexpr int32_t kHighest = 9999;
  static constexpr size_t kWidth = 4;
  static constexpr uint32_t kCount = static_cast<uint32_t>(kHighest - kLowest) + 1;

  constexpr SmallDecimals() {
    for (int32_t value = kLowest; value <= kHighest; ++value) {
      const auto place = static_cast<size_t>(value - kLowest);
      char digits[kMaxDecimalLength] = {};
      const char* const first = WriteDecimalBefore(digits + kMaxDecimalLength, value);
      const auto length = static_cast<size_t>(digits + kMaxDecimalLength - first);
      m_lengths[place] = static_cast<unsigned char>(length);
      // Right-aligned: the padding, then the digits.
      for (size_t at = 0; at < kWidth; ++at)
        m_fields[place][at] = at < kWidth - length ? ' ' : first[at - (kWidth - length)];
    }
  }

  // The number right-aligned in kWidth characters, and the number of them its digits and sign take.
  constexpr const char (*Fields() const)[kWidth] { return m_fields; }
  const char* Field(uint32_t place) const { return m_fields[place]; }
  size_t Length(uint32_t place) const { return m_lengths[place]; }

 private:
  char m_fields[kCount][kWidth] = {};
  unsigned char m_lengths[kCount] = {};
};

constexpr SmallDecimals kSmallDecimals;

}  // namespace

void AppendLine(std::string& out, std::string_view line) { LineBuilder(out).Text(line).End(); }

void AppendLines(std::string& out, std::span<const std::string_view> lines) {
  LineBuilder builder(out);
  for (std::string_view line : lines) builder.Text(line).End();
}

LineBuilder& LineBuilder::LongText(std::string_view text) {
  Flush();
  if (text.size() <= kCapacity) return Text(text);
  const size_t start = m_out.size();
  m_out.append(text);
  ReplaceLineBreaks(m_out.data() + start, m_out.data() + m_out.size());
  return *this;
}

LineBuilder& LineBuilder::LongPadded(std::string_view text, size_t fillCount, Align align, char fill) {
  if (align == Align::kRight) Fill(fillCount, fill);
  Text(text);
  if (align == Align::kLeft) Fill(fillCount, fill);
  return *this;
}

constinit const char (*const LineBuilder::kSmallDecimalFields)[LineBuilder::kSmallDecimalWidth] =
    kSmallDecimals.Fields();

LineBuilder& LineBuilder::OtherDecimal(int32_t value, size_t width) {
  static_assert(SmallDecimals::kLowest == kSmallDecimalLowest && SmallDecimals::kHighest == kSmallDecimalHighest &&
                SmallDecimals::kWidth == kSmallDecimalWidth);
  const uint32_t place = SmallDecimalPlace(value);
  if (place >= kSmallDecimalCount || width > kSmallDecimalWidth) return LongDecimal(value, width);
  // The table's field ends with the digits: its last `length` characters
  // are the digits and as much of the padding as the width asks.
  const size_t digits = kSmallDecimals.Length(place);
  const size_t length = width > digits ? width : digits;
  MakeRoom(length);
  std::memcpy(m_chars + m_size, kSmallDecimals.Field(place) + kSmallDecimalWidth - length, length);
  m_size += length;
  return *this;
}

LineBuilder& LineBuilder::LongDecimal(int32_t value, size_t width) {
  char digits[kMaxDecimalLength];
  return Padded(DecimalDigits(value, digits), width, Align::kRight);
}

void LineBuilder::End() {
  ReplaceLineBreaks(m_chars + m_lineStart, m_chars + m_size);
  std::memcpy(m_chars + m_size, kLineEnd.data(), kLineEnd.size());
  m_size += kLineEnd.size();
  m_lineStart = m_size;
  // The line end may have taken the room past the capacity.
  if (m_size > kCapacity) Flush();
}

void LineBuilder::Ended(std::string_view lines) {
  Flush();
  m_out.append(lines);
}

void LineBuilder::MakeRoom(size_t count) {
  if (count > kCapacity - m_size) Flush();
}

LineBuilder& LineBuilder::LongFill(size_t count, char fill) {
  while (count > 0) {
    MakeRoom(std::min(count, kCapacity));
    const size_t piece = std::min(count, kCapacity - m_size);
    std::memset(m_chars + m_size, fill, piece);
    m_size += piece;
    count -= piece;
  }
  return *this;
}

void LineBuilder::Flush() {
  ReplaceLineBreaks(m_chars + m_lineStart, m_chars + m_size);
  m_out.append(m_chars, m_size);
  m_size = 0;
  m_lineStart = 0;
}

void AppendPadded(std::string& out, std::string_view text, size_t width, Align align, char fill) {
  const size_t fillCount = text.size() < width ? width - text.size() : 0;
  if (align == Align::kRight) out.append(fillCount, fill);
  out.append(text);
  if (align == Align::kLeft) out.append(fillCount, fill);
}

std::string PadRight(std::string_view text, size_t width) {
  std::string padded;
  AppendPadded(padded, text, width, Align::kLeft);
  return padded;
}

std::string PadLeft(std::string_view text, size_t width, char fill) {
  std::string padded;
  AppendPadded(padded, text, width, Align::kRight, fill);
  return padded;
}

std::string Decimal(int32_t value, size_t width) {
  char digits[kMaxDecimalLength];
  return PadLeft(DecimalDigits(value, digits), width);
}

std::string ZeroPaddedDecimal(int32_t value, size_t width) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
  if (value >= 0) return PadLeft(digits, width, '0');
  // printf puts the sign before the zeros and counts it in the width.
  std::string text(1, '-');
  AppendPadded(text, digits, width > 0 ? width - 1 : 0, Align::kRight, '0');
  return text;
}

std::string ZeroPaddedHex(int32_t value, size_t width) {
  static constexpr char kDigits[] = "0123456789abcdef";
  uint32_t bits = static_cast<uint32_t>(value);
  std::string digits;
  // Runs at least once so that zero yields a digit. 0x4F gives "f", then "4f", and is padded to
  // "004f" in width 4.
  do {
    digits.insert(digits.begin(), kDigits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  return PadLeft(digits, width, '0');
}

}  // namespace config_text
