// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/misc_section.h"

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/text_cursor.h"

namespace {

// The three label lines as the section writes them.
std::string LabelLines(const CMiscSection& section) {
  std::string text;
  section.Write(text);
  // Searches for the label with its exact spacing and the @, which drops all that Write puts
  // before it. If the label were absent, substr would get npos and throw, so the test would fail.
  return text.substr(text.find("PASSWORD_MAINT:   @"));
}

TEST(MiscSectionTest, DefaultsWriteNoPasswordAndEmptyFields) {
  CMiscSection section;
  EXPECT_EQ(LabelLines(section), "PASSWORD_MAINT:   @0\r\nSYSLOG_SERVER_ID: @\r\nAUDIO_POT_LINKED: @\r\n\r\n");
  EXPECT_EQ(section.GetPassword(), "");
}

TEST(MiscSectionTest, PasswordZeroStandsForNone) {
  CMiscSection section;
  section.SetPassword("1234");
  EXPECT_EQ(section.GetPassword(), "1234");
  section.SetPassword("");
  EXPECT_EQ(section.GetPassword(), "");
  // The first 22 characters are the whole password line: 15 for the label, 3 spaces, the @, the 0
  // and the line end.
  EXPECT_EQ(LabelLines(section).substr(0, 22), "PASSWORD_MAINT:   @0\r\n");
}

TEST(MiscSectionTest, AudioPotLinkingStoresTheKeywordOfAnExactDisplayText) {
  struct Case {
    std::string displayText, keywordWritten, shown;
  };
  const Case cases[] = {
      {"Ratio", "RATIO", "Ratio"},
      {"Vari-Level", "VARI", "Vari-Level"},
      {"Both", "BOTH", "Both"},
      {"vari-level", "", ""},
      {"VARI", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    CMiscSection section;
    // Starts from a known keyword, so a text that matches nothing has to clear the field; merely
    // ignoring it would leave "Both" behind.
    section.SetAudioPotLinked("Both");
    section.SetAudioPotLinked(c.displayText);
    EXPECT_EQ(section.GetAudioPotLinked(), c.shown) << c.displayText;
    // The line end belongs to the searched text. An empty keyword therefore needs the line end
    // right after the @, and a longer keyword cannot pass for a shorter one.
    EXPECT_NE(LabelLines(section).find("AUDIO_POT_LINKED: @" + c.keywordWritten + "\r\n"), std::string::npos)
        << c.displayText;
  }
}

// Blank lines and # lines do not count towards the three. The second PASSWORD_MAINT line is the
// fourth labelled line, so it stays unread and cannot replace 1234.
TEST(MiscSectionTest, ReadRemovesSpacesAndTabsAndTakesThreeLinesAtMost) {
  CMiscSection section;
  section.SetSyslogServerId("old");
  CTextCursor cursor(
      "\r\n#\r\n# comment\r\nPASSWORD_MAINT:   @ 12 34 \r\nSYSLOG_SERVER_ID: @OXA\tSYS LOG  \r\n"
      "AUDIO_POT_LINKED: @VARI\r\nPASSWORD_MAINT:   @9999\r\n");
  section.Read(cursor);
  EXPECT_EQ(section.GetPassword(), "1234");
  EXPECT_EQ(section.GetSyslogServerId(), "OXASYSLOG");
  EXPECT_EQ(section.GetAudioPotLinked(), "Vari-Level");
  EXPECT_EQ(cursor.Text().substr(cursor.Tell()), "PASSWORD_MAINT:   @9999\r\n");
}

TEST(MiscSectionTest, FieldsTheSectionLacksTakeTheirDefaultsAndUnknownKeywordsSurvive) {
  CMiscSection section;
  section.SetPassword("1234");
  section.SetSyslogServerId("old");
  // Only one label comes before the next section header. The header ends the reading, and the
  // values set above must not survive it.
  CTextCursor cursor("AUDIO_POT_LINKED: @SOME\n[DSP_PWM_DEFINITIONS_START]");
  section.Read(cursor);
  EXPECT_EQ(section.GetPassword(), "");
  EXPECT_EQ(section.GetSyslogServerId(), "");
  // Not a keyword: shown as no linking but written back as read.
  EXPECT_EQ(section.GetAudioPotLinked(), "");
  EXPECT_NE(LabelLines(section).find("AUDIO_POT_LINKED: @SOME\r\n"), std::string::npos);
  EXPECT_EQ(cursor.Text().substr(cursor.Tell()), "[DSP_PWM_DEFINITIONS_START]");
}

TEST(MiscSectionTest, WrittenSectionReadsBackAndSerializesInFieldOrder) {
  CMiscSection section;
  section.SetPassword("4321");
  section.SetSyslogServerId("LOGGER01");
  section.SetAudioPotLinked("Ratio");
  std::string text;
  section.Write(text);
  EXPECT_TRUE(text.starts_with("#\r\n[MISC_START]\r\n#\r\n# various single line"));
  // Read expects the text after the header line, so the cut is made 3 characters past the bracket,
  // beyond its line end.
  CTextCursor cursor(text.substr(text.find("]\r\n") + 3));
  CMiscSection back;
  back.Read(cursor);
  EXPECT_EQ(back, section);
  EXPECT_TRUE(cursor.AtEnd());

  CArchive out = CArchive::ForStoring();
  section.Serialize(out);
  // Each string is stored as a length byte and its characters, and the linking as its keyword, not
  // its display text. The literals are split because a hex escape would otherwise swallow the
  // digits that follow it.
  EXPECT_EQ(out.Bytes(), std::string("\x04"
                                     "4321"
                                     "\x08"
                                     "LOGGER01"
                                     "\x05"
                                     "RATIO"));
}

}  // namespace
