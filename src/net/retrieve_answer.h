// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "net/transfer_message.h"

// Reads the target's answer to a file request (opcode 163 and the file) from
// bytes as they arrive, in pieces of any size. It never asks for more than
// the announced message, so whatever a peer sends after it is left unread.
class CRetrieveAnswer {
 public:
  enum class State {
    ReadingHeader,
    ReadingBody,
    Complete,
    WrongOpcode,  // the header's opcode is not 163
    BadLength,    // the header's length is below the header's own size
  };

  // What one Feed took: `consumed` bytes of the input, of which the file's
  // bytes are body[0 .. bodySize).
  struct Piece {
    size_t consumed = 0;
    const uint8_t* body = nullptr;
    size_t bodySize = 0;
  };

  // Takes bytes from the front of `data`, never beyond the end of the
  // message: the rest of a header and, once it is accepted, the file's bytes
  // that follow it in the same piece.
  Piece Feed(const uint8_t* data, size_t size);

  State GetState() const { return m_state; }
  bool IsDone() const { return m_state != State::ReadingHeader && m_state != State::ReadingBody; }
  // How many more bytes the answer needs (0 once done).
  size_t BytesWanted() const;
  size_t HeaderBytesReceived() const { return m_headerFill; }
  uint16_t Opcode() const { return m_opcode; }
  uint16_t Length() const { return m_length; }
  // The announced file size (valid once the header is read and accepted).
  size_t BodySize() const { return m_bodySize; }
  size_t BodyReceived() const { return m_bodyReceived; }

 private:
  State m_state = State::ReadingHeader;
  transfer_message::Header m_header{};
  size_t m_headerFill = 0;
  uint16_t m_opcode = 0;
  uint16_t m_length = 0;
  size_t m_bodySize = 0;
  size_t m_bodyReceived = 0;
};
