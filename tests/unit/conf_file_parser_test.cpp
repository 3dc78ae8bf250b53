// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/conf_file_parser.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "platform/text_cursor.h"
#include "test_support.h"

namespace {

// A new document with the built-in function table and the default panels.
std::unique_ptr<CVarnelDoc> NewDocument() { return test_support::NewDocument(); }

// Sections count only after this line; the cases below put it first, last or leave it out to show
// that.
const std::string kMarker = "[CONFIG_DEFINITION_DATA_START]\n";
// The smallest section with a visible effect: once it is read, the target's name is probe. It has
// no end line, so a case can append more sections or end the text there.
const std::string kProbe = "[FLASH_VERSION_DATA_START]\nSYSTEM_NAME: @probe\n";

// Each text is read into a new document whose system name was set to a known word, so the name
// afterwards tells which section, if any, was read last.
TEST(ConfFileParserTest, MarkerRules) {
  struct Case {
    const char* name;
    std::string text;
    // Not a sign that something was read: an empty file gives 1 with the document unchanged, while
    // a text that reaches the end line or a section without the marker gives 0.
    int result;
    std::string systemName;  // "before" when nothing was read
  };
  const Case cases[] = {
      {"EmptyFile", "", 1, "before"},
      {"OnlyEnd", "[END_CONFIG_FILE]\n", 0, "before"},
      {"SectionsWithoutEnd", kMarker + kProbe, 1, "probe"},
      {"MarkerMissing", kProbe + "[END_CONFIG_FILE]\n", 0, "before"},
      {"SectionBeforeMarker", kProbe + kMarker + "[FLASH_VERSION_DATA_START]\nSYSTEM_NAME: @later\n", 0, "before"},
      {"RouterBeforeMarkerIsIgnored", "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n0000,0001\n" + kMarker + kProbe,
       1, "probe"},
      {"HeaderInOtherLetterCaseIsPassedOver",
       kMarker + "[flash_version_data_start]\nSYSTEM_NAME: @lower\n[END_CONFIG_FILE]\n", 1, "before"},
      {"ReadingStopsAtEnd", kMarker + kProbe + "[END_CONFIG_FILE]\n[FLASH_VERSION_DATA_START]\nSYSTEM_NAME: @after\n",
       1, "probe"},
      {"LaterSectionOverwritesEarlier", kMarker + kProbe + "[FLASH_VERSION_DATA_START]\nSYSTEM_NAME: @second\n", 1,
       "second"},
      {"EndsInsideHeader", kMarker + kProbe + "[END_CONF", 1, "probe"},
      {"EndsInsideComment", kMarker + kProbe + "# no line end", 1, "probe"},
      {"TextAfterMarkerAndCommentsBetweenSections",
       "# top\n\n[CONFIG_DEFINITION_DATA_START] trailing text\n   \n# between [MISC_START]\n\n" + kProbe, 1, "probe"},
      // A section reader starts right after its "]": text there is the
      // section's first line, and a line a label section cannot read ends it.
      {"TextAfterLabelSectionHeader", kMarker + "[FLASH_VERSION_DATA_START] trailing\nSYSTEM_NAME: @probe\n", 1,
       "<none selected>"},
  };
  for (const Case& c : cases) {
    auto doc = NewDocument();
    doc->m_flashVersion.SetSystemName("before");
    // Taken after the name is set, so that the comparison below sees changes made by reading
    // alone.
    const std::string bytesBefore = doc->SaveToBytes();
    EXPECT_EQ(doc->ReadConfigText(c.text), c.result) << c.name;
    EXPECT_EQ(doc->TargetName(), c.systemName) << c.name;
    if (c.systemName == "before") {
      // The name covers one field only; equal bytes show that a refused or passed-over text left
      // nothing behind in the rest of the stored document either.
      EXPECT_EQ(doc->SaveToBytes(), bytesBefore) << c.name;
    }
  }
}

// One text with a section of each kind is read twice, with LF and with CR LF line ends, and both
// documents must store the same bytes.
TEST(ConfFileParserTest, LineFeedOnlyReadsLikeCarriageReturnLineFeed) {
  const std::string text =
      kMarker +
      "[FLASH_VERSION_DATA_START]\n#\nCUSTOMER_NAME: @Big Corp  \nSYSTEM_NAME:   @Studio A\n\n"
      "[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]\n# c\nYES  ,IP        ,CHASSIS 1           ,127.0.0.5           ,5580 "
      "     ,XX\n"
      "[BUTTON_MAP_DEFINITIONS_START]\n# c\n 100,   1,   3, Program 04\n   5,  -1,  -1, UNASSIGNED\n"
      "#\n[MONITOR_SWITCHER_DEFINTIONS_START]\n"
      "CONTROLLER,YES  ,NMS       ,WALL1               ,                    ,5000      ,X\n\n#\n" +
      [] {
        std::string channels;
        // Makes the eight lines CHANNEL01 to CHANNEL08, alike but for the number.
        for (int n = 1; n <= 8; ++n)
          channels +=
              "CHANNEL0" + std::to_string(n) + " ,YES  ,1   ,2   ,3   ,    ,    ,    ,    ,    ,    ,    ,    ,    \n";
        return channels;
      }() +
      "#\n[MISC_START]\nPASSWORD_MAINT:   @1234\nSYSLOG_SERVER_ID: @LOG 1\nAUDIO_POT_LINKED: @BOTH\n\n"
      "#\n[DSP_PWM_DEFINITIONS_START]\n0000,0123,Back light\n0008,0042,Green\n\n\n[END_CONFIG_FILE]\n\n";
  std::string crlf;
  // Puts a CR before each LF and leaves the other characters alone, so the two texts differ in
  // their line ends only.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  auto lf = NewDocument();
  auto dos = NewDocument();
  EXPECT_EQ(lf->ReadConfigText(text), 1);
  EXPECT_EQ(dos->ReadConfigText(crlf), 1);
  EXPECT_EQ(lf->SaveToBytes(), dos->SaveToBytes());
  // Equal results would also come from two readings that both took in nothing; this rules that
  // out.
  EXPECT_NE(lf->SaveToBytes(), NewDocument()->SaveToBytes());
  // Spot checks that every section was read.
  EXPECT_EQ(dos->m_flashVersion.GetCustomerName(), "Big Corp  ");
  EXPECT_EQ(dos->m_chassis[1].GetNetworkName(), "CHASSIS 1");
  // The line for button 100 gives 1 and then 3, and the lookup takes them the other way round. The
  // name at the end of the line plays no part in this check.
  EXPECT_EQ(dos->CurrentPanel().FindButton(100)->GetFunction(), dos->m_functions.FindFunction(3, 1));
  EXPECT_EQ(dos->m_monitorSwitcher.GetControllerActive(), 1);
  // The file has a space in "LOG 1" that the stored ID does not keep, unlike the customer name
  // above, which keeps even its trailing spaces.
  EXPECT_EQ(dos->m_misc.GetSyslogServerId(), "LOG1");
  std::string comment;
  int32_t value = 0;
  dos->m_dspPwm.GetPwm(8, comment, value);
  // The file's 0042 is hexadecimal, so the value is 66 and not 42.
  EXPECT_EQ(value, 0x42);
}

// The path is both input and output: passed in empty, it comes back holding the receive file's
// path, which tells the caller what was read.
TEST(ConfFileParserTest, ReadConfigFileUsesTheReceiveFileForAnEmptyPath) {
  const std::string dir = test_support::MakeTempDir();
  auto doc = NewDocument();
  doc->m_receiveFilePath = dir + "/received.tmp";
  test_support::WriteFile(doc->m_receiveFilePath, kMarker + kProbe);
  std::string path;
  EXPECT_EQ(doc->ReadConfigFile(path), 1);
  EXPECT_EQ(path, doc->m_receiveFilePath);
  EXPECT_EQ(doc->TargetName(), "probe");
}

TEST(ConfFileParserTest, AFileThatCannotBeOpenedChangesNothing) {
  CRecordingPrompts prompts;
  // Has to be in place before the file is read, since the message is raised during that call.
  ScopedPrompts scope(prompts);
  auto doc = NewDocument();
  const std::string before = doc->SaveToBytes();
  std::string path = test_support::MakeTempDir() + "/missing.xpy";
  EXPECT_EQ(doc->ReadConfigFile(path), 0);
  // Stops the test here if there is no message, as the next check indexes the first one.
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The fixed text, then the file and the system's reason.
  EXPECT_EQ(prompts.messages[0],
            "File " + path + " cannot be opened for parsing from target\n" + path + ": No such file or directory");
  EXPECT_EQ(doc->SaveToBytes(), before);
}

}  // namespace
