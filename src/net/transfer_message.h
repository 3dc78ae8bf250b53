// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The messages of a configuration transfer over TCP. Every number is an
// unsigned 16-bit value, most significant byte first. A message starts with
// a 4-byte header: opcode, then the whole message's length, header included.
namespace transfer_message {

inline constexpr uint16_t kSendFileOpcode = 0x00A1;     // tool -> target: the file
inline constexpr uint16_t kRequestFileOpcode = 0x00A2;  // tool -> target: send me your file
inline constexpr uint16_t kFileOpcode = 0x00A3;         // target -> tool: the file
inline constexpr size_t kHeaderSize = 4;
inline constexpr size_t kStatusBlockSize = 4;
// The length field's limit leaves this much room for a file.
inline constexpr size_t kMaxFileSize = 0xFFFF - kHeaderSize;  // 65531

using Header = std::array<uint8_t, kHeaderSize>;

Header BuildHeader(uint16_t opcode, uint16_t length);
uint16_t ReadUint16(const uint8_t* bytes);

// The message for the error flags of an operation status block, or "" when
// none is set. Only the first byte carries flags.
std::string StatusBlockErrors(const uint8_t* block);

}  // namespace transfer_message
