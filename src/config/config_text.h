// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Building blocks of the target configuration file's text. Every line ends
// with CR LF; fields are padded but never cut, so a long value is written whole.
namespace config_text {

inline constexpr std::string_view kLineEnd = "\r\n";

// Every line of the file is ended here. A field never carries a line end
// into the file: a CR or LF inside the line is written as a space.
void AppendLine(std::string& out, std::string_view line);
// Ends the line that was appended to `out` from `lineStart` on, in place.
void EndLine(std::string& out, size_t lineStart);
void AppendLines(std::string& out, std::span<const std::string_view> lines);

enum class Align { kLeft, kRight };

// Appends `text` in `width` characters: filled with `fill` after it (kLeft)
// or before it (kRight). A longer text is appended whole.
void AppendPadded(std::string& out, std::string_view text, size_t width, Align align, char fill = ' ');
// Left-aligned in `width` characters ("%-Ns").
std::string PadRight(std::string_view text, size_t width);
// Right-aligned in `width` characters ("%Nd" and friends).
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
// "%Nd": the number right-aligned in `width` characters.
std::string Decimal(int32_t value, size_t width = 0);
// The same, appended to `out` without a string of its own.
void AppendDecimal(std::string& out, int32_t value, size_t width = 0);
// "%0Nd": the number with leading zeros to `width` digits.
std::string ZeroPaddedDecimal(int32_t value, size_t width);
// "%0Nx": the value as lower-case hexadecimal digits, at least `width` of them
// (a negative value shows its 32-bit two's complement, as printf does).
std::string ZeroPaddedHex(int32_t value, size_t width);

}  // namespace config_text
