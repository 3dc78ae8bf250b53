// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/panel_button.h"

#include <gtest/gtest.h>

#include "functions/function_list.h"
#include "platform/recording_drawing_context.h"

namespace {
using Kind = CRecordingDrawingContext::Kind;

// Fixture with one button of 65 by 65 and an empty function list. Add() appends a function and
// returns its index, which a test gives to the button. DrawnTexts() then draws the button on a
// fresh recording context and returns its label lines in drawing order.
class PanelButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    m_button.SetRect({0, 0, 65, 65});
    m_functions.Reset(false);
  }
  int Add(const std::string& label, Colour text, Colour fill) {
    // The current count serves as one of the function's two code numbers, which keeps the
    // functions added here apart. The new entry goes to the end, so its index is the count after
    // adding, less one.
    m_functions.AddFunction("name " + label, m_functions.GetCount(), 3, label, text, fill);
    return m_functions.GetCount() - 1;
  }
  std::vector<std::string> DrawnTexts() {
    CRecordingDrawingContext dc;
    m_button.Draw(dc, &m_functions);
    std::vector<std::string> texts;
    for (const auto& call : dc.CallsOf(Kind::kText)) texts.push_back(call.text);
    return texts;
  }

  CPanelButton m_button;
  CFunctionList m_functions;
};

TEST_F(PanelButtonTest, UnassignedButtonIsWhiteWithNoLabel) {
  CRecordingDrawingContext dc;
  // Selected before the draw so that the test can see the button put the caller's brush back. It
  // is also recorded as call 0, so the button's own calls start at 1.
  dc.SelectSolidBrush(0x123456);
  m_button.Draw(dc, &m_functions);
  const auto& calls = dc.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[1].kind, Kind::kSelectBrush);
  EXPECT_EQ(calls[1].colour, 0xFFFFFFu);
  EXPECT_EQ(calls[2].kind, Kind::kRoundRect);
  EXPECT_EQ(calls[2].rect, (CRect{0, 0, 65, 65}));
  EXPECT_EQ(calls[2].ellipseWidth, 10);
  EXPECT_EQ(calls[2].colour, 0xFFFFFFu);
  EXPECT_EQ(calls[3].kind, Kind::kRestoreBrush);
  EXPECT_EQ(dc.CurrentBrush(), 0x123456u);
  const auto texts = dc.CallsOf(Kind::kText);
  // An unassigned button still makes one text call, with an empty text.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "");
  EXPECT_EQ(texts[0].textColour, 0x000000u);
  EXPECT_EQ(texts[0].backgroundColour, 0xFFFFFFu);
}

TEST_F(PanelButtonTest, AssignedButtonUsesItsFunctionsColours) {
  m_button.SetFunction(Add("TAKE", 0xFFFFFF, 0x0000AA));
  CRecordingDrawingContext dc;
  m_button.Draw(dc, &m_functions);
  ASSERT_EQ(dc.CallsOf(Kind::kRoundRect).size(), 1u);
  EXPECT_EQ(dc.CallsOf(Kind::kRoundRect)[0].colour, 0x0000AAu);
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "TAKE");
  // TAKE is 4 * 8 = 32 pixels wide and 16 high. Centred in 65 by 65 it starts at (65 - 32) / 2 =
  // 16 and (65 - 16) / 2 = 24, both rounded down.
  EXPECT_EQ(texts[0].rect, (CRect{16, 24, 48, 40}));
  EXPECT_EQ(texts[0].textColour, 0xFFFFFFu);
  EXPECT_EQ(texts[0].backgroundColour, 0x0000AAu);
  EXPECT_EQ(dc.TextColour(), 0x000000u);  // restored
}

// The label is split at single spaces and at most two words are drawn. Two spaces in a row make
// the second word empty, which leaves one line, and a space at the end stays part of the text.
TEST_F(PanelButtonTest, LabelWordsGoOnAtMostTwoLines) {
  const struct {
    std::string label;
    std::vector<std::string> drawn;
  } cases[] = {
      {"PVW 1", {"PVW", "1"}},
      {"Abort Take", {"Abort", "Take"}},
      {"Var Level Up", {"Var", "Level"}},  // a third word is not drawn
      {"Fade  Cut", {"Fade"}},             // an empty second word: one line
      {"TAKE", {"TAKE"}},
      {"TAKE ", {"TAKE "}},
  };
  for (const auto& c : cases) {
    m_button.SetFunction(Add(c.label, 0, 0xFFFFFF));
    EXPECT_EQ(DrawnTexts(), c.drawn) << c.label;
  }
}

TEST_F(PanelButtonTest, DoubleSpaceLabelIsCentredOnOneLine) {
  m_button.SetFunction(Add("Fade  Cut", 0, 0xFFFFFF));
  CRecordingDrawingContext dc;
  m_button.Draw(dc, &m_functions);
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  // Only "Fade" is drawn, so the cell is that of a four-letter label, centred in height as a
  // single line.
  EXPECT_EQ(texts[0].rect, (CRect{16, 24, 48, 40}));
}

TEST_F(PanelButtonTest, FunctionBeyondTheCountHasNoLabelButKeepsItsSlotColours) {
  // The function gets index 0. After the reset the count is 0 too, so the index is no longer below
  // the count, although the button still holds it.
  m_button.SetFunction(Add("Gone", 0x00FF00, 0x0000FF));
  m_functions.Reset(false);  // the count drops to 0, the slot keeps its colours
  CRecordingDrawingContext dc;
  m_button.Draw(dc, &m_functions);
  EXPECT_EQ(dc.CallsOf(Kind::kRoundRect)[0].colour, 0x0000FFu);
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "");
  EXPECT_EQ(texts[0].textColour, 0x00FF00u);
}

TEST_F(PanelButtonTest, OutlineUsesTheCurrentBrushAndNoLabel) {
  m_button.SetFunction(Add("TAKE", 0, 0x0000AA));
  CRecordingDrawingContext dc;
  m_button.DrawOutline(dc);
  ASSERT_EQ(dc.Calls().size(), 1u);
  EXPECT_EQ(dc.Calls()[0].kind, Kind::kRoundRect);
  // No brush was selected on this context, so the outline is filled with the default brush and not
  // with the function's colour.
  EXPECT_EQ(dc.Calls()[0].colour, CRecordingDrawingContext::kDefaultBrush);
}
}  // namespace
