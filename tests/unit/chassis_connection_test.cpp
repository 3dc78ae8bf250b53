// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/chassis_connection.h"

#include <gtest/gtest.h>

#include "platform/archive.h"

namespace {

// Checks the defaults of a newly built chassis slot and the exact bytes it is stored as, then
// loads those bytes into a second slot that must equal the first.
TEST(ChassisConnectionTest, ConstructionState) {
  const CChassisConnection slot;
  EXPECT_EQ(slot.GetAutoFill(), 0);
  EXPECT_EQ(slot.GetAutoConnect(), 0);
  EXPECT_EQ(slot.GetConnectMode(), CChassisConnection::kConnectModeNms);
  EXPECT_EQ(slot.GetNetworkName(), "");
  EXPECT_EQ(slot.GetPort(), 0);
  EXPECT_EQ(slot.GetIpAddress(), "0.0.0.0");
  EXPECT_EQ(slot.GetActive(), 0);
}

TEST(ChassisConnectionTest, StoredRecordOrderIsAutoConnectAutoFillModeActiveAddressPortName) {
  CChassisConnection slot;
  slot.SetAutoConnect(1);
  slot.SetAutoFill(2);
  slot.SetConnectMode(3);
  slot.SetActive(4);
  slot.SetIpAddress("IP");
  slot.SetPort(-1);
  slot.SetNetworkName("NAME");
  CArchive out = CArchive::ForStoring();
  slot.Serialize(out);
  // 16 bytes of numbers, 3 for IP with its length byte, 4 for port -1 and 5 for NAME give 28.
  // Without that explicit length the string would end at the first zero byte.
  EXPECT_EQ(out.Bytes(), std::string("\x01\0\0\0\x02\0\0\0\x03\0\0\0\x04\0\0\0\x02IP\xFF\xFF\xFF\xFF\x04NAME", 28));

  CChassisConnection loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(loaded, slot);
}

}  // namespace
