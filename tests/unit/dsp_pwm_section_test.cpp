// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/dsp_pwm_section.h"

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/text_cursor.h"

namespace {

// Checks the text form and the archive form of a table of nine values with comments. Small helpers
// cut the value lines out of the written text and fetch a value or comment by index. Many checks
// rely on the defaults of a new section: an entry that reading did not store must still hold its
// default. Where the cursor stands after Read matters too, as that is where the rest of the text
// begins.
std::string ValueLines(const CDspPwmSection& section) {
  std::string text;
  section.Write(text);
  // The header ends with this line, so the text behind it is the value lines alone.
  const std::string separator = "#___ ____ xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n";
  return text.substr(text.find(separator) + separator.size());
}

int32_t ValueOf(const CDspPwmSection& section, int index) {
  std::string comment;
  int32_t value = 0;
  // The expectation does not return, so a refused index is reported here and the function then
  // gives 0.
  EXPECT_TRUE(section.GetPwm(index, comment, value));
  return value;
}

std::string CommentOf(const CDspPwmSection& section, int index) {
  std::string comment;
  int32_t value = 0;
  EXPECT_TRUE(section.GetPwm(index, comment, value));
  return comment;
}

TEST(DspPwmSectionTest, DefaultsWriteSevenLinesAndReadBack) {
  CDspPwmSection section;
  // The index jumps from 0004 to 0007, since entries 5 and 6 are not written.
  EXPECT_EQ(ValueLines(section),
            "0000,004f,Button Back Light:\t\tRange = 0x0000 - 0x7FFF\r\n"
            "0001,0780,Button Dim:\t\t\tRange = 0x0000 - 0x7FFF\r\n"
            "0002,7fff,Button Bright:\t\t\tRange = 0x0000 - 0x7FFF\r\n"
            "0003,0640,LEDs:\t\t\t\tRange = 0x0000 - 0x7FFF\r\n"
            "0004,7fff,Small Displays (Original Style):\tRange = 0x0000 - 0x7FFF\r\n"
            "0007,000c,Small Displays Red (New Style):\tRange = 0x0000 - 0x0063\r\n"
            "0008,0063,Small Displays Green (New Style):\tRange = 0x0000 - 0x0063\r\n");
  EXPECT_EQ(CommentOf(section, 5), "undefined");

  std::string text;
  section.Write(text);
  EXPECT_TRUE(text.starts_with("#\r\n[DSP_PWM_DEFINITIONS_START]\r\n#\r\n# This section defines"));
  CDspPwmSection back;
  // Moves entry 0 off its default, so the equality below proves that Read stored it.
  back.SetPwm(0, 1, "changed");
  // Read starts behind the section's marker line, so the text is cut after the first closing
  // bracket and its line end.
  CTextCursor cursor(text.substr(text.find("]\r\n") + 3) + "\r\n\r\n[END_CONFIG_FILE]\r\n");
  back.Read(cursor);
  EXPECT_EQ(back, section);
  // The blank lines after the last value are consumed, and the cursor stops at the next marker.
  EXPECT_EQ(cursor.Text().substr(cursor.Tell()), "[END_CONFIG_FILE]\r\n");
}

TEST(DspPwmSectionTest, ReadsEntriesFiveAndSixButNeverWritesThem) {
  CDspPwmSection section;
  // Blanks around the commas are accepted, and the comment loses its leading one.
  CTextCursor cursor("0005,1234,five\n0006 , 00ff , six\n");
  section.Read(cursor);
  EXPECT_EQ(ValueOf(section, 5), 0x1234);
  EXPECT_EQ(CommentOf(section, 6), "six");
  EXPECT_EQ(ValueLines(section).find("0005"), std::string::npos);
  EXPECT_EQ(ValueLines(section), ValueLines(CDspPwmSection()));
}

TEST(DspPwmSectionTest, ReadTable) {
  struct Case {
    const char* name;
    std::string body;
    int index;
    int32_t value;
    std::string comment;
  };
  const std::string defaultComment0 = "Button Back Light:\t\tRange = 0x0000 - 0x7FFF";
  // Commas are taken out of a comment first and leading blanks after that: "  a, b,c  " becomes "
  // a bc  " and then "a bc  ", with the trailing blanks kept. A value takes four hex digits at
  // most, so in 12345 the 5 stands where a comma is due and the line stores nothing.
  const Case cases[] = {
      {"UpperCaseHex", "0001,ABCD,x\n", 1, 0xABCD, "x"},
      {"LowerCaseHex", "0001,abcd,x\n", 1, 0xABCD, "x"},
      {"CommasAndLeadingBlanksLeaveTheComment", "0002,0001,  a, b,c  \n", 2, 1, "a bc  "},
      {"LeadingBlanksAfterCommaRemoval", "0002,0001,, ,x\n", 2, 1, "x"},
      {"NothingAfterSecondCommaNotStoredNextLineRead", "0000,0111,\n0003,0222,led\n", 0, 0x004F, defaultComment0},
      {"NextLineAfterEmptyCommentStillRead", "0000,0111,\n0003,0222,led\n", 3, 0x0222, "led"},
      {"IndexNineStoresNothing", "0009,0111,nine\n", 0, 0x004F, defaultComment0},
      {"NotMentionedKeepsDefault", "0001,0002,dim\n", 7, 0x000C,
       "Small Displays Red (New Style):\tRange = 0x0000 - 0x0063"},
      {"CommentLinesBetweenValues", "#\n# x\n0000,0001,a\n  # note\n0008,0002,b\n", 8, 2, "b"},
      {"FourHexDigitsAtMost", "0001,12345,x\n", 1, 0x0780, "Button Dim:\t\t\tRange = 0x0000 - 0x7FFF"},
  };
  for (const Case& c : cases) {
    CDspPwmSection section;
    CTextCursor cursor(c.body);
    section.Read(cursor);
    EXPECT_EQ(ValueOf(section, c.index), c.value) << c.name;
    EXPECT_EQ(CommentOf(section, c.index), c.comment) << c.name;
  }
}

TEST(DspPwmSectionTest, TakesSevenLinesAtMost) {
  CDspPwmSection section;
  // The limit counts lines and not indexes: entry 8 is on the seventh line and is stored, while
  // entry 5 comes eighth and stays unread at the cursor.
  CTextCursor cursor(
      "0000,0001,a\n0001,0001,a\n0002,0001,a\n0003,0001,a\n0004,0001,a\n0007,0001,a\n0008,0001,a\n"
      "0005,0001,eighth\n");
  section.Read(cursor);
  EXPECT_EQ(ValueOf(section, 8), 1);
  EXPECT_EQ(ValueOf(section, 5), 0);
  EXPECT_EQ(cursor.Text().substr(cursor.Tell()), "0005,0001,eighth\n");
}

TEST(DspPwmSectionTest, ABadLineLeavesTheFrameAtTheLastStoredLine) {
  CDspPwmSection section;
  CTextCursor cursor("0000,0001,a\n0001,zz,b\n0002,0003,c\n[END_CONFIG_FILE]\n");
  section.Read(cursor);
  EXPECT_EQ(ValueOf(section, 0), 1);
  EXPECT_EQ(ValueOf(section, 2), 0x7FFF);  // after the bad line every attempt fails
  // The cursor stands at the start of the bad line, so the well-formed line behind it is left
  // unread as well.
  EXPECT_EQ(cursor.Text().substr(cursor.Tell()), "0001,zz,b\n0002,0003,c\n[END_CONFIG_FILE]\n");
}

TEST(DspPwmSectionTest, WideValuesAreWrittenWhole) {
  CDspPwmSection section;
  section.SetPwm(0, 0x12345, "wide");
  section.SetPwm(1, -1, "negative");
  const std::string lines = ValueLines(section);
  // Four digits are the least width and not the most: 0x12345 takes five, and -1 takes the eight
  // of its 32-bit pattern.
  EXPECT_TRUE(lines.starts_with("0000,12345,wide\r\n0001,ffffffff,negative\r\n"));
}

TEST(DspPwmSectionTest, IndexesOutsideTheNineEntriesAreRefused) {
  CDspPwmSection section;
  EXPECT_FALSE(section.SetPwm(9, 1, "x"));
  EXPECT_FALSE(section.SetPwm(-1, 1, "x"));
  // Set beforehand to show that a refused index leaves both outputs as they were.
  std::string comment = "kept";
  int32_t value = 7;
  EXPECT_FALSE(section.GetPwm(9, comment, value));
  EXPECT_EQ(comment, "kept");
  EXPECT_EQ(value, 7);
  EXPECT_EQ(section, CDspPwmSection());
}

TEST(DspPwmSectionTest, SerializesValueThenCommentForAllNineEntries) {
  CDspPwmSection section;
  section.SetPwm(5, 0x01020304, "five");
  CArchive out = CArchive::ForStoring();
  section.Serialize(out);
  const std::string_view bytes = out.Bytes();
  // A value is stored as 32 bits with the low byte first, so the default 0x004F becomes 4F 00 00
  // 00.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x4F\x00\x00\x00", 4));
  // The value 0x01020304 is followed by the length 4 and the text. The literal is split before
  // "five" because the hex escape would otherwise take the f as one more digit. Entry 5 is thus
  // kept in the archive although Write leaves it out.
  EXPECT_NE(bytes.find(std::string("\x04\x03\x02\x01\x04"
                                   "five",
                                   9)),
            std::string::npos);

  CDspPwmSection loaded;
  CArchive in = CArchive::ForLoading(bytes);
  loaded.Serialize(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded, section);
}

}  // namespace
