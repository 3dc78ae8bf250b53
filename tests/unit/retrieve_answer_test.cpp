// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/retrieve_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using State = CRetrieveAnswer::State;

// Builds a four-byte header, opcode then length, each with its high byte first, and puts the body
// after it. The length is a separate argument so that a test can announce a size the body does not
// have.
std::vector<uint8_t> Message(uint16_t opcode, uint16_t length, const std::string& body) {
  std::vector<uint8_t> m = {static_cast<uint8_t>(opcode >> 8), static_cast<uint8_t>(opcode),
                            static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
  m.reserve(m.size() + body.size());  // GCC 12 -O2 sees a false overrun in the growing insert
  m.insert(m.end(), body.begin(), body.end());
  return m;
}

// Feeds `bytes` in pieces of `step` and collects the body.
std::string FeedInSteps(CRetrieveAnswer& answer, const std::vector<uint8_t>& bytes, size_t step, size_t& consumed) {
  std::string body;
  consumed = 0;
  while (consumed < bytes.size() && !answer.IsDone()) {
    // The last piece may be shorter than `step`; offering more would read beyond the vector.
    const size_t n = std::min(step, bytes.size() - consumed);
    const auto piece = answer.Feed(bytes.data() + consumed, n);
    EXPECT_GT(piece.consumed, 0u);
    body.append(reinterpret_cast<const char*>(piece.body), piece.bodySize);
    // Advances by what was taken, not by what was offered: Feed may stop early, as it must at the
    // end of the announced file.
    consumed += piece.consumed;
  }
  return body;
}

TEST(RetrieveAnswer, ReadsTheAnnouncedFileInAnyPiecesAndNothingAfterIt) {
  const std::string file = "line one\r\nline two\n\r\n";
  // The announced length counts the header too: 21 bytes of file are announced as 25.
  auto bytes = Message(0x00A3, static_cast<uint16_t>(file.size() + 4), file);
  bytes.insert(bytes.end(), {'e', 'x', 't', 'r', 'a'});
  // Steps 1 and 3 split the header, 4 ends exactly with it, 7 brings three bytes of the file along
  // with it, and the full size offers everything at once, the extra bytes included.
  for (size_t step : {size_t{1}, size_t{3}, size_t{4}, size_t{7}, bytes.size()}) {
    CRetrieveAnswer answer;
    size_t consumed = 0;
    EXPECT_EQ(FeedInSteps(answer, bytes, step, consumed), file) << "step " << step;
    EXPECT_EQ(answer.GetState(), State::Complete);
    EXPECT_EQ(consumed, file.size() + 4) << "step " << step;
    EXPECT_EQ(answer.BytesWanted(), 0u);
  }
}

TEST(RetrieveAnswer, HeaderOutcomes) {
  // The body size is the length minus the four header bytes: 0x8000 gives 0x7FFC and 0xFFFF gives
  // 65531. A length below 4 could not even cover the header, so it is refused instead of wrapping
  // round. A wrong opcode leaves the body size at 0 whatever the length says.
  struct Case {
    uint16_t opcode;
    uint16_t length;
    State state;
    size_t bodySize;
  } cases[] = {
      {0x00A3, 4, State::Complete, 0},              // an empty file
      {0x00A3, 0xFFFF, State::ReadingBody, 65531},  // the largest file, read as unsigned
      {0x00A3, 0x8000, State::ReadingBody, 0x7FFC},
      {0x00A4, 10, State::WrongOpcode, 0},
      {0x00A3, 3, State::BadLength, 0},
      {0x00A3, 0, State::BadLength, 0},
  };
  for (const Case& c : cases) {
    CRetrieveAnswer answer;
    const auto bytes = Message(c.opcode, c.length, "");
    const auto piece = answer.Feed(bytes.data(), bytes.size());
    // The header counts as consumed even when it is refused.
    EXPECT_EQ(piece.consumed, 4u);
    EXPECT_EQ(answer.GetState(), c.state) << c.opcode << " " << c.length;
    EXPECT_EQ(answer.BodySize(), c.bodySize);
    EXPECT_EQ(answer.Opcode(), c.opcode);
  }
}

TEST(RetrieveAnswer, APartialHeaderWaitsForTheRest) {
  CRetrieveAnswer answer;
  const auto bytes = Message(0x00A3, 6, "ab");
  answer.Feed(bytes.data(), 2);
  EXPECT_EQ(answer.GetState(), State::ReadingHeader);
  EXPECT_EQ(answer.HeaderBytesReceived(), 2u);
  // Just the rest of the header is wanted, as the body's length is not known until the header is
  // whole.
  EXPECT_EQ(answer.BytesWanted(), 2u);
  // These four bytes hold the second half of the header and the whole body, so a single call has
  // to finish one and deliver the other. Length 6 is the header plus "ab".
  const auto piece = answer.Feed(bytes.data() + 2, 4);
  EXPECT_EQ(piece.consumed, 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(piece.body), piece.bodySize), "ab");
  EXPECT_EQ(answer.GetState(), State::Complete);
}

}  // namespace
