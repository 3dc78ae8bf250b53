// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_roll_call.h"

#include <algorithm>

namespace sim_roll_call {
namespace {
// Recognises a roll call request by its first six bytes and builds the fixed 146-byte answer, with
// numbers stored highest byte first and unused bytes left zero.
void PutText(std::vector<uint8_t>& out, size_t offset, const std::string& text) {
  // Cuts text to its 20-byte field so it cannot run into the next: the model at 82 ends where the
  // address begins, at 102. A full field has no closing zero.
  const size_t n = std::min<size_t>(text.size(), 20);
  std::copy(text.begin(), text.begin() + static_cast<ptrdiff_t>(n), out.begin() + static_cast<ptrdiff_t>(offset));
}
}  // namespace

bool IsRequest(const uint8_t* data, size_t size) {
  return size >= 6 && data[0] == 0x00 && data[1] == 0x01 && data[2] == 0xED && data[3] == 0xFE && data[4] == 0xEF &&
         data[5] == 0xBE;
}

std::vector<uint8_t> BuildAnswer(const AnswerFields& f) {
  std::vector<uint8_t> out(146, 0);
  // An answer code and the magic; the tool does not read them.
  out[0] = 0x00;
  out[1] = 0x02;
  out[2] = 0xED;
  out[3] = 0xFE;
  out[4] = 0xEF;
  out[5] = 0xBE;
  out[78] = static_cast<uint8_t>(f.family >> 8);
  out[79] = static_cast<uint8_t>(f.family);
  out[80] = static_cast<uint8_t>(f.type >> 8);
  out[81] = static_cast<uint8_t>(f.type);
  PutText(out, 82, f.model);
  PutText(out, 102, f.address);
  // Port 5580 is stored as 00 00 15 CC.
  out[122] = static_cast<uint8_t>(f.port >> 24);
  out[123] = static_cast<uint8_t>(f.port >> 16);
  out[124] = static_cast<uint8_t>(f.port >> 8);
  out[125] = static_cast<uint8_t>(f.port);
  PutText(out, 126, f.name);
  return out;
}

}  // namespace sim_roll_call
