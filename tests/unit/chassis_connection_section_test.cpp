// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/chassis_connection_section.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/varnel_doc.h"

namespace {

// The line of a default slot. The fields are padded on the right to 5, 10, 20, 20 and 10
// characters, and the last holds two flag characters, both blank here.
const std::string kConstructionLine = "NO   ,NMS       ,                    ,0.0.0.0             ,0         ,  ";

// Reads a chassis section body (after its header line) through the frame.
int ReadSection(CVarnelDoc& doc, const std::string& body) {
  return doc.ReadConfigText("[CONFIG_DEFINITION_DATA_START]\n[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]\n" + body);
}

// Builds a slot with every field set, in the order of the columns in a line; the two flags come
// last, automatic connect before automatic fill.
CChassisConnection Slot(int32_t active, int32_t mode, const std::string& name, const std::string& ip, int32_t port,
                        int32_t autoConnect, int32_t autoFill) {
  CChassisConnection slot;
  slot.SetActive(active);
  slot.SetConnectMode(mode);
  slot.SetNetworkName(name);
  slot.SetIpAddress(ip);
  slot.SetPort(port);
  slot.SetAutoConnect(autoConnect);
  slot.SetAutoFill(autoFill);
  return slot;
}

TEST(ChassisConnectionSectionTest, WritesTheFixedBlockAndTenSlotLines) {
  auto doc = std::make_unique<CVarnelDoc>();
  // If record 0 were written, the first line would start with YES and the comparison would fail.
  doc->m_chassis[0].SetActive(1);  // record 0 is never written
  std::string text;
  CChassisConnectionSection::Write(doc->m_chassis, text);
  EXPECT_TRUE(text.starts_with("\r\n[Velkor_CHASSIS_CONNECT_DEFINTIONS_START]\r\n# This section is used"));
  std::string slots;
  for (int i = 0; i < 10; ++i) slots += kConstructionLine + "\r\n";
  const std::string separator =
      "#----,----------,--------------------,--------------------,----------,--------------------|--------------------"
      "\r\n";
  // The comparison runs to the end of the text, so it also proves that nothing follows the tenth
  // line.
  EXPECT_EQ(text.substr(text.find(separator) + separator.size()), slots);
}

TEST(ChassisConnectionSectionTest, SlotLineExamples) {
  EXPECT_EQ(CChassisConnectionSection::SlotLine(CChassisConnection()), kConstructionLine);
  // Port -1 means none and is written as blanks, whereas port 0 is written as "0". The flags are
  // placed by position: "X " is connect only, " X" is fill only.
  EXPECT_EQ(CChassisConnectionSection::SlotLine(Slot(1, 2, "", "0.0.0.0", -1, 1, 0)),
            "YES  ,IP        ,                    ,0.0.0.0             ,          ,X ");
  // Any active value other than 0 gives YES, as 7 does here, and mode 3 is written as NMS. The
  // 25-character name is longer than its 20-character column and pushes the rest to the right
  // instead of being cut.
  EXPECT_EQ(CChassisConnectionSection::SlotLine(Slot(7, 3, "A NAME LONGER THAN TWENTY", "127.0.0.1", 56789, 0, 1)),
            "YES  ,NMS       ,A NAME LONGER THAN TWENTY,127.0.0.1           ,56789     , X");
}

TEST(ChassisConnectionSectionTest, WrittenSlotsReadBack) {
  auto source = std::make_unique<CVarnelDoc>();
  const CChassisConnection slots[] = {
      Slot(1, 2, "", "0.0.0.0", -1, 1, 0),
      Slot(0, 1, "CHASSIS TWO", "127.0.0.2", 5580, 0, 1),
      Slot(1, 1, "  padded  ", "  127.0.0.3 ", 0, 1, 1),
      Slot(1, 3, "MODE THREE", "127.0.0.4", 42, 0, 0),
      Slot(0, 2, std::string(30, 'n'), "127.0.0.5", 65535, 1, 1),
  };
  // The five slots are used twice, records 1 to 5 and again 6 to 10, so every written record is
  // tested with real values.
  for (int i = 1; i <= 10; ++i) source->m_chassis[static_cast<size_t>(i)] = slots[(i - 1) % 5];
  std::string text;
  CChassisConnectionSection::Write(source->m_chassis, text);

  auto target = std::make_unique<CVarnelDoc>();
  EXPECT_EQ(ReadSection(*target, text.substr(text.find("]\r\n") + 3)), 1);
  for (int i = 1; i <= 10; ++i) {
    CChassisConnection expected = slots[(i - 1) % 5];
    // Lost on the way: outer spaces of the name and address, modes other than IP.
    if (expected.GetNetworkName() == "  padded  ") expected.SetNetworkName("padded");
    if (expected.GetIpAddress() == "  127.0.0.3 ") expected.SetIpAddress("127.0.0.3");
    // Mode 3 was written as NMS, and NMS reads as 1. The other values survive, including the
    // 30-character name and the blank port, which reads as -1 again.
    if (expected.GetConnectMode() != 2) expected.SetConnectMode(1);
    EXPECT_EQ(target->m_chassis[static_cast<size_t>(i)], expected) << "slot " << i;
  }
  // Record 0 is neither written nor read, so it stays as constructed.
  EXPECT_EQ(target->m_chassis[0], CChassisConnection());
}

TEST(ChassisConnectionSectionTest, ReadTable) {
  struct Case {
    const char* name;
    std::string lines;
    // The record that the line in question should land in. It is 2 only where a complete line
    // comes first.
    int slot;
    CChassisConnection expected;
  };
  const Case cases[] = {
      {"LowerCaseActiveIsNotActive", "yes  ,IP,n,127.0.0.1,1,XX\n", 1, Slot(0, 2, "n", "127.0.0.1", 1, 1, 1)},
      {"UnknownModeIsNms", "YES,ip,n,127.0.0.1,1,\n", 1, Slot(1, 1, "n", "127.0.0.1", 1, 0, 0)},
      {"SpaceThenXIsAutoFillOnly", "NO,NMS,n,a,1, X\n", 1, Slot(0, 1, "n", "a", 1, 0, 1)},
      {"XAloneIsAutoConnectOnly", "NO,NMS,n,a,1,X\n", 1, Slot(0, 1, "n", "a", 1, 1, 0)},
      {"UnreadablePortIsNone", "NO,NMS,n,a,port,\n", 1, Slot(0, 1, "n", "a", -1, 0, 0)},
      {"PortWithTrailingText", "NO,NMS,n,a,  77x ,\n", 1, Slot(0, 1, "n", "a", 77, 0, 0)},
      {"CommentsAndEmptyLinesAreNotSlots", "# one\n\n#two\nYES,IP,second,b,2,\n", 1,
       Slot(1, 2, "second", "b", 2, 0, 0)},
      {"ShortLineTakesFieldsFromTheNextLine", "YES,IP\nname,addr,9,X\n", 1, Slot(1, 2, "name", "addr", 9, 1, 0)},
      {"LineCutByEndOfFileKeepsFieldsBeforeIt", "YES,IP,cut,c,3", 1, Slot(1, 2, "cut", "c", 0, 0, 0)},
      // The end of the file ends a last line that lacks its line end, once its last field has begun.
      {"LastLineWithoutLineEndIsApplied", "NO,NMS,a,b,1,  \nYES,IP,last,c,4,XX", 2, Slot(1, 2, "last", "c", 4, 1, 1)},
  };
  for (const Case& c : cases) {
    // Each case needs a new document, since fields that a line does not reach keep their old
    // value. In the line cut after "3", the port has no closing comma, so it stays at the default
    // 0.
    auto doc = std::make_unique<CVarnelDoc>();
    ReadSection(*doc, c.lines);
    EXPECT_EQ(doc->m_chassis[static_cast<size_t>(c.slot)], c.expected) << c.name;
  }
}

TEST(ChassisConnectionSectionTest, ThreeLinesChangeThreeSlotsAndExtraLinesAreDropped) {
  auto doc = std::make_unique<CVarnelDoc>();
  // Marks all records, including record 0, so that any record the three lines do not reach can be
  // recognised.
  for (auto& slot : doc->m_chassis) slot.SetNetworkName("kept");
  ReadSection(*doc, "YES,IP,one,a,1,\nYES,IP,two,a,1,\nYES,IP,three,a,1,\n[MISC_START]\nPASSWORD_MAINT: @77\n");
  EXPECT_EQ(doc->m_chassis[1].GetNetworkName(), "one");
  EXPECT_EQ(doc->m_chassis[3].GetNetworkName(), "three");
  for (size_t i : {0u, 4u, 10u}) EXPECT_EQ(doc->m_chassis[i].GetNetworkName(), "kept") << i;
  EXPECT_EQ(doc->m_misc.GetPassword(), "77");

  auto many = std::make_unique<CVarnelDoc>();
  std::string lines;
  for (int i = 1; i <= 13; ++i) lines += "YES,IP,slot" + std::to_string(i) + ",a,1,\n";
  ReadSection(*many, lines + "[MISC_START]\nPASSWORD_MAINT: @77\n");
  EXPECT_EQ(many->m_chassis[10].GetNetworkName(), "slot10");
  EXPECT_EQ(many->m_chassis[0], CChassisConnection());
  EXPECT_EQ(many->m_misc.GetPassword(), "77");
}

}  // namespace
