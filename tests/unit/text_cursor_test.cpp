// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks a cursor that reads text by characters while treating CR LF as one line end, and the span
// calls that read many characters at once. The first tests fix the single-character behaviour with
// literal strings. The fixture then takes those calls as its measure: a loop of Peek() and Get()
// says what a span call should return and where it should stop. Copies of a cursor move
// independently, so one start position can serve several calls.
std::string ReadAll(CTextCursor& c) {
  std::string out;
  for (int ch = c.Get(); ch != CTextCursor::kEnd; ch = c.Get()) out.push_back(static_cast<char>(ch));
  return out;
}

// A CR vanishes only directly before an LF. The lone CR between b and c stays an ordinary
// character, so both texts read the same.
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
  // The pair takes up bytes 1 and 2, so stepping back from 3 must land on 1. Landing on 2 would
  // leave the cursor between CR and LF.
  EXPECT_EQ(c.Tell(), 1u);
  EXPECT_EQ(c.Peek(), '\n');
  c.Seek(0);
  EXPECT_EQ(c.Get(), 'x');
  // A position beyond the four bytes of text is allowed and counts as the end.
  c.Seek(100);
  EXPECT_TRUE(c.AtEnd());
  EXPECT_EQ(c.Get(), CTextCursor::kEnd);
}

TEST(TextCursorTest, RestartReadsTheNewTextFromItsStart) {
  CTextCursor c("a longer first text\r\n");
  // Moves away from the start first, to a position that the two-byte text below does not even
  // have, so a position kept over the restart would show.
  c.Seek(5);
  c.Restart("xy");
  EXPECT_EQ(c.Tell(), 0u);
  EXPECT_EQ(ReadAll(c), "xy");
}

// Where char is signed, a plain conversion would turn this byte into -1 instead of 255.
TEST(TextCursorTest, HighBytesComeBackAsUnsignedValues) {
  CTextCursor c("\xFF");
  EXPECT_EQ(c.Get(), 255);
}

// The span calls against a loop of Peek() and Get() doing the same, on texts
// with CR LF pairs, lone CRs and LFs, from every start position (a pair's LF
// included): the same characters, the same position afterwards.
class TextCursorSpanTest : public ::testing::Test {
 protected:
  using Keep = std::function<bool(int)>;

  static bool In(std::string_view set, int c) {
    // The end value is ruled out before the cast, because once narrowed to a char it could equal a
    // byte of the set.
    return c != CTextCursor::kEnd && set.find(static_cast<char>(c)) != std::string_view::npos;
  }
  static std::string TakeWhileByChars(CTextCursor& c, const Keep& keep, size_t maxLength = CTextCursor::kNoLimit) {
    std::string out;
    // The end is tested before `keep` is called, so the predicates here never see the end value.
    // The limit counts characters as read, so a CR LF pair uses up one.
    while (out.size() < maxLength && c.Peek() != CTextCursor::kEnd && keep(c.Peek()))
      out.push_back(static_cast<char>(c.Get()));
    return out;
  }

  // Runs `check` for every text and start position with two cursors there.
  // The last text is longer than the blocks the span calls search at a time,
  // with stops and line ends on both sides of a block's end.
  void ForEveryStart(
      const std::function<void(CTextCursor& spans, CTextCursor& chars, const std::string& where)>& check) {
    // A NUL byte is ordinary text, as the NUL texts check.
    const std::string texts[] = {
        "",
        "abc",
        "a\r\nb",
        "\r\n\r\n",
        "a\rb\n",
        "x\r",
        "\r",
        "\n",
        "\r\r\n",
        "[A]\r\n#c,d\r\n]x",
        "a,b\r\n,c\n",
        "  \t\r\n x\v\f[",
        "\xFF,\xFE\r\n",
        std::string("a\0,\r\n\0\0#x\0", 10),
        std::string(1, '\0'),
        std::string(254, 'a') + ",\r\n" + std::string(250, ' ') + "x]\r\n\r#" + std::string(300, '\n') + "[\xFF"};
    for (const std::string& text : texts) {
      // The bound is inclusive, so the end of the text is a start position as well, and the empty
      // text still gets one run.
      for (size_t start = 0; start <= text.size(); ++start) {
        // Both cursors begin at the same place; whatever differs after `check` comes from the
        // calls made on them.
        CTextCursor spans(text), chars(text);
        spans.Seek(start);
        chars.Seek(start);
        // PrintToString writes control bytes as escapes, which keeps a failure message for such a
        // text readable.
        check(spans, chars, testing::PrintToString(text) + " from " + std::to_string(start));
      }
    }
  }
};

TEST_F(TextCursorSpanTest, LineCallsReadAsCharacterLoops) {
  ForEveryStart([](CTextCursor& spans, CTextCursor& chars, const std::string& where) {
    // The copies are made before `spans` moves, so each later call begins at the same start
    // position.
    CTextCursor again = spans;
    CTextCursor wholeLine = spans;
    // The expected line ends before the line end, which stays unread for both cursors.
    const std::string line = TakeWhileByChars(chars, [](int c) { return c != '\n'; });
    EXPECT_EQ(spans.TakeToLineEnd(), line) << where;
    EXPECT_EQ(spans.Tell(), chars.Tell()) << where;

    CTextCursor skipping = again;
    // The result says whether a line end was passed. In "a\r\nb" a start at 0 gives true and
    // position 3, while a start at 3 gives false and position 4.
    const bool skipped = skipping.SkipPastLineEnd();
    int c = again.Get();
    while (c != CTextCursor::kEnd && c != '\n') c = again.Get();
    EXPECT_EQ(skipped, c == '\n') << where;
    EXPECT_EQ(skipping.Tell(), again.Tell()) << where;

    // Starts with the opposite of the expected answer, so TakeLine has to set it in both cases.
    bool ended = !skipped;
    EXPECT_EQ(wholeLine.TakeLine(ended), line) << where;
    EXPECT_EQ(ended, skipped) << where;
    EXPECT_EQ(wholeLine.Tell(), again.Tell()) << where;
  });
}

TEST_F(TextCursorSpanTest, StopCallsReadAsCharacterLoops) {
  // One stop, sets of two, and a high byte that must be matched without a sign error.
  for (const std::string_view stops : {",", "[#", "x]", "\xFF"}) {
    ForEveryStart([stops](CTextCursor& spans, CTextCursor& chars, const std::string& where) {
      CTextCursor acrossLines = spans;
      CTextCursor acrossLinesByChars = chars;
      CTextCursor appending = spans;
      CTextCursor appendingByChars = chars;
      // Stops before a stop character or the line end, whichever comes first, and consumes
      // neither.
      EXPECT_EQ(spans.TakeToAnyOnLine(stops),
                TakeWhileByChars(chars, [stops](int c) { return c != '\n' && !In(stops, c); }))
          << where << " stops " << stops;
      EXPECT_EQ(spans.Tell(), chars.Tell()) << where << " stops " << stops;

      // This call crosses lines and returns how many line ends it passed. In "a,b\r\n,c\n" with a
      // comma as the stop, a start at 2 passes b and the pair, returns 1 and rests on the comma at
      // 5.
      const size_t lines = acrossLines.SkipToAny(stops);
      const std::string passed = TakeWhileByChars(acrossLinesByChars, [stops](int c) { return !In(stops, c); });
      EXPECT_EQ(lines, static_cast<size_t>(std::count(passed.begin(), passed.end(), '\n')))
          << where << " stops " << stops;
      EXPECT_EQ(acrossLines.Tell(), acrossLinesByChars.Tell()) << where << " stops " << stops;

      // Text already in the string shows that the call appends and does not replace.
      std::string appended = "kept";
      appending.AppendToAny(appended, stops);
      EXPECT_EQ(appended, "kept" + TakeWhileByChars(appendingByChars, [stops](int c) { return !In(stops, c); }))
          << where << " stops " << stops;
      EXPECT_EQ(appending.Tell(), appendingByChars.Tell()) << where << " stops " << stops;
    });
  }
}

// A cursor that went to another line and back, or past a line end, finds
// the same line ends as one that starts there.
TEST_F(TextCursorSpanTest, LineCallsAfterMovingReadAsFromAFreshCursor) {
  const std::string text = "ab,c\r\nd\n\nlong,line,here\r\nlast";
  for (size_t before = 0; before <= text.size(); ++before) {
    for (size_t at = 0; at <= text.size(); ++at) {
      const std::string where = "from " + std::to_string(before) + " to " + std::to_string(at);
      CTextCursor moved(text);
      moved.Seek(before);
      // Makes the cursor look for the end of its line before it is moved, so that anything it
      // remembers about that line could be out of date after the Seek.
      moved.TakeToAnyOnLine(",");
      moved.Seek(at);
      CTextCursor fresh(text);
      fresh.Seek(at);
      // Copied after the Seek, so the copies carry over whatever the cursors hold. They then test
      // the step past a line end and the reading of the line that follows it.
      CTextCursor movedAgain = moved;
      CTextCursor freshAgain = fresh;
      EXPECT_EQ(moved.TakeToAnyOnLine(","), fresh.TakeToAnyOnLine(",")) << where;
      EXPECT_EQ(moved.Tell(), fresh.Tell()) << where;
      EXPECT_EQ(movedAgain.SkipPastLineEnd(), freshAgain.SkipPastLineEnd()) << where;
      EXPECT_EQ(movedAgain.Tell(), freshAgain.Tell()) << where;
      EXPECT_EQ(movedAgain.TakeToLineEnd(), freshAgain.TakeToLineEnd()) << where;
    }
  }
}

TEST_F(TextCursorSpanTest, RunsReadAsCharacterLoops) {
  struct Case {
    const char* what;
    Keep keep;
  };
  const Case cases[] = {
      {"anything", [](int) { return true; }},
      {"not ]", [](int c) { return c != ']'; }},
      {"white space", [](int c) { return In(" \t\n\v\f\r", c); }},
      {"not a comma", [](int c) { return c != ','; }},
      {"not a line end", [](int c) { return c != '\n'; }},
  };
  for (const Case& k : cases) {
    // A limit of 0 must take nothing, while 1 and 3 can end a run that would go on.
    for (const size_t maxLength : {CTextCursor::kNoLimit, size_t{0}, size_t{1}, size_t{3}}) {
      ForEveryStart([&](CTextCursor& spans, CTextCursor& chars, const std::string& where) {
        CTextCursor skipping = spans;
        std::string run = "kept";
        // The limit applies to the characters added, not to the length of the string. "kept"
        // already has four, so counting them would leave no room under a limit of 3.
        spans.AppendWhile(run, k.keep, maxLength);
        EXPECT_EQ(run, "kept" + TakeWhileByChars(chars, k.keep, maxLength))
            << where << " " << k.what << " " << maxLength;
        EXPECT_EQ(spans.Tell(), chars.Tell()) << where << " " << k.what << " " << maxLength;
        // SkipWhile takes no limit, so its position can be compared only with that of the
        // unlimited run.
        if (maxLength == CTextCursor::kNoLimit) {
          skipping.SkipWhile(k.keep);
          EXPECT_EQ(skipping.Tell(), chars.Tell()) << where << " " << k.what;
        }
      });
    }
  }
}

}  // namespace
