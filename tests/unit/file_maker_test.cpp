// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/file_maker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "app/varnel_doc.h"
#include "config/config_file_records.h"
#include "config/config_headers.h"
#include "functions/function_def_file.h"
#include "new_document.h"
#include "platform/prompts.h"
#include "test_support.h"

namespace {

// 2011-07-04 12:00 UTC: the golden file's FILE_DATE is 07/04/2011.
constexpr const char* kFixedEpoch = "1309780800";

// Pins SOURCE_DATE_EPOCH while a test of this fixture runs, so the date stamped by an export comes
// out as 07/04/2011 and whole files can be compared byte for byte with the golden file. The
// variable belongs to the whole process, so TearDown puts back what was there before.
class FileMakerTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("SOURCE_DATE_EPOCH");
    // Copied before setenv runs: the pointer from getenv may no longer be valid once the variable
    // is changed.
    if (previous) m_previousEpoch = previous;
    m_hadEpoch = previous != nullptr;
    ::setenv("SOURCE_DATE_EPOCH", kFixedEpoch, 1);
  }
  void TearDown() override {
    if (m_hadEpoch) {
      ::setenv("SOURCE_DATE_EPOCH", m_previousEpoch.c_str(), 1);
    } else {
      ::unsetenv("SOURCE_DATE_EPOCH");
    }
  }

  static std::unique_ptr<CVarnelDoc> NewDocument() { return test_support::NewDocument(); }

  static std::string Golden() { return test_support::ReadFile(test_support::DataDir() + "/config/new_document.xpy"); }

 private:
  // Kept apart from the string because a variable set to an empty text differs from one that is
  // not set: the first is restored with setenv, the second removed with unsetenv.
  bool m_hadEpoch = false;
  std::string m_previousEpoch;
};

TEST_F(FileMakerTest, NewDocumentMatchesTheGoldenFile) {
  auto doc = NewDocument();
  const std::string dir = test_support::MakeTempDir();
  const std::string path = dir + "/export.xpy";
  EXPECT_EQ(doc->WriteConfigFile(path), 1);
  const std::string written = test_support::ReadFile(path);
  EXPECT_EQ(written, Golden());
  // The export stamps the date into the document itself, not just into the text it writes.
  EXPECT_EQ(doc->m_flashVersion.GetFileDate(), "07/04/2011");
  EXPECT_EQ(doc->BuildConfigText(), written);
}

TEST_F(FileMakerTest, EachPartHoldsItsOwnSectionAndThePartsJoinedAreTheWholeFile) {
  using namespace config_headers;
  // The one header each part holds.
  const std::pair<ConfigPart, std::string_view> kPartHeaders[] = {
      {ConfigPart::kHeader, kConfigDefinitionDataStart},
      {ConfigPart::kFlashVersion, kFlashVersion},
      {ConfigPart::kRouter, kRouter},
      {ConfigPart::kChassis, kChassisConnect},
      {ConfigPart::kButtonMap, kButtonMap},
      {ConfigPart::kMonitorSwitcher, kMonitorSwitcher},
      {ConfigPart::kMisc, kMisc},
      {ConfigPart::kDspPwm, kDspPwm},
      {ConfigPart::kTrailer, kEndConfigFile},
  };
  auto doc = NewDocument();
  const ConfigFileRecords records = doc->ConfigRecords();
  // The parts are appended one by one below, so the date is stamped first; the joined text has to
  // carry the golden file's 07/04/2011.
  CFileMaker::StampFileDate(records);
  std::string joined;
  for (const ConfigPart part : kConfigParts) {
    std::string text;
    CFileMaker::AppendPart(part, records, text);
    for (const auto& [other, header] : kPartHeaders) {
      // Checks both directions at once: a part must hold its own header and none of the other
      // eight.
      EXPECT_EQ(text.find(header) != std::string::npos, other == part) << header;
    }
    // The order of kConfigParts is tested too, since the parts are joined just as the loop meets
    // them.
    joined += text;
  }
  EXPECT_EQ(joined, Golden());
}

TEST_F(FileMakerTest, GoldenFileReadsBackToTheSameBytes) {
  // A document with every section changed reads the golden file back to
  // the new document's configuration.
  auto doc = NewDocument();
  // These changes are there to be undone. A section that the read skips would keep its value, and
  // the rebuilt text would then differ from the golden file.
  doc->m_flashVersion.SetSystemName("other");
  doc->m_misc.SetPassword("1234");
  doc->m_dspPwm.SetPwm(0, 1, "changed");
  doc->m_monitorSwitcher.SetController(1, 1, "WALL", "", 5, 1);
  doc->m_chassis[4].SetActive(1);
  doc->CurrentPanel().FindButton(150)->SetFunction(3);

  EXPECT_EQ(doc->ReadConfigText(Golden()), 1);
  EXPECT_EQ(doc->BuildConfigText(), Golden());
}

TEST_F(FileMakerTest, EveryChangedSectionSurvivesAnExportAndImport) {
  auto source = NewDocument();
  source->m_flashVersion.SetCustomerName("Big Corp");
  source->m_flashVersion.SetSystemName("Studio A");
  source->m_flashVersion.SetFileRevision("07");
  source->m_misc.SetPassword("4321");
  source->m_misc.SetSyslogServerId("LOGGER");
  source->m_misc.SetAudioPotLinked("Both");
  // A colon and a tab inside the value show whether the reader splits or trims at either of them.
  source->m_dspPwm.SetPwm(3, 0x1234, "LEDs:\tmine");
  source->m_monitorSwitcher.SetController(1, 1, "WALL1", "", 5000, 1);
  CMonitorSwitcherSection::Channel channel;
  channel.active = 1;
  channel.routes[CMonitorSwitcherSection::kPstAudio] = {"12", "140", "1", 0, 0, 0};
  for (int c = 0; c < CMonitorSwitcherSection::kChannelCount; ++c) source->m_monitorSwitcher.SetChannel(c, channel);
  source->m_chassis[10].SetActive(1);
  source->m_chassis[10].SetConnectMode(2);
  source->m_chassis[10].SetNetworkName("LAST");
  source->m_chassis[10].SetPort(-1);
  source->m_chassis[10].SetAutoFill(1);
  // A button holds an index into the function list, so the function with opcode 3 in group 6 is
  // looked up first.
  source->CurrentPanel().FindButton(150)->SetFunction(source->m_functions.FindFunction(3, 6));
  source->CurrentPanel().FindButton(100)->SetFunction(-1);

  const std::string text = source->BuildConfigText();
  auto target = NewDocument();
  EXPECT_EQ(target->ReadConfigText(text), 1);
  EXPECT_EQ(target->BuildConfigText(), text);
  // Equal text alone would miss a value that the export leaves out, since both documents would
  // still print alike. The saved bytes compare the documents themselves.
  EXPECT_EQ(target->SaveToBytes(), source->SaveToBytes());
}

// Puts `gap` inside a text field of every section that has one.
void FillTextFields(CVarnelDoc& doc, const std::string& gap) {
  doc.m_flashVersion.SetCustomerName("Big" + gap + "Corp");
  doc.m_flashVersion.SetSystemName("Studio" + gap);
  doc.m_misc.SetPassword(gap + "4321");
  doc.m_misc.SetSyslogServerId("LOG" + gap + "GER");
  doc.m_dspPwm.SetPwm(3, 7, "LEDs" + gap + "mine");
  doc.m_monitorSwitcher.SetController(1, 1, "WA" + gap + "LL", "127.0.0.1" + gap, 5000, 1);
  CMonitorSwitcherSection::Channel channel;
  channel.routes[CMonitorSwitcherSection::kPgmVideo] = {"1" + gap + "2", "14" + gap, gap + "1", 0, 0, 0};
  doc.m_monitorSwitcher.SetChannel(2, channel);
  doc.m_chassis[1].SetNetworkName("CHAS" + gap + "SIS");
  doc.m_chassis[1].SetIpAddress("127.0.0.2" + gap);
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves this function but not
  // the test that called it.
  ASSERT_TRUE(doc.m_functions.AddFunction("Two" + gap + "lines", 99, 99, "L", 0, 0));
  // The function just added is the last in the list. A button is pointed at it so that its name
  // reaches the exported text.
  doc.CurrentPanel().FindButton(150)->SetFunction(doc.m_functions.GetCount() - 1);
}

TEST_F(FileMakerTest, LineEndsInsideFieldsAreWrittenAsSpaces) {
  struct Case {
    const char* name;
    std::string gap;
  };
  const Case cases[] = {{"LineFeed", "\n"}, {"CarriageReturn", "\r"}, {"Both", "\r\n"}, {"Mixed", "\n\r\n\r"}};
  for (const Case& c : cases) {
    auto withBreaks = NewDocument();
    FillTextFields(*withBreaks, c.gap);
    auto withSpaces = NewDocument();
    // One space stands for one line end character, so "\r\n" must come out as two spaces and
    // "\n\r\n\r" as four.
    FillTextFields(*withSpaces, std::string(c.gap.size(), ' '));
    const std::string spaced = withSpaces->BuildConfigText();
    EXPECT_EQ(withBreaks->BuildConfigText(), spaced) << c.name;
    const std::string blank(c.gap.size(), ' ');
    // The comparison above would also pass if both documents dropped a field, so the fields are
    // looked for in the text as well.
    for (const std::string& field :
         {"Big" + blank + "Corp", "LOG" + blank + "GER", "LEDs" + blank + "mine", "WA" + blank + "LL",
          "1" + blank + "2", "CHAS" + blank + "SIS", "Two" + blank + "lines"})
      EXPECT_NE(spaced.find(field), std::string::npos) << c.name << ": " << field;
  }
}

TEST_F(FileMakerTest, EmptyPathWritesTheSendFile) {
  auto doc = NewDocument();
  doc->m_sendFilePath = test_support::MakeTempDir() + "/send.tmp";
  EXPECT_EQ(doc->WriteConfigFile(""), 1);
  EXPECT_EQ(test_support::ReadFile(doc->m_sendFilePath), Golden());
}

TEST_F(FileMakerTest, AFileThatCannotBeWrittenKeepsTheFileDate) {
  // Declared before the scope that refers to it, so that it is destroyed after that scope has
  // ended.
  CRecordingPrompts prompts;
  ScopedPrompts scope(prompts);
  auto doc = NewDocument();
  // Differs from the pinned date, so a stamp left behind by the failed export would show.
  doc->m_flashVersion.SetFileDate("01/01/2000");
  const std::string path = test_support::MakeTempDir() + "/missing/folder/export.xpy";
  EXPECT_EQ(doc->WriteConfigFile(path), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The fixed text, then the folder and the system's reason.
  EXPECT_EQ(prompts.messages[0], "File " + path + " could not be opened\ncannot open the folder " +
                                     path.substr(0, path.rfind('/')) + ": No such file or directory");
  EXPECT_EQ(doc->m_flashVersion.GetFileDate(), "01/01/2000");
}

TEST(FileMakerDateTest, FormatsMonthDayYear) {
  EXPECT_EQ(CFileMaker::FormatFileDate({2011, 7, 4}), "07/04/2011");
  EXPECT_EQ(CFileMaker::FormatFileDate({2024, 12, 31}), "12/31/2024");
  // Month and day are padded with zeros, but a year below 1000 is padded with a space to four
  // characters.
  EXPECT_EQ(CFileMaker::FormatFileDate({999, 1, 2}), "01/02/ 999");
}

}  // namespace
