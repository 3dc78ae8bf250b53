// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/roll_call_message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Pins down both directions of the roll call byte by byte: the fixed request of 146 bytes, and the
// parsing of an answer of at least that size into a device. Answer() places its input at literal
// offsets instead of using the code under test, so a wrong offset there cannot cancel itself out.
// Numbers in an answer have their high byte first, and text fields hold up to 20 bytes, with no
// closing zero when full.
TEST(RollCallMessage, RequestHasCodeMagicAndTagsAndNothingElse) {
  const auto request = roll_call::BuildRequest();
  ASSERT_EQ(request.size(), 146u);
  // Starts from all zeros, so the comparison also demands zeros in every gap between the parts
  // filled in here.
  std::vector<uint8_t> expected(146, 0);
  const uint8_t head[] = {0x00, 0x01, 0xED, 0xFE, 0xEF, 0xBE};
  std::memcpy(expected.data(), head, sizeof head);
  // Nine bytes are the eight characters and their closing zero.
  std::memcpy(expected.data() + 54, "vaske 01", 9);
  std::memcpy(expected.data() + 126, "vaske 02", 9);
  EXPECT_EQ(std::vector<uint8_t>(request.begin(), request.end()), expected);
}

// An answer laid out by hand, byte by byte.
std::vector<uint8_t> Answer(const char* name, const char* address, uint32_t port, uint8_t typeHigh, uint8_t typeLow,
                            uint16_t family, const char* model) {
  std::vector<uint8_t> a(146, 0);
  a[78] = static_cast<uint8_t>(family >> 8);
  a[79] = static_cast<uint8_t>(family);
  a[80] = typeHigh;
  a[81] = typeLow;
  // Copying at most 20 bytes without a terminator lets a test fill the field completely; a shorter
  // text is ended by the zeros already there.
  std::memcpy(&a[82], model, std::min<size_t>(std::strlen(model), 20));
  std::memcpy(&a[102], address, std::min<size_t>(std::strlen(address), 20));
  a[122] = static_cast<uint8_t>(port >> 24);
  a[123] = static_cast<uint8_t>(port >> 16);
  a[124] = static_cast<uint8_t>(port >> 8);
  a[125] = static_cast<uint8_t>(port);
  std::memcpy(&a[126], name, std::min<size_t>(std::strlen(name), 20));
  return a;
}

TEST(RollCallMessage, AnswerFieldsComeFromTheirOffsets) {
  // The values tell the bytes apart: 0x15CC is port 5580, the type's high byte 1 must vanish, and
  // family 0x0102 would read as 0x0201 with its bytes swapped.
  const auto bytes = Answer("Studio A", "10.0.0.5", 0x000015CC, 0x01, 0x02, 0x0102, "MC-400");
  const auto answer = roll_call::ParseAnswer(bytes.data(), bytes.size());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->device.m_name, "Studio A");
  EXPECT_EQ(answer->device.m_ipAddress, "10.0.0.5");
  EXPECT_EQ(answer->device.m_port, 5580);
  EXPECT_EQ(answer->device.m_model, "MC-400");
  EXPECT_EQ(answer->device.m_type, 2);  // only the low byte counts
  EXPECT_EQ(answer->device.m_family, 0x0102);
  EXPECT_FALSE(answer->describesNoDevice);
}

TEST(RollCallMessage, TextFieldsStopAtTwentyBytesWithoutAZero) {
  // Name and model fill their 20 bytes; the bytes after them must not leak in.
  auto bytes = Answer("ABCDEFGHIJKLMNOPQRST", "1.2.3.4", 1, 0, 2, 2, "MMMMMMMMMMMMMMMMMMMM");
  bytes.resize(200, 'x');  // a longer datagram: bytes after the name are not part of it
  const auto answer = roll_call::ParseAnswer(bytes.data(), bytes.size());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->device.m_name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(answer->device.m_model, "MMMMMMMMMMMMMMMMMMMM");  // runs into the address field otherwise
  EXPECT_EQ(answer->device.m_ipAddress, "1.2.3.4");
}

TEST(RollCallMessage, ShortDatagramsAreNoAnswer) {
  const auto bytes = Answer("Short", "1.2.3.4", 1, 0, 2, 2, "M");
  // The name field ends at byte 145, so 146 bytes are the least an answer can have and 145 are one
  // short.
  EXPECT_FALSE(roll_call::ParseAnswer(bytes.data(), 145));
  EXPECT_FALSE(roll_call::ParseAnswer(bytes.data(), 0));
  // A null pointer has to be refused even when the size given with it would be enough.
  EXPECT_FALSE(roll_call::ParseAnswer(nullptr, 146));
  EXPECT_TRUE(roll_call::ParseAnswer(bytes.data(), 146));
}

// The port is a signed 32-bit number after parsing. 0xFFFFFFFF is the marker for no device, while
// 0xFFFFFFFE, one below it, is an ordinary value that reads as -2.
TEST(RollCallMessage, PortAllOnesMeansNoDeviceAndHighPortsKeepTheirBits) {
  auto none = Answer("X", "1.2.3.4", 0xFFFFFFFFu, 0, 2, 2, "M");
  EXPECT_TRUE(roll_call::ParseAnswer(none.data(), none.size())->describesNoDevice);
  auto high = Answer("X", "1.2.3.4", 0xFFFFFFFEu, 0, 2, 2, "M");
  const auto answer = roll_call::ParseAnswer(high.data(), high.size());
  EXPECT_FALSE(answer->describesNoDevice);
  EXPECT_EQ(answer->device.m_port, -2);
}

}  // namespace
