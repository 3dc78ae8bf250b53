// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_scan.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace config_scan;

// Every number reader of the target configuration file takes the whole
// 32-bit range exactly and saturates only beyond it.
TEST(ConfigScanTest, DecimalNumbersAtTheEndsOfTheRange) {
  struct Case {
    std::string text;
    // No value means that no digit was found, which differs from a number that is 0.
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-2147483647", -2147483647},
      {"2147483648", INT32_MAX},
      {"-2147483649", INT32_MIN},
      {"99999999999999999999", INT32_MAX},
      {"-99999999999999999999", INT32_MIN},
      {" +12x", 12},
      {"-", std::nullopt},
      {"x1", std::nullopt},
  };
  // Both readers must agree: one takes a string, the other a cursor. A leading space and plus sign
  // are accepted and reading stops at the first other character, so " +12x" gives 12.
  for (const Case& c : cases) {
    EXPECT_EQ(config_scan::LeadingNumber(c.text), c.expected) << c.text;
    CTextCursor cursor(c.text);
    EXPECT_EQ(config_scan::ReadDecimal(cursor), c.expected) << c.text;
  }
}

// Eight digits fill the bit pattern, so 80000000 is INT_MIN and ffffffff is -1. A larger number
// such as 100000000 stops at ffffffff and so also gives -1.
TEST(ConfigScanTest, HexNumbersFillThe32Bits) {
  struct Case {
    std::string text;
    int32_t expected;
  };
  const Case cases[] = {
      {"7fffffff", INT32_MAX},  {"80000000", INT32_MIN}, {"ffffffff", -1},
      {"-80000000", INT32_MIN}, {"100000000", -1},       {"0x10", 16},
  };
  for (const Case& c : cases) {
    CTextCursor cursor(c.text);
    EXPECT_EQ(config_scan::ReadHex(cursor), c.expected) << c.text;
  }
}

TEST(ConfigScanTest, NextHeaderScansBetweenSections) {
  // The first header may stand in the middle of a line. The one after the # is part of a comment
  // and is skipped, and the last has no closing bracket before the text ends.
  CTextCursor cursor("data [ONE] text # comment [NOT]\n#\n[TWO]x\n[THREE\n");
  std::string text;
  EXPECT_EQ(NextHeader(cursor, text), HeaderScan::kHeaderFound);
  EXPECT_EQ(text, "[ONE]");
  EXPECT_EQ(NextHeader(cursor, text), HeaderScan::kHeaderFound);
  EXPECT_EQ(text, "[TWO]");
  EXPECT_EQ(NextHeader(cursor, text), HeaderScan::kEndedInsideHeader);

  struct Case {
    std::string text;
    HeaderScan result;
  };
  constexpr HeaderScan kNone = HeaderScan::kNoMoreHeaders;
  constexpr HeaderScan kInside = HeaderScan::kEndedInsideHeader;
  // A comment cut off by the end of the text gives the same result as a cut header; with its line
  // end, "#\n" gives the ordinary end.
  const Case ends[] = {{"", kNone},    {"plain text\n", kNone}, {"#", kInside}, {"# comment", kInside},
                       {"#\n", kNone}, {"[", kInside}};
  for (const Case& c : ends) {
    CTextCursor end(c.text);
    // Shows that the scan clears the caller's text and does not leave an old header in it.
    text = "stale";
    EXPECT_EQ(NextHeader(end, text), c.result) << c.text;
    // The lone "[" is left out: what the text holds after a cut header is not checked here.
    if (c.result == kNone || c.text.starts_with("#")) {
      EXPECT_EQ(text, "") << c.text;
    }
  }
}

TEST(ConfigScanTest, FieldOperations) {
  // The CR before the LF belongs to the line end and is dropped, while the tab and spaces around c
  // stay in the field; trimming is a separate step.
  CTextCursor cursor("a b,\tc \r\nlast");
  std::string_view field;
  EXPECT_EQ(ReadField(cursor, field), FieldEnd::kComma);
  EXPECT_EQ(field, "a b");
  EXPECT_EQ(ReadField(cursor, field), FieldEnd::kLineEnd);
  EXPECT_EQ(field, "\tc ");
  EXPECT_EQ(ReadField(cursor, field), FieldEnd::kTextEnd);
  EXPECT_EQ(field, "last");

  CTextCursor lines("rest of line\nnext");
  EXPECT_EQ(SkipLine(lines), LineSkip::kSkipped);
  EXPECT_EQ(lines.Text().substr(lines.Tell()), "next");
  // The last line has no line end, so skipping it reports the end of the text.
  EXPECT_EQ(SkipLine(lines), LineSkip::kTextEnded);

  const std::string padded = std::string(17, ' ') + "x y" + std::string(9, ' ');
  const std::pair<std::string, std::string> trims[] = {{"  a b  ", "a b"},
                                                       {"\t a \t", "\t a \t"},
                                                       {"    ", ""},
                                                       {"", ""},
                                                       {" x", "x"},
                                                       {padded, "x y"},
                                                       {std::string(16, ' '), ""},
                                                       {std::string(8, ' ') + "\t" + std::string(8, ' '), "\t"},
                                                       {"12345678" + std::string(8, ' '), "12345678"}};
  // Only spaces are trimmed. A tab stops the trimming from either side, so it survives even
  // between two runs of eight spaces.
  for (const auto& [in, out] : trims) EXPECT_EQ(TrimSpaces(in), out) << "[" << in << "]";

  const std::pair<std::string, bool> numbers[] = {{"", true},    {"-", true},   {"0123", true}, {"-5", true},
                                                  {"1-2", true}, {"+5", false}, {"1 2", false}, {"x", false}};
  // Looks only for characters other than digits and minus, so an empty text, "-" and "1-2" pass. A
  // true result therefore does not promise that LeadingNumber finds a value, and "+5" fails here
  // although LeadingNumber takes a plus sign.
  for (const auto& [text, numeric] : numbers) EXPECT_EQ(IsNumeric(text), numeric) << text;
}

}  // namespace
