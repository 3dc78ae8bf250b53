// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_text.h"

#include <algorithm>
#include <charconv>

namespace config_text {

void AppendLine(std::string& out, std::string_view line) {
  const size_t lineStart = out.size();
  out.append(line);
  EndLine(out, lineStart);
}

void EndLine(std::string& out, size_t lineStart) {
  std::replace_if(
      out.begin() + static_cast<std::ptrdiff_t>(lineStart), out.end(), [](char c) { return c == '\r' || c == '\n'; },
      ' ');
  out.append(kLineEnd);
}

void AppendLines(std::string& out, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) AppendLine(out, line);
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

void AppendDecimal(std::string& out, int32_t value, size_t width) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendPadded(out, std::string_view(digits, static_cast<size_t>(end - digits)), width, Align::kRight);
}

std::string Decimal(int32_t value, size_t width) {
  std::string text;
  AppendDecimal(text, value, width);
  return text;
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
  do {
    digits.insert(digits.begin(), kDigits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  return PadLeft(digits, width, '0');
}

}  // namespace config_text
