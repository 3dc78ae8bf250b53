// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/lcd_area.h"

#include <gtest/gtest.h>

#include "functions/function_code_index.h"
#include "functions/function_list.h"
#include "panel/panel_draw_data.h"
#include "platform/recording_drawing_context.h"

namespace {
using Kind = CRecordingDrawingContext::Kind;

// Fixture for the LCD area. It lays the area out with buttons of 65 by 65, and each test then
// draws it from m_data into a recording context. Texts() redraws on every call, so a test can
// change m_data and see the effect at once.
class LcdAreaTest : public testing::Test {
 protected:
  void SetUp() override {
    m_functions.Reset(true);
    // m_data holds a pointer to the list, so the list lives beside it in the fixture and must not
    // go out of scope before a draw.
    m_data.functions = &m_functions;
    m_data.targetName = "<none selected>";
    // The code index is built from the list, so Reset(true) has to fill the list before this line.
    m_lcd.SetDefaults(CFunctionCodeIndex(m_functions));
    m_lcd.Layout({640, 0, 1140, 392}, {0, 0, 65, 65}, PanelLayout::kVelkor);
  }
  std::vector<CRecordingDrawingContext::Call> Texts() {
    CRecordingDrawingContext dc;
    m_lcd.Draw(dc, m_data, PanelLayout::kVelkor);
    return dc.CallsOf(Kind::kText);
  }

  CFunctionList m_functions;
  PanelDrawData m_data;
  CLcdArea m_lcd;
};

// Each box is set inside the one around it. The frame starts 32 pixels inside the area (640 + 32 =
// 672) and the screen 16 inside the frame (672 + 16 = 688, 262 - 16 = 246).
TEST_F(LcdAreaTest, FrameScreenAndTextBoxesAt1590x881) {
  EXPECT_EQ(m_lcd.FrameRect(), (CRect{672, 32, 1108, 262}));
  EXPECT_EQ(m_lcd.ScreenRect(), (CRect{688, 48, 1092, 246}));
  EXPECT_EQ(m_lcd.UpperTextRect(), (CRect{691, 51, 1089, 177}));
  EXPECT_EQ(m_lcd.LowerTextRect(), (CRect{690, 182, 1090, 244}));
}

TEST_F(LcdAreaTest, DrawsFrameGreyScreenTextsThenKeys) {
  CRecordingDrawingContext dc;
  m_lcd.Draw(dc, m_data, PanelLayout::kVelkor);
  const auto& calls = dc.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::kRectangle);
  EXPECT_EQ(calls[0].rect, (CRect{672, 32, 1108, 262}));
  EXPECT_EQ(calls[0].colour, CRecordingDrawingContext::kDefaultBrush);
  EXPECT_EQ(calls[1].kind, Kind::kSelectBrush);
  EXPECT_EQ(calls[1].colour, 0xE6E6E6u);
  EXPECT_EQ(calls[2].kind, Kind::kRoundRect);
  EXPECT_EQ(calls[2].rect, (CRect{688, 48, 1092, 246}));
  EXPECT_EQ(calls[2].colour, 0xE6E6E6u);
  EXPECT_EQ(calls[3].kind, Kind::kRestoreBrush);

  // The cells assume characters of 8 by 16 pixels. "Click on any button" has 19 characters, so it
  // is 152 wide; centred in 690 to 1090 it starts at 690 + (400 - 152) / 2 = 814.
  const struct {
    std::string text;
    CRect cell;
  } expected[] = {
      // Lower box: middle at 213, lines in (690, 196, 1090, 213) and (690, 213, 1090, 230).
      {"Click on any button", {814, 196, 966, 212}},
      {"to change its configuration.", {778, 213, 1002, 229}},
      // Upper box: middle at 114.
      {"Velkor Panel Configurator", {790, 97, 990, 113}},
      {"Current target:  <none selected>", {762, 114, 1018, 130}},
  };
  const auto texts = dc.CallsOf(Kind::kText);
  ASSERT_EQ(texts.size(), 4u + 6u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].rect, expected[i].cell) << expected[i].text;
    EXPECT_EQ(texts[i].textColour, 0x000000u);
    EXPECT_EQ(texts[i].backgroundColour, 0xE6E6E6u);
  }
  // Then the six keys with their labels.
  const auto rounds = dc.CallsOf(Kind::kRoundRect);
  // The screen itself is the first rounded rectangle, so the keys are entries 1 to 6, and each
  // starts 82 pixels after the one before: 657 + 5 * 82 = 1067.
  ASSERT_EQ(rounds.size(), 7u);
  EXPECT_EQ(rounds[1].rect, (CRect{657, 327, 722, 392}));
  EXPECT_EQ(rounds[6].rect, (CRect{1067, 327, 1132, 392}));
  EXPECT_EQ(texts[4].text, "Home");
  EXPECT_EQ(texts[9].text, "Enter");
}

TEST_F(LcdAreaTest, TargetLineFollowsTheAddressingMode) {
  const struct {
    int32_t mode;
    std::string name;
    std::string address;
    std::string line;
  } cases[] = {
      {PanelDrawData::kAddressByName, "<none selected>", "", "Current target:  <none selected>"},
      {PanelDrawData::kAddressByName, "STUDIO-A", "127.0.0.1", "Current target:  STUDIO-A"},
      {PanelDrawData::kAddressByIp, "STUDIO-A", "127.0.0.1", "Current target:  127.0.0.1"},
  };
  for (const auto& c : cases) {
    m_data.addressingMode = c.mode;
    m_data.targetName = c.name;
    m_data.targetAddress = c.address;
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 4u);
    // The target line is the last of the four screen texts, before the key labels.
    EXPECT_EQ(texts[3].text, c.line);
  }
}

TEST_F(LcdAreaTest, LongTargetIsCutToTheScreenWidth) {
  // The prefix takes 17 of the 49 characters, so 32 of the 100 letters remain.
  m_data.targetName = std::string(100, 'N');
  const auto texts = Texts();
  ASSERT_GE(texts.size(), 4u);
  // 398 pixels wide: 49 characters of 8 pixels are the most that fit.
  EXPECT_EQ(texts[3].text.size(), 49u);
  EXPECT_EQ(texts[3].text.substr(0, 17), "Current target:  ");
}
}  // namespace
