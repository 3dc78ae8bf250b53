// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/labeler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_drawing_context.h"

namespace {
using Kind = CRecordingDrawingContext::Kind;

// The recording context's characters are 8 pixels wide and 16 high.
struct FitCase {
  // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  const char* name;
  CRect rect;
  std::string text;
  // The expected return value. When it is false, the test stops before it looks at shown and cell,
  // so those cases leave them empty.
  bool drawn;
  std::string shown;
  CRect cell;  // where the text's cell lands
};

class FittedTextTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittedTextTest, CentresAndShortensFromTheEnd) {
  const FitCase& c = GetParam();
  CRecordingDrawingContext dc;
  EXPECT_EQ(CLabeler().DrawFittedText(dc, c.rect, c.text), c.drawn);
  const auto texts = dc.CallsOf(Kind::kText);
  // A refused text must leave no text call at all, and there is then no texts[0] to compare.
  if (!c.drawn) {
    EXPECT_TRUE(texts.empty());
    return;
  }
  // ASSERT rather than EXPECT, since the lines below index texts[0].
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, c.shown);
  // The cell starts at the rectangle's truncated midpoint less half the text's extent. For -21 to
  // 0 with one character that is -10 - 4 = -14; halving the spare 13 pixels instead would give
  // -15.
  EXPECT_EQ(texts[0].rect, c.cell);
}

// The line height must also be strictly less than the rectangle's: 16 in 16 is refused, 16 in 20
// is drawn. In the UTF-8 cases each byte counts 8 pixels, so three bytes take 24 of 17 pixels.
// Dropping only the last byte would already fit at 16, so CutsWholeUtf8Character shows that the
// lead byte goes with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FittedTextTest,
    testing::Values(FitCase{"FitsWhole", {0, 0, 65, 65}, "TAKE", true, "TAKE", {16, 24, 48, 40}},
                    // 40 pixels are not strictly narrower than 40: five characters are too many.
                    FitCase{"CutUntilStrictlyNarrower", {0, 0, 40, 20}, "ABCDEFG", true, "ABCD", {4, 2, 36, 18}},
                    FitCase{"ExactWidthIsCut", {0, 0, 33, 20}, "ABCDE", true, "ABCD", {0, 2, 32, 18}},
                    FitCase{"RectLowerThanFont", {0, 0, 100, 16}, "TAKE", false, "", {}},
                    // The empty text would fit, but a text cut to nothing is not drawn.
                    FitCase{"CutToNothingInANarrowRect", {0, 0, 4, 20}, "WW", false, "", {}},
                    FitCase{"EmptyFromTheStartIsDrawn", {0, 0, 4, 20}, "", true, "", {2, 2, 2, 18}},
                    FitCase{"ZeroWidth", {10, 10, 10, 40}, "A", false, "", {}},
                    // Halves truncate toward zero, also left of the origin.
                    FitCase{"NegativeCoordinates", {-21, -21, 0, 0}, "A", true, "A", {-14, -18, -6, -2}},
                    FitCase{"OddRectHeight", {0, 0, 100, 21}, "ABC", true, "ABC", {38, 2, 62, 18}},
                    // A cut never leaves half a UTF-8 character behind.
                    FitCase{"CutsWholeUtf8Character", {0, 0, 17, 20}, "A\xC3\x9C", true, "A", {4, 2, 12, 18}},
                    FitCase{"CutsStrayByteAlone", {0, 0, 17, 20}, "AB\x9C", true, "AB", {0, 2, 16, 18}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Each band is 17 pixels high, one more than the line height, because a text is drawn only in a
// rectangle strictly higher than itself.
TEST(LabelerTest, TwoLinesSitJustAboveAndBelowTheMiddle) {
  CRecordingDrawingContext dc;
  EXPECT_TRUE(CLabeler().DrawTwoLines(dc, {0, 0, 65, 65}, "PVW", "1"));
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  // mid = 32: upper line in (0, 15, 65, 32), lower in (0, 32, 65, 49).
  EXPECT_EQ(texts[0].text, "PVW");
  EXPECT_EQ(texts[0].rect, (CRect{20, 15, 44, 31}));
  EXPECT_EQ(texts[1].text, "1");
  EXPECT_EQ(texts[1].rect, (CRect{28, 32, 36, 48}));
}

// The rectangle runs from 5 to 5, so it has no width and the upper line cannot be drawn. "1" must
// then not appear on its own.
TEST(LabelerTest, LowerLineIsNotDrawnWhenUpperLineFails) {
  CRecordingDrawingContext dc;
  EXPECT_FALSE(CLabeler().DrawTwoLines(dc, {5, 0, 5, 65}, "PVW", "1"));
  EXPECT_TRUE(dc.CallsOf(Kind::kText).empty());
}

// Proportional metrics: "i" is 2 pixels wide, every other character 8.
class NarrowIContext : public CRecordingDrawingContext {
 public:
  CTextExtent GetTextExtent(const std::string& text) override {
    int32_t width = 0;
    // Counts bytes, which equals characters for the ASCII texts used here.
    for (char c : text) width += c == 'i' ? 2 : kDefaultCharWidth;
    return {width, kDefaultLineHeight};
  }
};

// At 4 pixels wide, "ii" measures exactly 4 and is cut to "i", while "WW" loses both characters.
// An upper text that was empty from the start counts as drawn, so the lower line follows it. When
// only the lower line fails, the result is false but the upper line stays drawn.
TEST(LabelerTest, LowerLineIsDrawnOnlyWhenTheUpperLineWasNotCutToNothing) {
  struct Case {
    const char* name;
    CRect rect;
    std::string upper, lower;
    bool drawn;
    std::vector<std::string> shown;  // the texts drawn, in order
  };
  const Case cases[] = {
      {"UpperCutToNothing", {0, 0, 4, 65}, "WW", "ii", false, {}},
      {"UpperEmptyFromTheStart", {0, 0, 4, 65}, "", "ii", true, {"", "i"}},
      {"LowerCutToNothing", {0, 0, 4, 65}, "ii", "WW", false, {"i"}},
      {"BothFit", {0, 0, 65, 65}, "WW", "ii", true, {"WW", "ii"}},
  };
  for (const Case& c : cases) {
    NarrowIContext dc;
    EXPECT_EQ(CLabeler().DrawLabelLines(dc, c.rect, c.upper, c.lower, 0, 0xFFFFFF), c.drawn) << c.name;
    std::vector<std::string> shown;
    for (const auto& call : dc.CallsOf(Kind::kText)) shown.push_back(call.text);
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

TEST(LabelerTest, EachLineIsShortenedOnlyToTheWidth) {
  CRecordingDrawingContext dc;
  // Only 20 pixels high in all, yet each line gets its own 17-pixel band.
  EXPECT_TRUE(CLabeler().DrawTwoLines(dc, {0, 0, 30, 20}, "ABCDEF", "GH"));
  // The middle is 10, so the bands run from -7 to 10 and from 10 to 27, both reaching outside the
  // rectangle. Three characters take 24 of the 30 pixels; a fourth would need 32.
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "ABC");
  EXPECT_EQ(texts[0].rect, (CRect{3, -7, 27, 9}));
  EXPECT_EQ(texts[1].text, "GH");
  EXPECT_EQ(texts[1].rect, (CRect{7, 10, 23, 26}));
}

TEST(LabelerTest, LabelDrawsInItsColoursAndRestoresThePrevious) {
  CRecordingDrawingContext dc;
  // Colours that differ from the label's own, so that a missing restore shows up in the last two
  // checks.
  dc.SetTextColour(0x112233);
  dc.SetBackgroundColour(0x445566);
  EXPECT_TRUE(CLabeler().DrawLabel(dc, {0, 0, 65, 65}, "TAKE", 0xFFFFFF, 0x0000AA));
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].textColour, 0xFFFFFFu);
  EXPECT_EQ(texts[0].backgroundColour, 0x0000AAu);
  EXPECT_EQ(dc.TextColour(), 0x112233u);
  EXPECT_EQ(dc.BackgroundColour(), 0x445566u);
}

TEST(LabelerTest, LabelLinesUseOneLineWhenTheLowerTextIsEmpty) {
  CRecordingDrawingContext dc;
  const CLabeler labeler;
  EXPECT_TRUE(labeler.DrawLabelLines(dc, {0, 0, 65, 65}, "PVW", "", 0, 0xFFFFFF));
  auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rect, (CRect{20, 24, 44, 40}));  // centred in the whole rectangle

  // Without this the first label's text call would still be in the record and the count below
  // would be three.
  dc.ClearCalls();
  EXPECT_TRUE(labeler.DrawLabelLines(dc, {0, 0, 65, 65}, "PVW", "1", 0x0000FF, 0xE6E6E6));
  texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].textColour, 0x0000FFu);
  EXPECT_EQ(texts[1].backgroundColour, 0xE6E6E6u);
  // This test sets no colours itself, so these are the ones the context had before the labels were
  // drawn.
  EXPECT_EQ(dc.TextColour(), 0x000000u);
  EXPECT_EQ(dc.BackgroundColour(), 0xFFFFFFu);
}

// n is the most words to return; text beyond the nth word is dropped, as "now" is from "Abort Take
// now" with n = 2.
struct SplitCase {
  std::string text;
  int n;
  std::vector<std::string> words;
};

// A space ends a word unless it is the text's last character: " " gives one word holding the
// space, and "A B " gives "A" and "B ". Zero or negative n gives no words.
TEST(LabelerTest, SplitWords) {
  const std::string longWord(300, 'W');
  const SplitCase cases[] = {
      {"PVW 1", 2, {"PVW", "1"}},
      {"TAKE", 2, {"TAKE"}},
      {"Abort Take now", 2, {"Abort", "Take"}},
      {"A  B", 2, {"A", ""}},   // consecutive spaces give an empty word
      {"TAKE ", 2, {"TAKE "}},  // the last character stays with the last word
      {"A B ", 2, {"A", "B "}},
      {" A", 2, {"", "A"}},
      {" ", 2, {" "}},
      {"", 2, {}},
      {"A B C", 5, {"A", "B", "C"}},
      {"A B C", 1, {"A"}},
      {"A B", 0, {}},
      {"A B", -1, {}},
      {longWord + " x", 2, {longWord, "x"}},
  };
  const CLabeler labeler;
  for (const SplitCase& c : cases) {
    // Starts with an entry so that each case, also those expecting no words, proves that the old
    // contents are replaced and not appended to.
    std::vector<std::string> words{"stale"};
    EXPECT_EQ(labeler.SplitWords(c.text, words, c.n), static_cast<int>(c.words.size())) << '"' << c.text << '"';
    EXPECT_EQ(words, c.words) << '"' << c.text << '"';
  }
}
}  // namespace
