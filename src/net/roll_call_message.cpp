// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/roll_call_message.h"

#include <cstring>
#include <string>

namespace roll_call {
namespace {
// Request layout.
constexpr size_t kCodeOffset = 0;
constexpr size_t kMagicOffset = 2;
constexpr size_t kFirstTagOffset = 54;
constexpr size_t kSecondTagOffset = 126;
constexpr uint16_t kRequestCode = 1;
constexpr uint32_t kMagic = 0xBEEFFEEDu;
constexpr char kFirstTag[] = "vaske 01";  // written with its terminating zero
constexpr char kSecondTag[] = "vaske 02";

// Answer layout.
constexpr size_t kFamilyOffset = 78;
// Only this byte is read for the type; the one at 80 is skipped.
constexpr size_t kTypeLowByteOffset = 81;
constexpr size_t kModelOffset = 82;
constexpr size_t kAddressOffset = 102;
constexpr size_t kPortOffset = 122;
// The last field: 126 + 20 = 146, exactly kMessageSize, so the one size check covers it.
constexpr size_t kNameOffset = 126;
constexpr size_t kTextFieldSize = 20;

std::string TextField(const uint8_t* field) {
  // Bounded search, because a text that fills all 20 bytes has no terminating zero.
  const void* zero = std::memchr(field, 0, kTextFieldSize);
  const size_t length = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - field) : kTextFieldSize;
  return std::string(reinterpret_cast<const char*>(field), length);
}
}  // namespace

std::array<uint8_t, kMessageSize> BuildRequest() {
  std::array<uint8_t, kMessageSize> request{};
  request[kCodeOffset] = static_cast<uint8_t>(kRequestCode >> 8);
  request[kCodeOffset + 1] = static_cast<uint8_t>(kRequestCode & 0xFF);
  // Places ED FE EF BE at offsets 2 to 5.
  for (size_t i = 0; i < 4; ++i) request[kMagicOffset + i] = static_cast<uint8_t>(kMagic >> (8 * i));
  std::memcpy(&request[kFirstTagOffset], kFirstTag, sizeof kFirstTag);
  std::memcpy(&request[kSecondTagOffset], kSecondTag, sizeof kSecondTag);
  return request;
}

std::optional<Answer> ParseAnswer(const uint8_t* data, size_t size) {
  if (!data || size < kMessageSize) return std::nullopt;
  Answer answer;
  CDeviceRecord& d = answer.device;
  d.m_family = (data[kFamilyOffset] << 8) | data[kFamilyOffset + 1];
  d.m_type = data[kTypeLowByteOffset];
  d.m_model = TextField(data + kModelOffset);
  d.m_ipAddress = TextField(data + kAddressOffset);
  const uint32_t port = (uint32_t{data[kPortOffset]} << 24) | (uint32_t{data[kPortOffset + 1]} << 16) |
                        (uint32_t{data[kPortOffset + 2]} << 8) | uint32_t{data[kPortOffset + 3]};
  d.m_port = static_cast<int32_t>(port);
  d.m_name = TextField(data + kNameOffset);
  // Compared unsigned; in m_port the same value is held as -1.
  answer.describesNoDevice = port == kNoDevicePort;
  return answer;
}

}  // namespace roll_call
