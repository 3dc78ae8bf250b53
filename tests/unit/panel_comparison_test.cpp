// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/varnel_doc.h"
#include "new_document.h"
#include "platform/prompts.h"

namespace {

std::vector<std::string> Texts(const std::vector<ConfigDifference>& differences) {
  std::vector<std::string> texts;
  for (const auto& d : differences) texts.push_back(d.Text());
  return texts;
}

constexpr const char* kEmptyConfiguration = "[CONFIG_DEFINITION_DATA_START]\r\n[END_CONFIG_FILE]\r\n";

struct ReadCase {
  const char* what;
  std::function<void(CVarnelDoc&)> editPanel;  // what the panel was sent
  std::function<void(CVarnelDoc&)> editOpen;   // then the open document
  std::vector<std::string> expected;           // "from" is the open document's value
};

// The panel's file, read into a document of its own, set against the open
// document: a round trip compares equal, and every difference reads from the
// document to the panel.
TEST(PanelComparisonTest, ThePanelsFileSetAgainstTheOpenDocument) {
  const auto nothing = [](CVarnelDoc&) {};
  const std::vector<ReadCase> cases = {
      {"the file the document exports", nothing, nothing, {}},
      {"a button changed since",
       nothing,
       [](CVarnelDoc& d) { d.AssignButtonFunction(100, 6, 3, ""); },
       {"button 100: Transition Take (group 6, opcode 3) -> Preview 01 (group 0, opcode 0)"}},
      {"the panel holds another customer",
       [](CVarnelDoc& d) { d.m_flashVersion.SetCustomerName("Channel 9"); },
       nothing,
       {"flash version CUSTOMER_NAME: <not specified> -> Channel 9"}},
      {"another password on the panel",
       [](CVarnelDoc& d) { d.m_misc.SetPassword("4711"); },
       nothing,
       {"misc PASSWORD_MAINT: changed"}},
      {"the file date of the export is not a difference",
       [](CVarnelDoc& d) { d.m_flashVersion.SetFileDate("01/02/2027"); },
       nothing,
       {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto open = test_support::NewDocument();
    auto sent = std::make_unique<CVarnelDoc>(*open);
    c.editPanel(*sent);
    c.editOpen(*open);
    CPanelComparison comparison(*open);
    ASSERT_TRUE(comparison.Read(sent->BuildConfigText()));
    EXPECT_EQ(Texts(comparison.Differences(*open)), c.expected);
  }
}

// A panel whose file leaves sections out holds their defaults, whatever the
// open document says; the open document is never read into.
TEST(PanelComparisonTest, SectionsThePanelLeavesOutAreItsDefaults) {
  auto open = test_support::NewDocument();
  open->m_misc.SetSyslogServerId("LOG02");
  open->m_chassis[3].SetIpAddress("127.0.0.3");
  const std::string before = open->SaveToBytes();
  CPanelComparison comparison(*open);
  ASSERT_TRUE(comparison.Read(kEmptyConfiguration));
  EXPECT_EQ(
      Texts(comparison.Differences(*open)),
      (std::vector<std::string>{"chassis 3 IP ADDRESS: 127.0.0.3 -> 0.0.0.0", "misc SYSLOG_SERVER_ID: LOG02 -> "}));
  EXPECT_EQ(open->SaveToBytes(), before);
  EXPECT_FALSE(open->IsModified());
}

// What a panel answers must be a configuration: an empty answer or any
// other text is not taken for a panel that holds every default.
TEST(PanelComparisonTest, AnAnswerThatIsNoConfigurationIsSaidSo) {
  const std::vector<std::string> answers = {
      "", "this is no configuration\r\n",
      "[MISC_START]\r\nPASSWORD_MAINT = 1\r\n[END_CONFIG_FILE]\r\n",  // a section before the marker
      "# [CONFIG_DEFINITION_DATA_START]\r\n[END_CONFIG_FILE]\r\n",    // the marker only in a comment
  };
  auto open = test_support::NewDocument();
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    CRecordingPrompts prompts;
    ScopedPrompts scope(prompts);
    CPanelComparison comparison(*open);
    EXPECT_FALSE(comparison.Read(answer));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{CPanelComparison::kNotReadable});
  }
}

}  // namespace
