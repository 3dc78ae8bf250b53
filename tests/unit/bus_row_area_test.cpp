// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/bus_row_area.h"

#include <gtest/gtest.h>

#include "functions/function_code_index.h"
#include "functions/function_list.h"
#include "layout/preset_area.h"
#include "layout/preview_area.h"
#include "layout/program_area.h"
#include "panel/panel_draw_data.h"
#include "platform/recording_drawing_context.h"

namespace {
using Kind = CRecordingDrawingContext::Kind;
// Only the size matters here: the buttons come out 65 wide and 65 high wherever the row puts them.
constexpr CRect kButton{0, 0, 65, 65};

// Each test gets a fresh fixture, so the function list, the draw data and the recorded calls start
// anew. m_data points at m_functions, and both live as long as the fixture does.
class BusRowAreaTest : public testing::Test {
 protected:
  void SetUp() override {
    m_functions.Reset(true);
    m_data.functions = &m_functions;
  }
  CFunctionList m_functions;
  PanelDrawData m_data;
  CRecordingDrawingContext m_dc;
};

TEST_F(BusRowAreaTest, PreviewDrawsFourGreyBankPlatesBeforeItsButtons) {
  CPreviewArea preview;
  preview.SetDefaults(CFunctionCodeIndex(m_functions));
  preview.Layout({90, 491, 1169, 556}, kButton, PanelLayout::kVelkor);
  preview.Draw(m_dc, m_data, PanelLayout::kVelkor);

  const auto& calls = m_dc.Calls();
  // Calls 0 to 5 are read by index below: one brush selection, four plates and one restore.
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, Kind::kSelectBrush);
  EXPECT_EQ(calls[0].colour, 0xE6E6E6u);
  // The plates are 260 wide and start 273 apart, which leaves gaps of 13: 90, 363, 636, 909. The
  // last ends at 909 + 260 = 1169, the row's right edge. They lie 86 above the rectangle given to
  // Layout, since 491 - 86 = 405 and 556 - 86 = 470.
  const CRect plates[] = {{90, 405, 350, 470}, {363, 405, 623, 470}, {636, 405, 896, 470}, {909, 405, 1169, 470}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(calls[1 + k].kind, Kind::kRoundRect);
    EXPECT_EQ(calls[1 + k].rect, plates[k]);
    EXPECT_EQ(calls[1 + k].colour, 0xE6E6E6u);
    EXPECT_EQ(calls[1 + k].ellipseWidth, 10);
  }
  EXPECT_EQ(calls[5].kind, Kind::kRestoreBrush);
  // Every brush selected while drawing must have been restored by the end, or the next drawing
  // would inherit it.
  EXPECT_EQ(m_dc.SelectedBrushDepth(), 0);
  // Then the sixteen buttons, white with "PVW n" on two lines.
  EXPECT_EQ(m_dc.CallsOf(Kind::kRoundRect).size(), 4u + 16u);
  const auto texts = m_dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 32u);
  EXPECT_EQ(texts[0].text, "PVW");
  EXPECT_EQ(texts[1].text, "1");
  EXPECT_EQ(texts[31].text, "16");
}

TEST_F(BusRowAreaTest, ProgramAndPresetDrawNoPlates) {
  CProgramArea program;
  program.SetDefaults(CFunctionCodeIndex(m_functions));
  program.Layout({90, 582, 1169, 647}, kButton, PanelLayout::kVelkor);
  program.Draw(m_dc, m_data, PanelLayout::kVelkor);
  // Sixteen rounded rectangles are exactly the buttons; any plate would raise the count.
  EXPECT_EQ(m_dc.CallsOf(Kind::kRoundRect).size(), 16u);
  EXPECT_EQ(m_dc.CallsOf(Kind::kRoundRect)[0].colour, m_functions.GetButtonColour(m_functions.FindFunction(0, 1)));
}

TEST_F(BusRowAreaTest, FallbackRowsDrawOutlinesAndACaptionInTheFirstPlace) {
  CPresetArea preset;
  CProgramArea program;
  CPreviewArea preview;
  const struct {
    CBusRowArea* area;
    const char* caption;
    int32_t lastNumber;  // the preview row skips a place and ends at 28
  } rows[] = {{&preset, "PST", 29}, {&program, "PGM", 29}, {&preview, "PVW", 28}};
  for (const auto& row : rows) {
    // The three rows share one recording context, so without clearing, the counts below would
    // include the rows drawn before.
    m_dc.ClearCalls();
    row.area->Layout({0, 666, 905, 763}, kButton, PanelLayout::kFallback);
    row.area->Draw(m_dc, m_data, PanelLayout::kFallback);
    ASSERT_EQ(m_dc.CallsOf(Kind::kRectangle).size(), 1u);
    EXPECT_EQ(m_dc.CallsOf(Kind::kRectangle)[0].rect, (CRect{0, 666, 905, 763}));
    EXPECT_TRUE(m_dc.CallsOf(Kind::kSelectBrush).empty());
    const auto texts = m_dc.CallsOf(Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, row.caption);
    // Centred in (8, 666, 57, 763), black on white.
    EXPECT_EQ(texts[0].rect, (CRect{20, 706, 44, 722}));
    // The caption is 24 by 16. Centring it between 8 and 57 gives 20.5, and between 666 and 763
    // gives 706.5; both are cut to whole numbers, 20 and 706.
    EXPECT_EQ(texts[0].textColour, 0x000000u);
    EXPECT_EQ(texts[0].backgroundColour, 0xFFFFFFu);
    // The last button reaches past the area's right edge; nothing is clipped.
    EXPECT_EQ(row.area->Block().FindButton(row.lastNumber)->GetRect(), (CRect{845, 682, 910, 747}));
  }
}

TEST_F(BusRowAreaTest, FallbackRowIsRebuiltAtEveryLayout) {
  CPresetArea preset;
  preset.SetDefaults(CFunctionCodeIndex(m_functions));
  preset.Layout({0, 0, 905, 97}, kButton, PanelLayout::kFallback);
  // Thirteen buttons carry the numbers 17 to 29. The first place in the row belongs to the
  // caption, so slot k starts at (k + 1) button widths: slot 12 at 13 * 65 = 845.
  EXPECT_EQ(preset.Block().GetButtonCount(), 13);
  // Slot k now carries number 17 + k and still its default function.
  EXPECT_EQ(preset.Block().GetButton(12)->GetNumber(), 29);
  EXPECT_EQ(m_functions.GetLabel(preset.Block().GetButton(12)->GetFunction()), "PST 13");
  // A smaller window moves every button.
  preset.Layout({0, 0, 452, 48}, {0, 0, 32, 32}, PanelLayout::kFallback);
  // The second layout replaces the first one's buttons; adding to them would give more than 13.
  EXPECT_EQ(preset.Block().GetButtonCount(), 13);
  // The first button starts one button width in, at 32, and is centred in the height: (48 - 32) /
  // 2 = 8.
  EXPECT_EQ(preset.Block().FindButton(17)->GetRect(), (CRect{32, 8, 64, 40}));
}
}  // namespace
