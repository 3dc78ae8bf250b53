// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/transfer_message.h"

namespace transfer_message {
namespace {
// Packs 16-bit numbers into message headers and turns the error bits of a status block into one
// readable line. StatusBlockErrors gets its flags through ReadUint16, which uses the same byte
// order that BuildHeader writes.
constexpr const char* kTargetErrorsPrefix = "Errors occurred on Target side: ";

struct FlagText {
  uint16_t flag;
  const char* text;
};
// In the order they are listed in the message.
constexpr FlagText kFlagTexts[] = {
    {0x0100, "Socket Open error "},   {0x0200, "File Open Error "},    {0x0400, "File Write Error "},
    {0x0800, "File Read Error "},     {0x1000, "Socket Write Error "}, {0x2000, "Socket Read Error "},
    {0x4000, "Flash Program Error "}, {0x8000, "Flash Read Error "},
};
constexpr uint16_t kErrorFlagMask = 0xFF00;
}  // namespace

// The caller passes the full length, header included: opcode 0x00A1 with length 260 (0x0104) gives
// the bytes 00 A1 01 04.
Header BuildHeader(uint16_t opcode, uint16_t length) {
  return {static_cast<uint8_t>(opcode >> 8), static_cast<uint8_t>(opcode & 0xFF), static_cast<uint8_t>(length >> 8),
          static_cast<uint8_t>(length & 0xFF)};
}

uint16_t ReadUint16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

std::string StatusBlockErrors(const uint8_t* block) {
  const uint16_t flags = ReadUint16(block);
  // Low-byte bits are ignored here, so a block with only those set gives no bare prefix.
  if ((flags & kErrorFlagMask) == 0) return {};
  std::string message = kTargetErrorsPrefix;
  for (const FlagText& f : kFlagTexts) {
    if (flags & f.flag) message += f.text;
  }
  return message;
}

}  // namespace transfer_message
