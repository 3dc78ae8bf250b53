// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "new_document.h"

namespace {

// Compares pairs of documents and checks the differences as the text a user would read. Most tests
// start from equal new documents, edit one side and expect exactly the lines for that edit, so a
// missing line fails as much as an extra one. The others cover what must stay out of the result:
// passwords, the file date unless it is asked for, and function indexes that differ while the
// functions they name are the same.
std::vector<std::string> Texts(const std::vector<ConfigDifference>& differences) {
  std::vector<std::string> texts;
  for (const auto& d : differences) texts.push_back(d.Text());
  return texts;
}

struct EditCase {
  const char* what;
  std::function<void(CVarnelDoc&)> edit;
  // The complete result in order; an empty list means the edit must not count as a difference.
  std::vector<std::string> expected;
};

// One edit per section and kind of field; each must give exactly its own
// difference, in the panel's terms.
TEST(ConfigCompareTest, EachEditGivesItsDifference) {
  const std::vector<EditCase> cases = {
      {"button function",
       [](CVarnelDoc& d) { d.AssignButtonFunction(100, 6, 3, ""); },
       {"button 100: Preview 01 (group 0, opcode 0) -> Transition Take (group 6, opcode 3)"}},
      {"button unassigned",
       [](CVarnelDoc& d) { d.CurrentPanel().FindButton(157)->SetFunction(-1); },
       {"button 157: Transition Backup (group 6, opcode 0) -> UNASSIGNED"}},
      {"chassis address",
       [](CVarnelDoc& d) { d.m_chassis[3].SetIpAddress("10.1.2.3"); },
       {"chassis 3 IP ADDRESS: 0.0.0.0 -> 10.1.2.3"}},
      {"chassis flags and mode",
       [](CVarnelDoc& d) {
         // Index 10 is shown as chassis 10, whereas monitor channels are shown one higher than
         // their index.
         d.m_chassis[10].SetActive(1);
         d.m_chassis[10].SetConnectMode(CChassisConnection::kConnectModeIp);
         d.m_chassis[10].SetAutoFill(1);
       },
       {"chassis 10 ACTIVE: NO -> YES", "chassis 10 CONNECT MODE: NMS -> IP", "chassis 10 AUTO-FILL:  -> X"}},
      {"pwm value",
       [](CVarnelDoc& d) {
         std::string comment;
         int32_t value = 0;
         // Fetches the present comment so that it can be written back unchanged; only the value,
         // 1600 before, then differs.
         d.m_dspPwm.GetPwm(3, comment, value);
         d.m_dspPwm.SetPwm(3, 400, comment);
       },
       {"DSP PWM 3 (LEDs): 1600 -> 400"}},
      {"monitor channel",
       [](CVarnelDoc& d) {
         CMonitorSwitcherSection::Channel channel;
         // A channel is written back as a whole, so it is read first; fields left out of the edit
         // would otherwise change too and add lines to the result.
         d.m_monitorSwitcher.GetChannel(3, channel);
         channel.active = 1;
         channel.routes[CMonitorSwitcherSection::kPstAudio].inText = "12";
         d.m_monitorSwitcher.SetChannel(3, channel);
       },
       {"monitor channel 4 ACTIVE: NO -> YES", "monitor channel 4 PST AUDIO IN:  -> 12"}},
      {"monitor controller",
       [](CVarnelDoc& d) {
         d.m_monitorSwitcher.SetController(1, CMonitorSwitcherSection::kConnectModeNms, "WALL", "0.0.0.0", 0, 0);
       },
       {"monitor controller ACTIVE: NO -> YES", "monitor controller CONNECT MODE: IP -> NMS",
        "monitor controller NETWORK NAME:  -> WALL"}},
      {"misc password is never shown",
       [](CVarnelDoc& d) { d.m_misc.SetPassword("4711"); },
       {"misc PASSWORD_MAINT: changed"}},
      {"misc syslog", [](CVarnelDoc& d) { d.m_misc.SetSyslogServerId("LOG02"); }, {"misc SYSLOG_SERVER_ID:  -> LOG02"}},
      {"system information",
       [](CVarnelDoc& d) {
         // Set in the opposite order to the expected lines: the result follows the order of the
         // comparison, not that of the edits.
         d.m_flashVersion.SetSystemName("Studio A");
         d.m_flashVersion.SetCustomerName("Channel 9");
       },
       {"flash version CUSTOMER_NAME: <not specified> -> Channel 9",
        "flash version SYSTEM_NAME: <none selected> -> Studio A"}},
      {"file date alone is no difference", [](CVarnelDoc& d) { d.m_flashVersion.SetFileDate("01/02/2027"); }, {}},
      {"target address is not on the panel", [](CVarnelDoc& d) { d.m_targetAddress = "127.0.0.9"; }, {}},
  };
  const auto base = test_support::NewDocument();
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case edits its own copy, so no edit carries over into the next case and the base stays
    // as it was.
    auto edited = std::make_unique<CVarnelDoc>(*base);
    c.edit(*edited);
    EXPECT_EQ(Texts(CompareConfigurations(*base, *edited)), c.expected);
    // A document compared with itself must give nothing, even after the edit.
    EXPECT_TRUE(CompareConfigurations(*edited, *edited).empty());
  }
}

// The change has to be reported, but neither the old nor the new password may appear in a text of
// the difference, including the from and to values that a caller could print on its own.
TEST(ConfigCompareTest, PasswordsStayOutOfEveryField) {
  auto a = test_support::NewDocument();
  auto b = test_support::NewDocument();
  a->m_misc.SetPassword("1234");
  b->m_misc.SetPassword("9876");
  const auto differences = CompareConfigurations(*a, *b);
  // Exactly one entry is required before it is taken by index.
  ASSERT_EQ(differences.size(), 1u);
  const ConfigDifference& d = differences[0];
  EXPECT_TRUE(d.secret);
  for (const std::string& text : {d.from, d.to, d.Text(), d.item, d.field}) {
    EXPECT_EQ(text.find("1234"), std::string::npos) << text;
    EXPECT_EQ(text.find("9876"), std::string::npos) << text;
  }
}

TEST(ConfigCompareTest, FileDateCountsOnlyWhenAskedFor) {
  auto a = test_support::NewDocument();
  auto b = test_support::NewDocument();
  a->m_flashVersion.SetFileDate("07/04/2011");
  b->m_flashVersion.SetFileDate("12/18/2026");
  EXPECT_TRUE(CompareConfigurations(*a, *b).empty());
  // The option turns on the one field that the same two documents were just found equal without.
  EXPECT_EQ(Texts(CompareConfigurations(*a, *b, CompareOptions{true})),
            std::vector<std::string>{"flash version FILE_DATE: 07/04/2011 -> 12/18/2026"});
}

// The same panel configured through a function table in the opposite order:
// every button holds another index, yet names the same function.
TEST(ConfigCompareTest, ReorderedFunctionTablesCompareEqual) {
  auto a = test_support::NewDocument();
  auto b = test_support::NewDocument();
  // Copied before the table is cleared, as both the refilling and the index arithmetic below need
  // the old order.
  const CFunctionList original = b->m_functions;
  b->m_functions.Reset(false);
  for (int i = original.GetCount() - 1; i >= 0; --i) {
    b->m_functions.AddFunction(original.GetName(i), original.GetOpcode(i), original.GetGroupNumber(i),
                               original.GetLabel(i), original.GetTextColour(i), original.GetButtonColour(i));
  }
  int moved = 0;
  for (const CPanelButton* button : b->CurrentPanel().ButtonsInNumberOrder()) {
    const int32_t function = button->GetFunction();
    // A negative index marks an unassigned button; there is nothing to translate.
    if (function < 0) continue;
    // Position in the reversed table: with 10 functions, index 2 becomes 10 - 1 - 2 = 7.
    const int32_t reordered = original.GetCount() - 1 - function;
    // With an odd number of functions the middle one keeps its index, so such a button does not
    // count as moved.
    if (reordered != function) ++moved;
    b->CurrentPanel().FindButton(button->GetNumber())->SetFunction(reordered);
  }
  // Makes the next check mean something: if few indexes had changed, a comparison by plain index
  // could pass as well.
  ASSERT_GT(moved, 50);
  EXPECT_TRUE(CompareConfigurations(*a, *b).empty());

  // A real change still shows, named by function.
  b->AssignButtonFunction(100, 6, 3, "");
  EXPECT_EQ(
      Texts(CompareConfigurations(*a, *b)),
      std::vector<std::string>{"button 100: Preview 01 (group 0, opcode 0) -> Transition Take (group 6, opcode 3)"});
}

}  // namespace
