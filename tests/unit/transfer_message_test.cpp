// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/transfer_message.h"

#include <gtest/gtest.h>

namespace {

// Pins down two byte formats of the transfer: the four-byte header, opcode before length, and the
// status block that is turned into a message. In the first case 1004 is 0x03EC and is sent as 03
// EC. The size limit of 65531 is the largest 16-bit length, 65535, less the header's four bytes.
TEST(TransferMessage, HeaderIsOpcodeThenLengthMostSignificantByteFirst) {
  EXPECT_EQ(transfer_message::BuildHeader(0x00A1, 1004), (transfer_message::Header{0x00, 0xA1, 0x03, 0xEC}));
  EXPECT_EQ(transfer_message::BuildHeader(0x00A2, 4), (transfer_message::Header{0x00, 0xA2, 0x00, 0x04}));
  EXPECT_EQ(transfer_message::BuildHeader(0x00A3, 0xFFFF), (transfer_message::Header{0x00, 0xA3, 0xFF, 0xFF}));
  const uint8_t big[] = {0xFF, 0xFE};
  EXPECT_EQ(transfer_message::ReadUint16(big), 0xFFFE);  // unsigned: no sign
  EXPECT_EQ(transfer_message::kMaxFileSize, 65531u);
}

// Flags are read from the lowest bit up: 0x03 gives the first two texts and 0x80 the last. Each
// text brings its own closing space, and without a flag even the introduction is left out.
TEST(TransferMessage, StatusBlockFlagsInTheirOrder) {
  struct Case {
    uint8_t block[4];
    const char* message;
  } cases[] = {
      {{0x00, 0x00, 0x00, 0x00}, ""},
      {{0x00, 0xFF, 0xFF, 0xFF}, ""},  // only the first byte carries flags
      {{0x03, 0x00, 0x00, 0x00}, "Errors occurred on Target side: Socket Open error File Open Error "},
      {{0x80, 0x01, 0x00, 0x00}, "Errors occurred on Target side: Flash Read Error "},
      {{0xFF, 0x00, 0x00, 0x00},
       "Errors occurred on Target side: Socket Open error File Open Error File Write Error File Read Error "
       "Socket Write Error Socket Read Error Flash Program Error Flash Read Error "},
  };
  for (const Case& c : cases) EXPECT_EQ(transfer_message::StatusBlockErrors(c.block), c.message);
}

}  // namespace
