// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/flash_version_section.h"

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/text_cursor.h"

namespace {

// The order of the members matters, because FieldsOf and the expected values of the cases fill
// them by position.
struct Fields {
  std::string fileFormat, customerName, systemName, fileDate, fileRevision;
};

Fields FieldsOf(const CFlashVersionSection& s) {
  return {s.GetFileFormat(), s.GetCustomerName(), s.GetSystemName(), s.GetFileDate(), s.GetFileRevision()};
}

// What a read leaves in the section when it takes no label line, as the unknown label and
// comment-only cases expect.
const Fields kDefaults = {"00.01", "<not specified>", "<none selected>", "", "01"};

struct ReadCase {
  const char* name;
  std::string body;  // what follows the header line
  Fields expected;
  // A read stops in front of the line that ends the section and does not consume it, though blank
  // lines before it are passed. In the first case the rest begins exactly at [MISC_START].
  std::string restAfterRead;  // what the frame is left to pass over
};

class FlashVersionReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(FlashVersionReadTest, ReadsLabelLines) {
  const ReadCase& c = GetParam();
  CFlashVersionSection section;
  // Non-default values first: a read starts from the defaults.
  section.SetFileFormat("x");
  section.SetCustomerName("x");
  section.SetSystemName("x");
  section.SetFileDate("x");
  section.SetFileRevision("x");
  CTextCursor cursor(c.body);
  section.Read(cursor);
  const Fields got = FieldsOf(section);
  EXPECT_EQ(got.fileFormat, c.expected.fileFormat);
  EXPECT_EQ(got.customerName, c.expected.customerName);
  EXPECT_EQ(got.systemName, c.expected.systemName);
  EXPECT_EQ(got.fileDate, c.expected.fileDate);
  EXPECT_EQ(got.fileRevision, c.expected.fileRevision);
  EXPECT_EQ(cursor.Text().substr(cursor.Tell()), c.restAfterRead);
}

// A value is the text after the @ sign. Tabs are dropped from it but spaces stay, so "@Big\tCorp
// Ltd  " gives "BigCorp  Ltd  ". A label with no @ clears its field, which is why a bare
// FILE_REVISION turns the default 01 into an empty text. At most five label lines are taken,
// repeats included: with six SYSTEM_NAME lines the fifth wins and the sixth is left for the
// caller.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlashVersionReadTest,
    testing::Values(
        ReadCase{"OnlySystemNameOthersDefault",
                 "\r\n#\r\n# comment\r\n#\r\nSYSTEM_NAME:   @Studio A\r\n\r\n[MISC_START]",
                 {"00.01", "<not specified>", "Studio A", "", "01"},
                 "[MISC_START]"},
        ReadCase{"AllFiveInnerAndTrailingSpacesKeptTabsRemoved",
                 "\nFILE_FORMAT: @00.02\nCUSTOMER_NAME:\t@Big\tCorp  Ltd  \nSYSTEM_NAME:@S1\n"
                 "FILE_DATE:     @01/02/2003\nFILE_REVISION: @07\n",
                 {"00.02", "BigCorp  Ltd  ", "S1", "01/02/2003", "07"},
                 ""},
        ReadCase{"NoAtSignOrNothingAfterItGivesEmpty",
                 "CUSTOMER_NAME:\nSYSTEM_NAME: @\nFILE_REVISION\n",
                 {"00.01", "", "", "", ""},
                 ""},
        ReadCase{"LowerCaseLabelEndsTheSection",
                 "FILE_FORMAT: @9\n#c\nsystem_name: @lower\nSYSTEM_NAME: @upper\n",
                 {"9", "<not specified>", "<none selected>", "", "01"},
                 "system_name: @lower\nSYSTEM_NAME: @upper\n"},
        ReadCase{"UnknownLabelEndsTheSection", "PASSWORD_MAINT: @1234\nSYSTEM_NAME: @s\n", kDefaults,
                 "PASSWORD_MAINT: @1234\nSYSTEM_NAME: @s\n"},
        ReadCase{
            "SixthLabelLineIsPassedOver",
            "SYSTEM_NAME: @1\nSYSTEM_NAME: @2\nSYSTEM_NAME: @3\nSYSTEM_NAME: @4\nSYSTEM_NAME: @5\nSYSTEM_NAME: @6\n",
            {"00.01", "<not specified>", "5", "", "01"},
            "SYSTEM_NAME: @6\n"},
        ReadCase{"EndsRightAfterTheCommentLines", "\r\n#\r\n#\r\n", kDefaults, ""},
        ReadCase{"ValueMayHoldHashAndBrackets",
                 "SYSTEM_NAME: @Velkor #1 [x]\n[MISC_START]",
                 {"00.01", "<not specified>", "Velkor #1 [x]", "", "01"},
                 "[MISC_START]"},
        ReadCase{"LongValueKeptWhole",
                 "CUSTOMER_NAME: @" + std::string(300, 'c') + "\n",
                 {"00.01", std::string(300, 'c'), "<none selected>", "", "01"},
                 ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(FlashVersionSectionTest, WritesLabelLinesAfterTheFixedBlockAndReadsThemBack) {
  CFlashVersionSection section;
  section.SetCustomerName("Big Corp");
  section.SetSystemName("Studio A");
  section.SetFileDate("07/04/2011");
  std::string text;
  section.Write(text);
  // FILE_FORMAT and FILE_REVISION were not set above, so their defaults are expected here. Labels
  // are padded so that each @ stands in the sixteenth column.
  const std::string tail =
      "#\r\n#\r\nFILE_FORMAT:   @00.01\r\nCUSTOMER_NAME: @Big Corp\r\nSYSTEM_NAME:   @Studio A\r\n"
      "FILE_DATE:     @07/04/2011\r\nFILE_REVISION: @01\r\n\r\n";
  // Must hold before the substr below: with a shorter text the unsigned subtraction would wrap
  // round and substr would throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_TRUE(text.starts_with("#\r\n[FLASH_VERSION_DATA_START]\r\n#\r\n# The following fields are required.\r\n"));
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

  // Read expects the cursor behind the header line, so the text is cut after the first "]" and its
  // two line end characters.
  CTextCursor cursor(text.substr(text.find("]\r\n") + 3));
  CFlashVersionSection back;
  back.Read(cursor);
  EXPECT_EQ(back, section);
}

TEST(FlashVersionSectionTest, SerializesTheFiveStringsInFieldOrder) {
  CFlashVersionSection section;
  // Five different letters, so that two fields stored in the wrong order would show in the bytes.
  section.SetFileFormat("F");
  section.SetCustomerName("C");
  section.SetSystemName("S");
  section.SetFileDate("D");
  section.SetFileRevision("R");
  CArchive out = CArchive::ForStoring();
  section.Serialize(out);
  // A string is stored as a length byte and then its characters, so five strings of one letter
  // take 10 bytes. The literal is split after \x01 because letters such as F, C and D are hex
  // digits and would otherwise be read as part of the escape.
  EXPECT_EQ(out.Bytes(), std::string("\x01"
                                     "F"
                                     "\x01"
                                     "C"
                                     "\x01"
                                     "S"
                                     "\x01"
                                     "D"
                                     "\x01"
                                     "R",
                                     10));

  CFlashVersionSection loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(loaded, section);
}

}  // namespace
