// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/retrieve_answer.h"

#include <algorithm>

size_t CRetrieveAnswer::BytesWanted() const {
  switch (m_state) {
    case State::ReadingHeader:
      return transfer_message::kHeaderSize - m_headerFill;
    case State::ReadingBody:
      return m_bodySize - m_bodyReceived;
    default:
      return 0;
  }
}

CRetrieveAnswer::Piece CRetrieveAnswer::Feed(const uint8_t* data, size_t size) {
  Piece piece;
  if (!data) return piece;
  if (m_state == State::ReadingHeader && size > 0) {
    const size_t take = std::min(size, transfer_message::kHeaderSize - m_headerFill);
    std::copy(data, data + take, m_header.begin() + static_cast<ptrdiff_t>(m_headerFill));
    m_headerFill += take;
    piece.consumed += take;
    if (m_headerFill == transfer_message::kHeaderSize) {
      m_opcode = transfer_message::ReadUint16(m_header.data());
      m_length = transfer_message::ReadUint16(m_header.data() + 2);
      if (m_opcode != transfer_message::kFileOpcode) {
        m_state = State::WrongOpcode;
      } else if (m_length < transfer_message::kHeaderSize) {
        m_state = State::BadLength;
      } else {
        // The length check above keeps this from wrapping: a length of 10 leaves 6 body bytes, and
        // 4 completes at once.
        m_bodySize = m_length - transfer_message::kHeaderSize;
        m_state = m_bodySize == 0 ? State::Complete : State::ReadingBody;
      }
    }
  }
  if (m_state == State::ReadingBody && piece.consumed < size) {
    const size_t take = std::min(size - piece.consumed, m_bodySize - m_bodyReceived);
    // Points into `data`, so it must be used before the caller reuses that buffer.
    piece.body = data + piece.consumed;
    piece.bodySize = take;
    piece.consumed += take;
    m_bodyReceived += take;
    if (m_bodyReceived == m_bodySize) m_state = State::Complete;
  }
  return piece;
}
