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
      out.begin() + static_cast<std::ptrdiff_t>(lineStart), out.end(),
      [](char c) { return c == '\r' || c == '\n'; }, ' ');
  out.append(kLineEnd);
}

void AppendLines(std::string& out, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) AppendLine(out, line);
}

std::string PadRight(std::string_view text, size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string PadLeft(std::string_view text, size_t width, char fill) {
  std::string padded;
  if (text.size() < width) padded.assign(width - text.size(), fill);
  padded.append(text);
  return padded;
}

void AppendDecimal(std::string& out, int32_t value, size_t width) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<size_t>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, length);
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
  return "-" + PadLeft(digits, width > 0 ? width - 1 : 0, '0');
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
