// SPDX-License-Identifier: GPL-3.0-or-later
// The target's answer to a file request, from a hostile peer: the first
// bytes choose how the stream is cut into pieces, the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/retrieve_answer.h"
#include "net/transfer_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return -1;  // larger inputs are refused
  if (size < 2) return 0;
  const size_t step = 1 + (data[0] % 64);
  const size_t bigStep = 1 + data[1] * 64u;
  data += 2;
  size -= 2;

  // The status block of a send, read from the same bytes.
  if (size >= transfer_message::kStatusBlockSize) {
    const std::string errors = transfer_message::StatusBlockErrors(data);
    if (!errors.empty() && (data[0] == 0 || errors.size() > 200)) std::abort();
    if (errors.empty() && data[0] != 0) std::abort();
  }

  CRetrieveAnswer answer;
  size_t pos = 0;
  size_t body = 0;
  bool alternate = false;
  while (pos < size && !answer.IsDone()) {
    const bool inBody = answer.GetState() == CRetrieveAnswer::State::ReadingBody;
    const size_t wanted = answer.BytesWanted();
    size_t n = alternate ? bigStep : step;
    alternate = !alternate;
    if (n > size - pos) n = size - pos;
    const auto piece = answer.Feed(data + pos, n);
    if (piece.consumed == 0 || piece.consumed > n || (inBody && piece.consumed > wanted)) std::abort();
    if (piece.bodySize > piece.consumed) std::abort();
    if (piece.bodySize && (piece.body < data + pos || piece.body + piece.bodySize > data + pos + piece.consumed)) {
      std::abort();
    }
    body += piece.bodySize;
    pos += piece.consumed;
  }
  if (body != answer.BodyReceived() || body > answer.BodySize()) std::abort();
  if (answer.BodySize() > transfer_message::kMaxFileSize) std::abort();
  using State = CRetrieveAnswer::State;
  switch (answer.GetState()) {
    case State::Complete:
      if (answer.Opcode() != transfer_message::kFileOpcode || body != answer.Length() - 4u) std::abort();
      if (pos != answer.Length()) std::abort();  // nothing after the message was taken
      break;
    case State::WrongOpcode:
      if (answer.Opcode() == transfer_message::kFileOpcode || pos != 4) std::abort();
      break;
    case State::BadLength:
      if (answer.Length() >= 4 || pos != 4) std::abort();
      break;
    case State::ReadingHeader:
    case State::ReadingBody:
      if (pos != size) std::abort();  // only ends early for want of bytes
      break;
  }
  return 0;
}
