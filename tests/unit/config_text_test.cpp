// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using config_text::Align;

// Padding never cuts: a text longer than its width is written whole.
TEST(ConfigTextTest, Padding) {
  struct Case {
    std::string text;
    size_t width;
    Align align;
    char fill;
    std::string padded;
  };
  const Case cases[] = {
      {"NO", 5, Align::kLeft, ' ', "NO   "}, {"TOO LONG", 5, Align::kLeft, ' ', "TOO LONG"},
      {"7", 4, Align::kRight, ' ', "   7"},  {"ab", 4, Align::kRight, '0', "00ab"},
      {"", 3, Align::kLeft, ' ', "   "},     {"exact", 5, Align::kRight, ' ', "exact"},
      {"x", 0, Align::kLeft, ' ', "x"},
  };
  // PadRight pads with spaces only: every kLeft case does.
  for (const Case& c : cases) {
    std::string out = "<";
    config_text::AppendPadded(out, c.text, c.width, c.align, c.fill);
    EXPECT_EQ(out, "<" + c.padded) << c.text << " in " << c.width;
    const std::string copy = c.align == Align::kLeft ? config_text::PadRight(c.text, c.width)
                                                     : config_text::PadLeft(c.text, c.width, c.fill);
    EXPECT_EQ(copy, c.padded) << c.text << " in " << c.width;
  }
  EXPECT_EQ(config_text::Decimal(-12, 5), "  -12");
  EXPECT_EQ(config_text::Decimal(123456, 3), "123456");
}

}  // namespace
