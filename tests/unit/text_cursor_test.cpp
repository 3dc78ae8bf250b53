/*
 * Checks that CTextCursor reads CR LF as a single '\n' but passes a lone CR through, and that
 * stepping back, seeking and reading high bytes agree with that.
 */
#include "platform/text_cursor.h"

#include <gtest/gtest.h>

namespace {

std::string ReadAll(CTextCursor& c) {
  std::string out;
  for (int ch = c.Get(); ch != CTextCursor::kEnd; ch = c.Get()) out.push_back(static_cast<char>(ch));
  return out;
}

TEST(TextCursorTest, CrBeforeLfIsPartOfTheLineEndOnly) {
  CTextCursor crlf("a\r\nb\rc\r\n");
  EXPECT_EQ(ReadAll(crlf), "a\nb\rc\n");
  CTextCursor lf("a\nb\rc\n");
  EXPECT_EQ(ReadAll(lf), "a\nb\rc\n");
}

TEST(TextCursorTest, PutBackStepsOverAWholeLineEnd) {
  CTextCursor c("x\r\ny");
  EXPECT_EQ(c.Get(), 'x');
  EXPECT_EQ(c.Get(), '\n');
  c.PutBack();
  // Get moved from 1 to 3 over both bytes, so PutBack must return to the CR at 1, not to the LF at
  // 2.
  EXPECT_EQ(c.Tell(), 1u);
  EXPECT_EQ(c.Peek(), '\n');
  c.Seek(0);
  EXPECT_EQ(c.Get(), 'x');
  c.Seek(100);
  EXPECT_TRUE(c.AtEnd());
  EXPECT_EQ(c.Get(), CTextCursor::kEnd);
}

TEST(TextCursorTest, HighBytesComeBackAsUnsignedValues) {
  CTextCursor c("\xFF");
  EXPECT_EQ(c.Get(), 255);
}

}  // namespace
