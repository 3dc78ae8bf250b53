// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_output.h"

#include <gtest/gtest.h>

namespace {
using cli_output::EscapeField;
using cli_output::JsonString;

// Checks the two text forms of the command line's output: tab-separated lines, whose fields are
// escaped so that a tab or line break in a name cannot split them, and JSON, where bytes that are
// not valid UTF-8 are escaped one by one. Tables of input and expected text drive the escaping
// checks; the array test then joins such strings into objects.
TEST(CliOutputTest, FieldsNeverBreakALine) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Studio A", "Studio A"},
      {"tab\there", "tab\\there"},
      {"two\nlines", "two\\nlines"},
      {"back\\slash", "back\\\\slash"},
      {"cr\r", "cr\\r"},
      {"\\t", "\\\\t"},  // an escaped-looking name stays readable back
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeField(c.in), c.out) << c.in;
  // The tab inside the first field becomes a backslash and a t, so the real tabs are the
  // separators alone. The empty last field still gets its separator.
  EXPECT_EQ(cli_output::TabLine({"a\tb", "1", ""}), "a\\tb\t1\t\n");
}

TEST(CliOutputTest, JsonStringsAreAlwaysValid) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"quote\" and \\", "\"quote\\\" and \\\\\""},
      {"tab\tnew\nline", "\"tab\\tnew\\nline\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x7f", "\"\\u0001\\u007f\""},
      {"Caf\xc3\xa9", "\"Caf\xc3\xa9\""},             // valid UTF-8 stays as it is
      {"Caf\xe9", "\"Caf\\u00e9\""},                  // a Latin-1 byte is escaped
      {"\xc3", "\"\\u00c3\""},                        // a cut sequence
      {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},  // a surrogate is not UTF-8
      {"\xc0\xaf", "\"\\u00c0\\u00af\""},             // an overlong form neither
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

TEST(CliOutputTest, JsonArrayOfObjects) {
  cli_output::JsonArray empty;
  EXPECT_EQ(empty.Text(), "[]\n");
  cli_output::JsonArray array;
  array.Add({{"name", JsonString("A")}, {"port", "5580"}});
  array.Add({{"name", JsonString("B")}, {"port", "1"}});
  // Values go in as given: a string needs JsonString first, while 5580 stays a bare number.
  EXPECT_EQ(array.Text(), "[\n  {\"name\": \"A\", \"port\": 5580},\n  {\"name\": \"B\", \"port\": 1}\n]\n");
}

}  // namespace
