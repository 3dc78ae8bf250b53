// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "functions/function_list.h"
#include "panel/panel_draw_data.h"
#include "platform/archive.h"
#include "platform/recording_drawing_context.h"

namespace {
using AreaId = CPanel::AreaId;
using Kind = CRecordingDrawingContext::Kind;

// The client size for which most expected rectangles are given. At this size a button is 65 by 65
// pixels, so positions in the tables can be checked by adding up button widths and gaps.
constexpr CRect kClient{0, 0, 1590, 881};

// All eighteen areas: the fourteen of the Velkor layout and the four that only the fallback layout
// uses. Tests loop over it to reach each block; the orders under test have lists of their own.
const std::vector<AreaId>& AllAreas() {
  static const std::vector<AreaId> all = {
      AreaId::kChanSelAux, AreaId::kChanSelect, AreaId::kLcd,     AreaId::kSmallSelect, AreaId::kRightUtil,
      AreaId::kKeyer,      AreaId::kKeypad,     AreaId::kTrans,   AreaId::kAudPst,      AreaId::kAudPgm,
      AreaId::kAudPvw,     AreaId::kPreview,    AreaId::kProgram, AreaId::kPreset,      AreaId::kBottom3,
      AreaId::kBottom2,    AreaId::kBotGroup1,  AreaId::kTake};
  return all;
}

// Fixture with the built-in function list and one recording context. A test makes a panel, either
// with defaults or bare, and calls Draw, which lays the panel out and paints it. Rectangles are
// then read from the areas and blocks, and drawing calls from m_dc.
class PanelTest : public testing::Test {
 protected:
  void SetUp() override { m_functions.Reset(true); }

  CPanel DefaultPanel() const {
    CPanel panel;
    panel.SetDefaults(m_functions);
    return panel;
  }
  static CRect AreaRect(const CPanel& panel, AreaId id) { return panel.Area(id).GetAreaRect(); }
  // Looks a button up by its position in the block. For a missing slot it returns a rectangle that
  // no table contains, so the comparison fails instead of a null pointer being followed.
  static CRect SlotRect(const CPanel& panel, AreaId id, int32_t slot) {
    const CPanelButton* button = panel.Area(id).Block().GetButton(slot);
    return button ? button->GetRect() : CRect{-1, -1, -1, -1};
  }
  // Looks a button up by its number within one block. The fallback layout needs this, because
  // there the same number occurs in several areas.
  static CRect NumberRect(const CPanel& panel, AreaId id, int32_t number) {
    const CPanelButton* button = panel.Area(id).Block().FindButton(number);
    return button ? button->GetRect() : CRect{-1, -1, -1, -1};
  }
  // The slot must exist, as the button is not checked for null.
  std::string Label(const CPanel& panel, AreaId id, int32_t slot) const {
    return m_functions.GetLabel(panel.Area(id).Block().GetButton(slot)->GetFunction());
  }
  // Areas get their rectangles only while the panel is drawn, so tests call this before they look
  // at any. Earlier calls are cleared, and m_dc therefore holds the latest paint alone.
  void Draw(CPanel& panel, const CRect& client = kClient) {
    PanelDrawData data;
    data.functions = &m_functions;
    m_dc.ClearCalls();
    panel.Draw(m_dc, client, data);
  }

  CFunctionList m_functions;
  CRecordingDrawingContext m_dc;
};

struct AreaCase {
  AreaId id;
  CRect rect;
};

TEST_F(PanelTest, VelkorAreasAt1590x881) {
  // The three long rows share left and right edges and lie 91 pixels apart: 491, 582, 673. That is
  // a button height of 65 and a gap of 26.
  const AreaCase cases[] = {
      {AreaId::kAudPst, {97, 320, 552, 385}},       {AreaId::kAudPgm, {97, 223, 552, 288}},
      {AreaId::kAudPvw, {97, 126, 357, 191}},       {AreaId::kLcd, {640, 0, 1140, 392}},
      {AreaId::kChanSelect, {1240, 70, 1500, 265}}, {AreaId::kChanSelAux, {1240, 281, 1500, 411}},
      {AreaId::kKeyer, {1240, 475, 1500, 735}},     {AreaId::kTrans, {1240, 743, 1500, 873}},
      {AreaId::kBotGroup1, {90, 770, 415, 835}},    {AreaId::kBottom2, {441, 770, 701, 835}},
      {AreaId::kTake, {740, 770, 1169, 835}},       {AreaId::kPreset, {90, 673, 1169, 738}},
      {AreaId::kProgram, {90, 582, 1169, 647}},     {AreaId::kPreview, {90, 491, 1169, 556}},
  };
  CPanel panel = DefaultPanel();
  Draw(panel);
  for (const AreaCase& c : cases) {
    EXPECT_EQ(AreaRect(panel, c.id), c.rect) << panel.Area(c.id).ClassName();
    EXPECT_EQ(panel.Area(c.id).Block().GetBlockRect(), c.rect) << panel.Area(c.id).ClassName();
    EXPECT_EQ(panel.Area(c.id).GetButtonRect(), (CRect{0, 0, 65, 65}));
  }
  EXPECT_EQ(panel.GetLcdAreaRect(), (CRect{640, 0, 1140, 392}));
  // The fallback-only areas are not laid out.
  for (AreaId id : {AreaId::kKeypad, AreaId::kSmallSelect, AreaId::kRightUtil, AreaId::kBottom3}) {
    EXPECT_EQ(AreaRect(panel, id), CRect{}) << panel.Area(id).ClassName();
  }
}

TEST_F(PanelTest, FallbackAreasAt1590x881) {
  const AreaCase cases[] = {
      {AreaId::kKeypad, {740, 0, 1065, 325}},       {AreaId::kKeyer, {1065, 0, 1590, 390}},
      {AreaId::kAudPvw, {65, 65, 650, 130}},        {AreaId::kAudPgm, {65, 162, 650, 227}},
      {AreaId::kAudPst, {65, 259, 650, 324}},       {AreaId::kPreview, {0, 472, 905, 569}},
      {AreaId::kProgram, {0, 569, 905, 666}},       {AreaId::kPreset, {0, 666, 905, 763}},
      {AreaId::kSmallSelect, {450, 334, 840, 407}}, {AreaId::kTrans, {937, 505, 1200, 700}},
      {AreaId::kRightUtil, {1200, 440, 1590, 763}}, {AreaId::kBotGroup1, {90, 770, 350, 835}},
      {AreaId::kBottom2, {370, 770, 630, 835}},     {AreaId::kBottom3, {655, 770, 850, 835}},
      {AreaId::kTake, {850, 770, 1590, 835}},
  };
  CPanel panel;  // never given defaults: empty type
  Draw(panel);
  for (const AreaCase& c : cases) {
    EXPECT_EQ(AreaRect(panel, c.id), c.rect) << panel.Area(c.id).ClassName();
    EXPECT_EQ(panel.Area(c.id).Block().GetBlockRect(), c.rect) << panel.Area(c.id).ClassName();
  }
  // The areas that belong to the Velkor layout alone stay empty here, the counterpart of the check
  // in the test above.
  for (AreaId id : {AreaId::kLcd, AreaId::kChanSelect, AreaId::kChanSelAux}) {
    EXPECT_EQ(AreaRect(panel, id), CRect{}) << panel.Area(id).ClassName();
  }
}

TEST_F(PanelTest, VelkorAreasAt800x600) {
  CPanel panel = DefaultPanel();
  Draw(panel, {0, 0, 800, 600});
  // The button size is scaled and rounded down: 65 * 800 / 1590 gives 32 and 65 * 600 / 881 gives
  // 44. Block widths follow from the rounded size: five buttons make 160, so the first block runs
  // from 45 to 205, and four make 128, from 217 to 345.
  EXPECT_EQ(panel.Area(AreaId::kTake).GetButtonRect(), (CRect{0, 0, 32, 44}));
  EXPECT_EQ(AreaRect(panel, AreaId::kBotGroup1), (CRect{45, 524, 205, 568}));
  EXPECT_EQ(AreaRect(panel, AreaId::kBottom2), (CRect{217, 524, 345, 568}));
  EXPECT_EQ(AreaRect(panel, AreaId::kTake), (CRect{363, 524, 574, 568}));
  EXPECT_EQ(AreaRect(panel, AreaId::kPreset), (CRect{45, 458, 575, 502}));
}

TEST_F(PanelTest, ZeroClientLaysEverythingOutEmptyAtTheOrigin) {
  for (const char* type : {CPanel::kVelkorType, ""}) {
    CPanel panel = DefaultPanel();
    // The type is changed after the defaults are set, so the areas already have buttons when the
    // fallback layout runs with an empty client.
    panel.SetType(type);
    Draw(panel, {0, 0, 0, 0});
    // Only the areas of the current layout are visited, since the others are not laid out by this
    // draw.
    for (const CPanelArea* area : panel.AreasInLayoutOrder()) {
      EXPECT_EQ(area->GetAreaRect(), CRect{}) << type << ' ' << area->ClassName();
      EXPECT_EQ(area->GetButtonRect(), CRect{}) << type << ' ' << area->ClassName();
      for (int32_t slot = 0; slot < area->Block().GetButtonCount(); ++slot) {
        EXPECT_EQ(area->Block().GetButton(slot)->GetRect(), CRect{}) << type << ' ' << area->ClassName();
      }
    }
  }
}

struct SlotCase {
  AreaId id;
  int32_t slot;
  CRect rect;
};

TEST_F(PanelTest, VelkorButtonsAt1590x881) {
  // The long rows are made of groups of four with 13 pixels between them. Slot 15 has 15 buttons
  // and 3 gaps before it: 90 + 15 * 65 + 3 * 13 = 1104.
  const SlotCase cases[] = {
      {AreaId::kPreview, 0, {90, 491, 155, 556}},        {AreaId::kPreview, 4, {363, 491, 428, 556}},
      {AreaId::kPreview, 15, {1104, 491, 1169, 556}},    {AreaId::kProgram, 15, {1104, 582, 1169, 647}},
      {AreaId::kPreset, 8, {636, 673, 701, 738}},        {AreaId::kAudPvw, 3, {292, 126, 357, 191}},
      {AreaId::kAudPgm, 0, {97, 223, 162, 288}},         {AreaId::kAudPgm, 1, {162, 223, 227, 288}},
      {AreaId::kAudPgm, 2, {227, 223, 292, 288}},        {AreaId::kAudPgm, 3, {292, 223, 357, 288}},
      {AreaId::kAudPgm, 4, {389, 223, 454, 288}},        {AreaId::kAudPgm, 5, {486, 223, 551, 288}},
      {AreaId::kAudPst, 5, {486, 320, 551, 385}},        {AreaId::kTake, 0, {740, 770, 805, 835}},
      {AreaId::kTake, 1, {818, 770, 948, 835}},          {AreaId::kTake, 2, {961, 770, 1026, 835}},
      {AreaId::kTake, 3, {1039, 770, 1169, 835}},        {AreaId::kTrans, 0, {1240, 743, 1305, 808}},
      {AreaId::kTrans, 7, {1435, 808, 1500, 873}},       {AreaId::kKeyer, 15, {1435, 670, 1500, 735}},
      {AreaId::kBotGroup1, 4, {350, 770, 415, 835}},     {AreaId::kBottom2, 3, {636, 770, 701, 835}},
      {AreaId::kChanSelect, 11, {1435, 200, 1500, 265}}, {AreaId::kChanSelAux, 7, {1435, 346, 1500, 411}},
      {AreaId::kLcd, 0, {657, 327, 722, 392}},           {AreaId::kLcd, 1, {739, 327, 804, 392}},
      {AreaId::kLcd, 2, {821, 327, 886, 392}},           {AreaId::kLcd, 3, {903, 327, 968, 392}},
      {AreaId::kLcd, 4, {985, 327, 1050, 392}},          {AreaId::kLcd, 5, {1067, 327, 1132, 392}},
  };
  CPanel panel = DefaultPanel();
  Draw(panel);
  for (const SlotCase& c : cases) {
    EXPECT_EQ(SlotRect(panel, c.id, c.slot), c.rect) << panel.Area(c.id).ClassName() << " slot " << c.slot;
  }
}

struct NumberCase {
  AreaId id;
  int32_t number;
  CRect rect;
};

TEST_F(PanelTest, FallbackButtonsAt1590x881) {
  // Fallback numbers start again in many areas: the preset row, the keypad and the keyer each have
  // a 17. The preset row runs on without a gap from 17 at 65 to 29 at 65 + 12 * 65 = 845, while
  // the preview row leaves a place free between 26 and 27.
  const NumberCase cases[] = {
      {AreaId::kPreset, 17, {65, 682, 130, 747}},       {AreaId::kPreset, 29, {845, 682, 910, 747}},
      {AreaId::kProgram, 29, {845, 585, 910, 650}},     {AreaId::kPreview, 26, {650, 488, 715, 553}},
      {AreaId::kPreview, 27, {780, 488, 845, 553}},     {AreaId::kPreview, 28, {845, 488, 910, 553}},
      {AreaId::kAudPvw, 21, {325, 65, 390, 130}},       {AreaId::kAudPgm, 21, {325, 162, 390, 227}},
      {AreaId::kAudPgm, 22, {422, 162, 487, 227}},      {AreaId::kAudPgm, 23, {487, 162, 552, 227}},
      {AreaId::kAudPst, 24, {584, 259, 649, 324}},      {AreaId::kTake, 1, {878, 770, 943, 835}},
      {AreaId::kTake, 2, {971, 770, 1101, 835}},        {AreaId::kTake, 3, {1129, 770, 1194, 835}},
      {AreaId::kTake, 4, {1222, 770, 1352, 835}},       {AreaId::kTake, 5, {1380, 770, 1445, 835}},
      {AreaId::kKeypad, 17, {740, 65, 805, 130}},       {AreaId::kKeypad, 32, {935, 260, 1000, 325}},
      {AreaId::kKeypad, 33, {902, 9, 967, 57}},         {AreaId::kKeyer, 17, {1065, 65, 1130, 130}},
      {AreaId::kKeyer, 28, {1260, 195, 1325, 260}},     {AreaId::kKeyer, 29, {1065, 303, 1130, 368}},
      {AreaId::kTrans, 28, {1132, 635, 1197, 700}},     {AreaId::kBotGroup1, 9, {285, 770, 350, 835}},
      {AreaId::kBottom2, 13, {565, 770, 630, 835}},     {AreaId::kBottom3, 16, {785, 770, 850, 835}},
      {AreaId::kSmallSelect, 17, {450, 334, 515, 399}}, {AreaId::kSmallSelect, 18, {710, 334, 775, 399}},
      {AreaId::kRightUtil, 17, {1232, 472, 1297, 537}}, {AreaId::kRightUtil, 24, {1427, 634, 1492, 699}},
  };
  // The number of buttons each block has after a fallback paint of a panel that had none before,
  // so the paint itself must have created them.
  const std::map<AreaId, int32_t> counts = {{AreaId::kPreview, 12}, {AreaId::kProgram, 13},    {AreaId::kPreset, 13},
                                            {AreaId::kAudPvw, 5},   {AreaId::kAudPgm, 8},      {AreaId::kAudPst, 8},
                                            {AreaId::kTake, 5},     {AreaId::kKeypad, 17},     {AreaId::kKeyer, 13},
                                            {AreaId::kTrans, 12},   {AreaId::kBotGroup1, 4},   {AreaId::kBottom2, 4},
                                            {AreaId::kBottom3, 1},  {AreaId::kSmallSelect, 2}, {AreaId::kRightUtil, 8}};
  CPanel panel;
  Draw(panel);
  for (const NumberCase& c : cases) {
    EXPECT_EQ(NumberRect(panel, c.id, c.number), c.rect) << panel.Area(c.id).ClassName() << " #" << c.number;
  }
  for (const auto& [id, count] : counts) {
    EXPECT_EQ(panel.Area(id).Block().GetButtonCount(), count) << panel.Area(id).ClassName();
  }
  // The empty place of the preview row: nothing at position 11.
  EXPECT_EQ(panel.Area(AreaId::kPreview).Block().HitTest(11 * 65 + 1, 500), -1);
}

// A fallback paint rebuilds the buttons, and a window may be painted many times. The second paint
// has to leave counts, numbers, rectangles and functions as the first one made them.
TEST_F(PanelTest, SecondFallbackPaintChangesNoButton) {
  CPanel panel = DefaultPanel();
  panel.SetType("");
  Draw(panel);
  // A full copy taken between the two paints. It must be a value, because the panel itself is
  // painted again.
  CPanel first = panel;
  Draw(panel);
  for (AreaId id : AllAreas()) {
    const CButtonBlock& now = panel.Area(id).Block();
    const CButtonBlock& before = first.Area(id).Block();
    // The counts have to agree before the loop, since it uses the same slot in both blocks.
    ASSERT_EQ(now.GetButtonCount(), before.GetButtonCount()) << panel.Area(id).ClassName();
    for (int32_t slot = 0; slot < now.GetButtonCount(); ++slot) {
      EXPECT_EQ(now.GetButton(slot)->GetNumber(), before.GetButton(slot)->GetNumber());
      EXPECT_EQ(now.GetButton(slot)->GetRect(), before.GetButton(slot)->GetRect());
      EXPECT_EQ(now.GetButton(slot)->GetFunction(), before.GetButton(slot)->GetFunction());
    }
  }
}

// The rebuild gives the slots new numbers and places but leaves the function in each slot. The
// functions therefore follow the slot and not the button number.
TEST_F(PanelTest, FallbackRebuildKeepsEachSlotsFunction) {
  CPanel panel = DefaultPanel();
  panel.SetType("");
  Draw(panel);
  // The utility row's first slot had "Auto Enable" from the defaults; it is
  // now button 17 there.
  EXPECT_EQ(m_functions.GetLabel(panel.Area(AreaId::kRightUtil).Block().FindButton(17)->GetFunction()), "Auto Enable");
  // The preview row's slot 0 held "PVW 1" and is now number 17.
  EXPECT_EQ(Label(panel, AreaId::kPreview, 0), "PVW 1");
  EXPECT_EQ(panel.Area(AreaId::kPreview).Block().GetButton(0)->GetNumber(), 17);
}

// The comparison is exact: another case, even in a single letter, or a space at the end selects
// the fallback layout. The keypad and the LCD area serve as markers, as each is laid out in only
// one of the two layouts.
TEST_F(PanelTest, OnlyTheExactTypeSelectsTheVelkorLayout) {
  const struct {
    std::string type;
    PanelLayout layout;
  } cases[] = {{"VELKOR_PANEL", PanelLayout::kVelkor},    {"velkor_panel", PanelLayout::kFallback},
               {"Velkor_Panel", PanelLayout::kFallback},  {"VELKOR_PANEl", PanelLayout::kFallback},
               {"VELKOR_PANEL ", PanelLayout::kFallback}, {"", PanelLayout::kFallback}};
  for (const auto& c : cases) {
    CPanel panel = DefaultPanel();
    panel.SetType(c.type);
    EXPECT_EQ(panel.CurrentLayout(), c.layout) << c.type;
    Draw(panel);
    const bool velkor = c.layout == PanelLayout::kVelkor;
    EXPECT_EQ(AreaRect(panel, AreaId::kLcd), (velkor ? CRect{640, 0, 1140, 392} : CRect{})) << c.type;
    EXPECT_EQ(AreaRect(panel, AreaId::kKeypad), (velkor ? CRect{} : CRect{740, 0, 1065, 325})) << c.type;
    EXPECT_EQ(panel.AreasInLayoutOrder().size(), velkor ? 14u : 15u) << c.type;
  }
}

TEST_F(PanelTest, AreasComeInLayoutOrder) {
  const std::vector<std::string> velkor = {
      "CAudPstArea", "CAudPgmArea", "CAudPvwArea",  "CLcdArea",  "CChanSelect", "CChanSelAuxArea", "CKeyerArea",
      "CTransArea",  "CBotGroup1",  "CBottom2Area", "CTakeArea", "CPresetArea", "CProgramArea",    "CPreviewArea"};
  const std::vector<std::string> fallback = {"CKeypadArea",      "CKeyerArea",   "CAudPvwArea",    "CAudPgmArea",
                                             "CAudPstArea",      "CPreviewArea", "CProgramArea",   "CPresetArea",
                                             "CSmallSelectArea", "CTransArea",   "CRightUtilArea", "CBotGroup1",
                                             "CBottom2Area",     "CBottom3Area", "CTakeArea"};
  CPanel panel;
  // The layout is passed in explicitly, so one panel without a type can answer for both.
  auto names = [&panel](PanelLayout layout) {
    std::vector<std::string> out;
    for (const CPanelArea* area : panel.AreasInLayoutOrder(layout)) out.push_back(area->ClassName());
    return out;
  };
  EXPECT_EQ(names(PanelLayout::kVelkor), velkor);
  EXPECT_EQ(names(PanelLayout::kFallback), fallback);
}

TEST_F(PanelTest, FallbackDrawsBlockOutlinesInDrawOrder) {
  CPanel panel;
  Draw(panel);
  std::vector<CRect> expected;
  // The drawing order is not the layout order: the bottom row comes first here, while the layout
  // starts with the keypad. Each area contributes one rectangle, the outline of its block.
  for (AreaId id : {AreaId::kTake, AreaId::kBotGroup1, AreaId::kBottom2, AreaId::kBottom3, AreaId::kPreset,
                    AreaId::kProgram, AreaId::kPreview, AreaId::kAudPvw, AreaId::kAudPgm, AreaId::kAudPst,
                    AreaId::kTrans, AreaId::kKeypad, AreaId::kKeyer, AreaId::kRightUtil, AreaId::kSmallSelect}) {
    expected.push_back(AreaRect(panel, id));
  }
  std::vector<CRect> drawn;
  for (const auto& call : m_dc.CallsOf(Kind::kRectangle)) drawn.push_back(call.rect);
  EXPECT_EQ(drawn, expected);
  // Outlines only: no brush is selected except none, and the only texts are the three captions.
  EXPECT_TRUE(m_dc.CallsOf(Kind::kSelectBrush).empty());
  std::vector<std::string> texts;
  for (const auto& call : m_dc.CallsOf(Kind::kText)) texts.push_back(call.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"PST", "PGM", "PVW"}));
}

TEST_F(PanelTest, VelkorDrawsAreasInDrawOrder) {
  CPanel panel = DefaultPanel();
  Draw(panel);
  // ScreenRect belongs to CLcdArea and not to the base class that Area returns. The cast holds
  // because kLcd names that very area.
  const auto& lcd = static_cast<const CLcdArea&>(panel.Area(AreaId::kLcd));
  // The LCD screen is a rounded rectangle too and is drawn before its keys, so it opens the
  // expected list.
  std::vector<CRect> expected{lcd.ScreenRect()};
  for (AreaId id : {AreaId::kLcd, AreaId::kAudPvw, AreaId::kAudPgm, AreaId::kAudPst, AreaId::kChanSelect,
                    AreaId::kChanSelAux, AreaId::kKeyer, AreaId::kTrans, AreaId::kBotGroup1, AreaId::kBottom2,
                    AreaId::kTake, AreaId::kPreview, AreaId::kProgram, AreaId::kPreset}) {
    if (id == AreaId::kPreview) {
      // Four plates are drawn above the preview row, before its buttons. Each is as wide as a
      // group of four buttons (90 + 260 = 350), and the next one begins 13 pixels further on.
      for (CRect plate : {CRect{90, 405, 350, 470}, CRect{363, 405, 623, 470}, CRect{636, 405, 896, 470},
                          CRect{909, 405, 1169, 470}}) {
        expected.push_back(plate);
      }
    }
    for (int32_t slot = 0; slot < panel.Area(id).Block().GetButtonCount(); ++slot) {
      expected.push_back(SlotRect(panel, id, slot));
    }
  }
  std::vector<CRect> drawn;
  for (const auto& call : m_dc.CallsOf(Kind::kRoundRect)) drawn.push_back(call.rect);
  EXPECT_EQ(drawn, expected);
  ASSERT_EQ(m_dc.CallsOf(Kind::kRectangle).size(), 1u);  // the LCD frame only
  // Each brush selected during the paint has been given back, so nothing stays selected after the
  // last area.
  EXPECT_EQ(m_dc.SelectedBrushDepth(), 0);
}

TEST_F(PanelTest, DefaultsNumberTheButtonsOfEachArea) {
  const struct {
    AreaId id;
    int32_t first;
    int32_t count;
  } cases[] = {{AreaId::kAudPvw, 0, 4},       {AreaId::kAudPgm, 4, 6},      {AreaId::kAudPst, 10, 6},
               {AreaId::kChanSelect, 16, 12}, {AreaId::kChanSelAux, 28, 8}, {AreaId::kLcd, 36, 6},
               {AreaId::kPreview, 100, 16},   {AreaId::kProgram, 116, 16},  {AreaId::kPreset, 132, 16},
               {AreaId::kBotGroup1, 148, 5},  {AreaId::kBottom2, 153, 4},   {AreaId::kTake, 157, 4},
               {AreaId::kKeyer, 161, 16},     {AreaId::kTrans, 177, 8}};
  const CPanel panel = DefaultPanel();
  EXPECT_EQ(panel.GetType(), "VELKOR_PANEL");
  int32_t total = 0;
  for (const auto& c : cases) {
    const CButtonBlock& block = panel.Area(c.id).Block();
    ASSERT_EQ(block.GetButtonCount(), c.count) << panel.Area(c.id).ClassName();
    for (int32_t slot = 0; slot < c.count; ++slot) {
      EXPECT_EQ(block.GetButton(slot)->GetNumber(), c.first + slot) << panel.Area(c.id).ClassName();
    }
    total += c.count;
  }
  // The two ranges hold 42 and 85 buttons. The eight buttons of kRightUtil are checked separately
  // below and are not part of this sum.
  EXPECT_EQ(total, 127);
  EXPECT_EQ(panel.Area(AreaId::kRightUtil).Block().GetButtonCount(), 8);
  for (AreaId id : {AreaId::kSmallSelect, AreaId::kKeypad, AreaId::kBottom3}) {
    EXPECT_EQ(panel.Area(id).Block().GetButtonCount(), 0) << panel.Area(id).ClassName();
  }
  EXPECT_EQ(panel.GetMaxButtonNumber(), 184);
  // The gap between the two ranges. No searched block may have a number in it, and that includes
  // kRightUtil.
  for (int32_t number = 42; number < 100; ++number) EXPECT_EQ(panel.FindButton(number), nullptr) << number;
}

TEST_F(PanelTest, DefaultsFindTheirFunctionsInTheBuiltInTable) {
  const struct {
    AreaId id;
    int32_t slot;
    std::string label;  // "" for no function
  } cases[] = {
      {AreaId::kPreview, 0, "PVW 1"},
      {AreaId::kPreview, 15, "PVW 16"},
      {AreaId::kProgram, 0, "PGM 1"},
      {AreaId::kPreset, 15, "PST 16"},
      {AreaId::kAudPvw, 0, "PVW Bus"},
      {AreaId::kAudPvw, 3, "3"},
      {AreaId::kAudPgm, 0, "PGM Bus"},
      {AreaId::kAudPgm, 4, ""},
      {AreaId::kAudPgm, 5, ""},
      {AreaId::kAudPst, 0, "PST Bus"},
      {AreaId::kAudPst, 5, ""},
      {AreaId::kTrans, 0, "Cut"},
      {AreaId::kTrans, 6, "Fade Cut"},
      {AreaId::kTrans, 7, ""},
      {AreaId::kTake, 1, "Pre-roll"},
      {AreaId::kTake, 3, "TAKE"},
      {AreaId::kKeyer, 0, "PGM 1"},
      {AreaId::kKeyer, 7, "PST 4"},
      {AreaId::kKeyer, 9, "Extern"},
      {AreaId::kKeyer, 10, ""},
      {AreaId::kKeyer, 11, ""},
      {AreaId::kKeyer, 14, "Lum"},
      {AreaId::kKeyer, 15, ""},
      {AreaId::kBotGroup1, 0, "Video"},
      {AreaId::kBotGroup1, 1, "Audio"},
      {AreaId::kBotGroup1, 2, ""},
      {AreaId::kBottom2, 3, "Prvw"},
      {AreaId::kLcd, 0, "Home"},
      {AreaId::kLcd, 5, "Enter"},
      {AreaId::kChanSelect, 9, "Chan 10"},
      {AreaId::kChanSelect, 10, "Slave"},
      {AreaId::kChanSelect, 11, "Master"},
      {AreaId::kChanSelAux, 0, ""},
      {AreaId::kChanSelAux, 7, ""},
      {AreaId::kRightUtil, 0, "Auto Enable"},
      {AreaId::kRightUtil, 7, ""},
  };
  const CPanel panel = DefaultPanel();
  for (const auto& c : cases) {
    // An empty label in the table means that the slot has no function at all, which is the index
    // -1, and not a function whose label is empty.
    const int32_t function = panel.Area(c.id).Block().GetButton(c.slot)->GetFunction();
    if (c.label.empty()) {
      EXPECT_EQ(function, -1) << panel.Area(c.id).ClassName() << " slot " << c.slot;
    } else {
      EXPECT_EQ(m_functions.GetLabel(function), c.label) << panel.Area(c.id).ClassName() << " slot " << c.slot;
    }
  }
}

TEST_F(PanelTest, ClickOnTheEdgeOrBetweenButtonsMisses) {
  CPanel panel = DefaultPanel();
  Draw(panel);
  // A button holds its left and top edges but not its right and bottom ones. x = 154 still hits
  // button 100 and 155 already hits 101. 350 is the right edge of button 103, and the gap after it
  // lasts until 363.
  const struct {
    int32_t x, y, number;
  } cases[] = {{90, 491, 100}, {154, 555, 100}, {155, 491, 101},  {349, 500, 103}, {350, 500, -1}, {362, 500, -1},
               {100, 556, -1}, {89, 500, -1},   {1168, 834, 160}, {1169, 834, -1}, {700, 200, -1}};
  for (const auto& c : cases) {
    // Set anew for each point, so a callback that runs on a miss would be noticed.
    int32_t opened = -1;
    const bool result = panel.OnClick(c.x, c.y, [&](CPanelButton&, int32_t number) { opened = number; });
    EXPECT_EQ(result, c.number != -1) << c.x << ',' << c.y;
    EXPECT_EQ(opened, c.number) << c.x << ',' << c.y;
  }
}

TEST_F(PanelTest, ClickOpensTheEditorOnTheButtonItself) {
  CPanel panel = DefaultPanel();
  Draw(panel);
  // The point lies in the second take button, which spans 818 to 948 and has number 157 + 1 = 158.
  // The callback gets a reference to the panel's own button, so the change made in it is seen by
  // FindButton afterwards.
  EXPECT_TRUE(panel.OnClick(900, 800, [&](CPanelButton& button, int32_t number) {
    EXPECT_EQ(number, 158);
    button.SetFunction(-1);
  }));
  EXPECT_EQ(panel.FindButton(158)->GetFunction(), -1);
}

// The first block whose rectangle holds the point decides the outcome, even if it has no button
// there; later blocks are not asked.
TEST_F(PanelTest, TheFirstBlockHoldingThePointTakesTheClick) {
  CPanel panel = DefaultPanel();
  Draw(panel);
  // Let the preset block reach over the take block's gap between slots 0 and 1.
  CButtonBlock& preset = panel.Area(AreaId::kPreset).Block();
  preset.SetBlockRect({0, 0, 1590, 881});
  // The new button covers x = 810, which lies in the take block's gap from 805 to 818. The take
  // block comes earlier in the click order, so it hides this button.
  preset.AddButton(999, {800, 770, 820, 835});
  int32_t opened = -1;
  auto open = [&](CPanelButton&, int32_t number) { opened = number; };
  EXPECT_FALSE(panel.OnClick(810, 800, open));
  EXPECT_EQ(opened, -1);
  // Without the take block in the way the preset block gets it.
  panel.Area(AreaId::kTake).Block().SetBlockRect({});
  EXPECT_TRUE(panel.OnClick(810, 800, open));
  EXPECT_EQ(opened, 999);
}

// Every block holds the same point and a button there with its own number;
// removing the winner each time reveals the whole order.
TEST_F(PanelTest, ClickOrder) {
  const std::vector<AreaId> expected = {AreaId::kTake,       AreaId::kBotGroup1, AreaId::kBottom2,     AreaId::kBottom3,
                                        AreaId::kPreset,     AreaId::kProgram,   AreaId::kPreview,     AreaId::kAudPvw,
                                        AreaId::kAudPgm,     AreaId::kAudPst,    AreaId::kTrans,       AreaId::kKeypad,
                                        AreaId::kKeyer,      AreaId::kRightUtil, AreaId::kSmallSelect, AreaId::kLcd,
                                        AreaId::kChanSelect, AreaId::kChanSelAux};
  CPanel panel;
  for (AreaId id : AllAreas()) {
    CButtonBlock& block = panel.Area(id).Block();
    block.SetBlockRect({0, 0, 10, 10});
    // The area's id is part of the number, so the number reported by a click tells which block
    // took it.
    block.AddButton(500 + static_cast<int32_t>(id), {0, 0, 10, 10});
  }
  for (AreaId id : expected) {
    int32_t opened = -1;
    EXPECT_TRUE(panel.OnClick(5, 5, [&](CPanelButton&, int32_t number) { opened = number; }));
    EXPECT_EQ(opened, 500 + static_cast<int32_t>(id)) << panel.Area(id).ClassName();
    // With an empty rectangle the block no longer holds the point, and the next block in the order
    // gets the following click.
    panel.Area(id).Block().SetBlockRect({});
  }
  // Once all the listed blocks are emptied nothing is left to hit, which shows that the list of
  // expected areas is complete.
  EXPECT_FALSE(panel.OnClick(5, 5, [](CPanelButton&, int32_t) {}));
}

// Every block has a button with the same number; clearing the block that
// FindButton found each time reveals the search order.
TEST_F(PanelTest, ButtonSearchOrder) {
  const std::vector<AreaId> expected = {
      AreaId::kAudPgm,     AreaId::kAudPst,      AreaId::kAudPvw,    AreaId::kTrans,
      AreaId::kTake,       AreaId::kSmallSelect, AreaId::kRightUtil, AreaId::kProgram,
      AreaId::kPreview,    AreaId::kPreset,      AreaId::kLcd,       AreaId::kKeyer,
      AreaId::kChanSelect, AreaId::kChanSelAux,  AreaId::kBottom2,   AreaId::kBotGroup1};
  CPanel panel;
  for (AreaId id : AllAreas()) {
    CButtonBlock& block = panel.Area(id).Block();
    block.AddButton(700, {});
    // The numbers are equal on purpose, so the function index carries the area's id instead. Slot
    // 0 is the button just added, because a new panel's blocks are empty.
    block.SetButtonFunction(0, static_cast<int32_t>(id));
  }
  for (AreaId id : expected) {
    CPanelButton* found = panel.FindButton(700);
    // Stops the test if the search ends early, since the next line follows the pointer.
    ASSERT_NE(found, nullptr) << panel.Area(id).ClassName();
    EXPECT_EQ(found->GetFunction(), static_cast<int32_t>(id)) << panel.Area(id).ClassName();
    panel.Area(id).Block().Clear();
  }
  // The keypad and CBottom3Area still hold number 700 but are never searched.
  EXPECT_EQ(panel.FindButton(700), nullptr);
  EXPECT_EQ(panel.GetMaxButtonNumber(), -1);
}

TEST_F(PanelTest, MaxButtonNumberIgnoresUnsearchedBlocks) {
  CPanel panel;
  EXPECT_EQ(panel.GetMaxButtonNumber(), -1);
  // The keypad and kBottom3 get the highest numbers in this test. If they were counted, the result
  // would be 900 or 901 instead of -1 and later 3.
  panel.Area(AreaId::kKeypad).Block().AddButton(900, {});
  panel.Area(AreaId::kBottom3).Block().AddButton(901, {});
  EXPECT_EQ(panel.GetMaxButtonNumber(), -1);
  panel.Area(AreaId::kBotGroup1).Block().AddButton(3, {});
  panel.Area(AreaId::kLcd).Block().AddButton(0, {});
  EXPECT_EQ(panel.GetMaxButtonNumber(), 3);
}

TEST_F(PanelTest, AssignFunction) {
  CPanel panel = DefaultPanel();
  // FindFunction takes the same two numbers as AssignFunction, but the other way round.
  const int take = m_functions.FindFunction(3, 6);
  panel.AssignFunction(100, 6, 3, m_functions);
  EXPECT_EQ(panel.FindButton(100)->GetFunction(), take);
  // An unknown function leaves the button unassigned.
  panel.AssignFunction(100, 99, 0, m_functions);
  EXPECT_EQ(panel.FindButton(100)->GetFunction(), -1);
  // An unknown number changes nothing.
  const CPanel before = panel;
  // 77 lies in the gap between the two default number ranges, so no button has it. Every block is
  // then compared with the copy to show that no other button was touched instead.
  panel.AssignFunction(77, 6, 3, m_functions);
  for (AreaId id : AllAreas()) {
    for (int32_t slot = 0; slot < panel.Area(id).Block().GetButtonCount(); ++slot) {
      EXPECT_EQ(panel.Area(id).Block().GetButton(slot)->GetFunction(),
                before.Area(id).Block().GetButton(slot)->GetFunction());
    }
  }
}

// Panels for the indexes: the defaults, the defaults with numbers shared
// across blocks (searched or not) and negative ones, numbers far apart, none.
std::vector<CPanel> IndexedPanels(const CPanel& defaults) {
  std::vector<CPanel> panels(4, defaults);
  // Number 100 now exists three times in searched blocks, and the preview row's button has to win
  // because it is searched first. 101 in the keypad must not compete with the preview row's own
  // 101, and 500 sits only in a block that is not searched.
  CPanel& shared = panels[1];
  for (const auto& [id, number] : std::vector<std::pair<AreaId, int32_t>>{{AreaId::kBotGroup1, 100},
                                                                          {AreaId::kLcd, 100},
                                                                          {AreaId::kKeypad, 101},
                                                                          {AreaId::kTake, -5},
                                                                          {AreaId::kKeyer, -5},
                                                                          {AreaId::kBottom3, 500},
                                                                          {AreaId::kPreset, 190}}) {
    shared.Area(id).Block().AddButton(number, {});
  }
  // Very few buttons whose numbers reach both ends of the 32-bit range, so a lookup cannot count
  // on numbers being small or close together. Number 7 is shared by two searched blocks, and 8
  // exists only in the unsearched keypad.
  CPanel& sparse = panels[2];
  for (AreaId id : AllAreas()) sparse.Area(id).Block().Clear();
  for (const auto& [id, number] : std::vector<std::pair<AreaId, int32_t>>{{AreaId::kAudPgm, 1000000},
                                                                          {AreaId::kAudPst, INT32_MIN},
                                                                          {AreaId::kTrans, INT32_MAX},
                                                                          {AreaId::kLcd, 7},
                                                                          {AreaId::kKeyer, 7},
                                                                          {AreaId::kKeypad, 8},
                                                                          {AreaId::kPreview, 0}}) {
    sparse.Area(id).Block().AddButton(number, {});
  }
  for (AreaId id : AllAreas()) panels[3].Area(id).Block().Clear();
  return panels;
}

// Every number a panel's blocks hold, its neighbours and the ends of the range.
std::vector<int32_t> ProbedNumbers(const CPanel& panel) {
  std::vector<int32_t> numbers = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
  for (AreaId id : AllAreas()) {
    for (const CPanelButton& button : panel.Area(id).Block().Buttons()) {
      // Counted in 64 bits because the neighbours of INT32_MIN and INT32_MAX do not fit in 32.
      // Those outside the range are left out. Numbers may appear more than once in the result,
      // which does no harm to the tests.
      for (int64_t near = int64_t{button.GetNumber()} - 1; near <= int64_t{button.GetNumber()} + 1; ++near)
        if (near >= INT32_MIN && near <= INT32_MAX) numbers.push_back(static_cast<int32_t>(near));
    }
  }
  return numbers;
}

TEST_F(PanelTest, ButtonIndexFindsWhatTheSearchOrderFinds) {
  // The loop takes references, so the index and FindButton look at the same panel and their
  // results can be compared as pointers. Copies would have buttons at other addresses.
  for (const CPanel& panel : IndexedPanels(DefaultPanel())) {
    const CPanel::ButtonIndex index(panel);
    std::map<int32_t, const CPanelButton*> found;  // the walk's answers, by number
    for (int32_t number : ProbedNumbers(panel)) {
      EXPECT_EQ(index.Find(number), panel.FindButton(number)) << number;
      // The map keeps one button per number and sorts by number. Negative numbers are left out, as
      // ButtonsInNumberOrder does not return them although Find does find them.
      if (number >= 0 && panel.FindButton(number) != nullptr) found[number] = panel.FindButton(number);
    }
    std::vector<const CPanelButton*> inOrder;
    for (const auto& [number, button] : found) inOrder.push_back(button);
    EXPECT_EQ(panel.ButtonsInNumberOrder(), inOrder);
  }
}

TEST_F(PanelTest, FunctionAssignerAssignsAsAssignFunctionDoes) {
  // A second function with the code of Take: the first one is the one found.
  m_functions.AddFunction("Take again", 3, 6, "TAKE", 0, 0);
  for (const CPanel& panel : IndexedPanels(DefaultPanel())) {
    // Two equal copies get the same assignments, one through the assigner and one through
    // AssignFunction, which serves as the reference.
    CPanel assigned = panel;
    CPanel walked = panel;
    CPanel::FunctionAssigner assigner(assigned, m_functions);
    // More assignments than the assigner walks for before its indexes.
    int step = 0;
    for (int round = 0; round < 3; ++round) {
      for (int32_t number : ProbedNumbers(panel)) {
        // The group changes with a period of 3 and the opcode with a period of 5, so 15 steps go
        // through every pairing. Group 99 is unknown and has to clear the button; step 3 gives
        // group 6 with opcode 3, the code that now exists twice.
        const int32_t group = step % 3 == 0 ? 6 : step % 3 == 1 ? 1 : 99;
        const int32_t opcode = step % 5;
        assigner.Assign(number, group, opcode);
        walked.AssignFunction(number, group, opcode, m_functions);
        ++step;
      }
    }
    // The panel without buttons is the tightest case: it has 7 probed numbers, so two rounds would
    // give 14 steps and only the third brings it to 21.
    ASSERT_GT(step, 16);
    for (AreaId id : AllAreas()) {
      const auto assignedButtons = assigned.Area(id).Block().Buttons();
      const auto walkedButtons = walked.Area(id).Block().Buttons();
      ASSERT_EQ(assignedButtons.size(), walkedButtons.size());
      // Compares slot by slot and not by number, because with shared numbers a lookup would reach
      // only the first button and miss a wrong change to another.
      for (size_t slot = 0; slot < assignedButtons.size(); ++slot)
        EXPECT_EQ(assignedButtons[slot].GetFunction(), walkedButtons[slot].GetFunction())
            << panel.Area(id).ClassName() << " slot " << slot;
    }
  }
}

TEST_F(PanelTest, KeypadButtonsCanBeClickedButNotAssigned) {
  CPanel panel;
  Draw(panel);  // fallback: the keypad gets numbers 17 to 33; only it has 30 to 33
  CPanelButton* clicked = nullptr;
  // The point (903, 10) lies just inside the top left corner of button 33, which is at 902, 9.
  EXPECT_TRUE(panel.OnClick(903, 10, [&](CPanelButton& button, int32_t number) {
    clicked = &button;
    EXPECT_EQ(number, 33);
  }));
  EXPECT_EQ(clicked, panel.Area(AreaId::kKeypad).Block().FindButton(33));
  // Assignment goes by the same search as FindButton, which leaves the keypad out. The call
  // therefore finds no button 33 and the keypad's own button stays unassigned.
  panel.AssignFunction(33, 6, 3, m_functions);
  EXPECT_EQ(panel.FindButton(33), nullptr);
  EXPECT_EQ(panel.Area(AreaId::kKeypad).Block().FindButton(33)->GetFunction(), -1);
}

// Reads what Serialize wrote: per block a caption, a count and pairs.
std::vector<std::vector<int32_t>> StoredNumbers(std::string_view bytes, size_t blocks) {
  // Follows the stored format by hand, so the order of the blocks can be checked without a second
  // panel. The caption is read only to get past it, and of each pair, which has the function
  // first, only the number is kept.
  CArchive in = CArchive::ForLoading(bytes);
  std::vector<std::vector<int32_t>> out;
  for (size_t b = 0; b < blocks; ++b) {
    std::string caption;
    int32_t count = 0;
    in.ReadString(caption);
    in.ReadInt(count);
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < count; ++i) {
      int32_t function = 0, number = 0;
      in.ReadInt(function);
      in.ReadInt(number);
      numbers.push_back(number);
    }
    out.push_back(numbers);
  }
  EXPECT_FALSE(in.Failed());
  // Shows that the given number of blocks is all there is; one more stored block would leave bytes
  // behind.
  EXPECT_TRUE(in.AtEnd());
  return out;
}

TEST_F(PanelTest, StoredOrder) {
  const std::vector<AreaId> expected = {AreaId::kLcd,        AreaId::kAudPvw,     AreaId::kAudPgm, AreaId::kAudPst,
                                        AreaId::kChanSelect, AreaId::kChanSelAux, AreaId::kKeyer,  AreaId::kTrans,
                                        AreaId::kBotGroup1,  AreaId::kBottom2,    AreaId::kTake,   AreaId::kPreview,
                                        AreaId::kProgram,    AreaId::kPreset};
  CPanel panel;
  // Each block gets a single button with the area's id as its number, so the stored numbers name
  // the blocks in the order they were written. The four areas missing from the expected list are
  // filled too, and would show up as bytes left over.
  for (AreaId id : AllAreas()) panel.Area(id).Block().AddButton(static_cast<int32_t>(id), {});
  CArchive out = CArchive::ForStoring();
  panel.Serialize(out);
  const auto stored = StoredNumbers(out.Bytes(), expected.size());
  ASSERT_EQ(stored.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(stored[i], std::vector<int32_t>{static_cast<int32_t>(expected[i])}) << i;
  }
}

TEST_F(PanelTest, LoadingKeepsRectanglesTypeAndUnstoredBlocks) {
  // Two changes set the saved panel apart from the defaults: button 100 gets a known function, and
  // button 36 is cleared by an unknown one. Both have to come through the archive.
  CPanel saved = DefaultPanel();
  saved.AssignFunction(100, 6, 3, m_functions);
  saved.AssignFunction(36, 99, 99, m_functions);
  CArchive out = CArchive::ForStoring();
  saved.Serialize(out);

  CPanel loaded;  // fallback-drawn, so every block has buttons and rectangles
  loaded.SetType("SOMETHING");
  Draw(loaded);
  // Copied after the paint and before the load, so it holds the rectangles and the unstored blocks
  // that loading must leave alone.
  const CPanel before = loaded;
  CArchive in = CArchive::ForLoading(out.Bytes());
  loaded.Serialize(in);
  ASSERT_FALSE(in.Failed());
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.GetType(), "SOMETHING");

  for (AreaId id : AllAreas()) {
    const CButtonBlock& block = loaded.Area(id).Block();
    EXPECT_EQ(block.GetBlockRect(), before.Area(id).Block().GetBlockRect());
    const bool unstored =
        id == AreaId::kSmallSelect || id == AreaId::kRightUtil || id == AreaId::kKeypad || id == AreaId::kBottom3;
    // Stored blocks have to match the saved panel, and the other four the panel as it was before
    // the load.
    const CButtonBlock& source = unstored ? before.Area(id).Block() : saved.Area(id).Block();
    ASSERT_EQ(block.GetButtonCount(), source.GetButtonCount()) << loaded.Area(id).ClassName();
    // The count can grow on loading. The preview row had 12 buttons after the fallback paint and
    // gets 16, so slots 12 to 15 have no earlier rectangle and are expected to have an empty one.
    for (int32_t slot = 0; slot < block.GetButtonCount(); ++slot) {
      EXPECT_EQ(block.GetButton(slot)->GetNumber(), source.GetButton(slot)->GetNumber());
      EXPECT_EQ(block.GetButton(slot)->GetFunction(), source.GetButton(slot)->GetFunction());
      // Slots keep the rectangles of the last layout.
      EXPECT_EQ(block.GetButton(slot)->GetRect(),
                before.Area(id).Block().GetButton(slot) ? before.Area(id).Block().GetButton(slot)->GetRect() : CRect{});
    }
  }
  EXPECT_EQ(loaded.FindButton(100)->GetFunction(), m_functions.FindFunction(3, 6));
  EXPECT_EQ(loaded.FindButton(36)->GetFunction(), -1);
}

TEST_F(PanelTest, LoadFailsOnTruncatedOrOversizedBlocks) {
  CArchive out = CArchive::ForStoring();
  DefaultPanel().Serialize(out);
  const std::string_view bytes = out.Bytes();

  CPanel truncated;
  // One byte less cuts into the last number stored, so everything before it reads well and only
  // the end fails.
  CArchive in = CArchive::ForLoading(bytes.substr(0, bytes.size() - 1));
  truncated.Serialize(in);
  EXPECT_TRUE(in.Failed());

  CArchive oversized = CArchive::ForStoring();
  oversized.WriteString("");
  // A block header that claims 1024 buttons with no data after it. The load has to fail without
  // leaving buttons in the LCD block, which is the first one stored and so the one this header
  // belongs to.
  oversized.WriteInt(1024);
  CPanel panel;
  CArchive in2 = CArchive::ForLoading(oversized.Bytes());
  panel.Serialize(in2);
  EXPECT_TRUE(in2.Failed());
  EXPECT_EQ(panel.Area(AreaId::kLcd).Block().GetButtonCount(), 0);
}

TEST_F(PanelTest, CopiesAreIndependent) {
  CPanel panel = DefaultPanel();
  Draw(panel);
  CPanel copy = panel;
  // Button 157 is the first take button. Its default function is not the one assigned here, so the
  // two panels must differ afterwards.
  copy.AssignFunction(157, 6, 3, m_functions);
  EXPECT_NE(panel.FindButton(157)->GetFunction(), copy.FindButton(157)->GetFunction());
  int32_t opened = -1;
  // The copy was never drawn itself. The click at (750, 800) can hit only because the rectangles
  // from the original's layout were copied with the buttons.
  EXPECT_TRUE(copy.OnClick(750, 800, [&](CPanelButton&, int32_t number) { opened = number; }));
  EXPECT_EQ(opened, 157);
}
}  // namespace
