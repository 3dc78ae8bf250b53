// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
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

constexpr size_t kCapacity = config_text::LineBuilder::kCapacity;

struct BuiltLine {
  const char* name;
  void (*build)(config_text::LineBuilder& line);
  std::string joined;
};

// Lines whose fields fill the builder's buffer in every way: the short
// cases, the buffer's edge and lines longer than the buffer.
const BuiltLine kBuiltLines[] = {
    {"Texts and characters", [](config_text::LineBuilder& l) { l.Text("ab").Char(',').Text("").Char('c'); }, "ab,c"},
    {"Line breaks inside", [](config_text::LineBuilder& l) { l.Text("a\rb\nc").Char('\n').Text("\r\n"); },
     "a\rb\nc\n\r\n"},
    {"Decimals",
     [](config_text::LineBuilder& l) { l.Decimal(7, 4).Decimal(-12, 5).Decimal(123456, 3).Decimal(0).Decimal(-1, 2); },
     "   7  -121234560-1"},
    {"Four-character fields at the ends of the small numbers",
     [](config_text::LineBuilder& l) {
       l.Decimal(-999, 4).Decimal(-1000, 4).Decimal(9999, 4).Decimal(10000, 4).Decimal(-1, 4).Decimal(0, 4);
     },
     "-999-1000999910000  -1   0"},
    {"A four-character field past the end of the buffer",
     [](config_text::LineBuilder& l) { l.Text(std::string(kCapacity - 2, 'n')).Decimal(42, 4); },
     std::string(kCapacity - 2, 'n') + "  42"},
    {"Extreme decimals", [](config_text::LineBuilder& l) { l.Decimal(INT_MIN, 12).Char(',').Decimal(INT_MAX); },
     " -2147483648,2147483647"},
    {"A decimal wider than the buffer", [](config_text::LineBuilder& l) { l.Decimal(42, kCapacity + 300); },
     std::string(kCapacity + 298, ' ') + "42"},
    {"Padding both ways",
     [](config_text::LineBuilder& l) {
       l.Padded("NO", 5, Align::kLeft)
           .Char('|')
           .Padded("ab", 4, Align::kRight, '0')
           .Padded("TOO LONG", 3, Align::kLeft);
     },
     "NO   |00abTOO LONG"},
    {"Padding wider than the buffer",
     [](config_text::LineBuilder& l) { l.Char('<').Padded("x", kCapacity + 400, Align::kLeft); },
     "<x" + std::string(kCapacity + 399, ' ')},
    {"A text longer than the buffer",
     [](config_text::LineBuilder& l) {
       l.Text("head ").Text(std::string(kCapacity + 200, 'a') + "\r\n" + std::string(100, 'b'));
     },
     "head " + std::string(kCapacity + 200, 'a') + "\r\n" + std::string(100, 'b')},
    {"Fields filling the buffer exactly and past it",
     [](config_text::LineBuilder& l) { l.Text(std::string(kCapacity - 1, 'n')).Char('\r').Char('x').Decimal(-5, 4); },
     std::string(kCapacity - 1, 'n') + "\rx  -5"},
    {"An empty line", [](config_text::LineBuilder&) {}, ""},
};

std::string Spaced(std::string text) {
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// A line built field by field is the fields joined, each CR and LF in it
// written as a space, and CR LF: however long its fields are, and the same
// line as AppendLine writes.
TEST(ConfigTextTest, LineBuilderWritesWhatAppendLineWritesForTheJoinedFields) {
  for (const BuiltLine& c : kBuiltLines) {
    std::string built = "<";
    {
      config_text::LineBuilder line(built);
      c.build(line);
      line.End();
    }
    EXPECT_EQ(built, "<" + Spaced(c.joined) + "\r\n") << c.name;
    std::string appended = "<";
    config_text::AppendLine(appended, c.joined);
    EXPECT_EQ(appended, built) << c.name;
  }
}

// One builder for many lines, with ended lines between them, writes each
// line as a builder of its own would, wherever its buffer fills: after a
// line, within one, or with the line end at the buffer's edge.
TEST(ConfigTextTest, LineBuilderKeepsTheOrderAndTextOfManyLines) {
  std::string expected = "<";
  std::string built = "<";
  {
    config_text::LineBuilder line(built);
    for (int round = 0; round < 3; ++round) {
      for (const BuiltLine& c : kBuiltLines) {
        c.build(line);
        line.End();
        expected += Spaced(c.joined) + "\r\n";
      }
      line.Ended("# ended\r\n\r\n");
      expected += "# ended\r\n\r\n";
    }
  }
  EXPECT_EQ(built, expected);

  for (size_t first = kCapacity - 3; first <= kCapacity + 1; ++first) {
    std::string lines;
    {
      config_text::LineBuilder line(lines);
      line.Text(std::string(first, 'f')).End();
      line.Text("a\rb").End();
      line.Flush();
      EXPECT_EQ(lines, std::string(first, 'f') + "\r\na b\r\n") << first;
      line.Decimal(3, 4).End();
    }
    EXPECT_EQ(lines, std::string(first, 'f') + "\r\na b\r\n   3\r\n") << first;
  }
}

}  // namespace
