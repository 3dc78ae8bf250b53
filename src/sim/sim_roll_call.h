// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The panel's side of the roll call, written from the datagram layout on
// its own (not from the tool's parser) so that each checks the other.
namespace sim_roll_call {

// True for a roll call request: message code 1, then the magic 0xBEEFFEED
// least significant byte first.
bool IsRequest(const uint8_t* data, size_t size);

struct AnswerFields {
  uint16_t family = 0;
  uint16_t type = 0;
  std::string model;
  std::string address;
  uint32_t port = 0;
  std::string name;
};

// The 146-byte answer; texts longer than 20 bytes are cut to 20 (no zero).
std::vector<uint8_t> BuildAnswer(const AnswerFields& fields);

}  // namespace sim_roll_call
