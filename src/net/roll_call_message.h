// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "net/device_record.h"

// The roll call datagrams: the request the tool broadcasts and the answers
// the devices send back. Both are 146 bytes.
namespace roll_call {

inline constexpr size_t kMessageSize = 146;
// The most the tool reads of one answer datagram.
inline constexpr size_t kMaxAnswerRead = 290;
inline constexpr int kDefaultPort = 5580;
// An announced port of 0xFFFFFFFF: the answer describes no device.
inline constexpr uint32_t kNoDevicePort = 0xFFFFFFFFu;

std::array<uint8_t, kMessageSize> BuildRequest();

struct Answer {
  CDeviceRecord device;
  bool describesNoDevice = false;  // the port field was 0xFFFFFFFF
};

// Reads an answer from the bytes of one datagram. std::nullopt when it is
// shorter than an answer. Text fields end at their first zero byte or their
// 20th byte, whichever comes first.
std::optional<Answer> ParseAnswer(const uint8_t* data, size_t size);

}  // namespace roll_call
