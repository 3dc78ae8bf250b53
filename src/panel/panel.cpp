// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/panel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "functions/function_code_index.h"
#include "functions/function_list.h"
#include "layout/layout_math.h"
#include "platform/archive.h"

namespace {
using AreaId = CPanel::AreaId;

// Blocks FindButton, GetMaxButtonNumber and AssignFunction look at, in
// order. The keypad and CBottom3Area are not among them.
constexpr std::array kSearchOrder{AreaId::kAudPgm,     AreaId::kAudPst,      AreaId::kAudPvw,    AreaId::kTrans,
                                  AreaId::kTake,       AreaId::kSmallSelect, AreaId::kRightUtil, AreaId::kProgram,
                                  AreaId::kPreview,    AreaId::kPreset,      AreaId::kLcd,       AreaId::kKeyer,
                                  AreaId::kChanSelect, AreaId::kChanSelAux,  AreaId::kBottom2,   AreaId::kBotGroup1};

// Blocks tried for a click, in order; the first whose outline holds the
// point takes the click.
constexpr std::array kClickOrder{AreaId::kTake,       AreaId::kBotGroup1, AreaId::kBottom2,     AreaId::kBottom3,
                                 AreaId::kPreset,     AreaId::kProgram,   AreaId::kPreview,     AreaId::kAudPvw,
                                 AreaId::kAudPgm,     AreaId::kAudPst,    AreaId::kTrans,       AreaId::kKeypad,
                                 AreaId::kKeyer,      AreaId::kRightUtil, AreaId::kSmallSelect, AreaId::kLcd,
                                 AreaId::kChanSelect, AreaId::kChanSelAux};

// The keypad, kSmallSelect and kBottom3 are absent, so SetDefaults leaves their buttons as they
// are.
constexpr std::array kDefaultsOrder{AreaId::kAudPgm,     AreaId::kAudPst,    AreaId::kAudPvw,   AreaId::kTrans,
                                    AreaId::kTake,       AreaId::kRightUtil, AreaId::kProgram,  AreaId::kPreview,
                                    AreaId::kPreset,     AreaId::kLcd,       AreaId::kKeyer,    AreaId::kChanSelect,
                                    AreaId::kChanSelAux, AreaId::kBottom2,   AreaId::kBotGroup1};

// LayoutVelkor must fill a rectangle for every id listed here; an id without one would be laid out
// with an empty rectangle. AreasInLayoutOrder hands out the same sequence.
constexpr std::array kVelkorLayoutOrder{AreaId::kAudPst,     AreaId::kAudPgm,     AreaId::kAudPvw, AreaId::kLcd,
                                        AreaId::kChanSelect, AreaId::kChanSelAux, AreaId::kKeyer,  AreaId::kTrans,
                                        AreaId::kBotGroup1,  AreaId::kBottom2,    AreaId::kTake,   AreaId::kPreset,
                                        AreaId::kProgram,    AreaId::kPreview};
// The same fourteen areas as in kVelkorLayoutOrder, in another order. Serialize happens to follow
// this sequence too but names its members itself, so reordering this list does not touch the
// document file.
constexpr std::array kVelkorDrawOrder{AreaId::kLcd,        AreaId::kAudPvw,     AreaId::kAudPgm, AreaId::kAudPst,
                                      AreaId::kChanSelect, AreaId::kChanSelAux, AreaId::kKeyer,  AreaId::kTrans,
                                      AreaId::kBotGroup1,  AreaId::kBottom2,    AreaId::kTake,   AreaId::kPreview,
                                      AreaId::kProgram,    AreaId::kPreset};

// Here the keypad, kSmallSelect, kRightUtil and kBottom3 join in, while kLcd, kChanSelect and
// kChanSelAux are left out. An id added here needs a rectangle in LayoutFallback and a place in
// kFallbackDrawOrder.
constexpr std::array kFallbackLayoutOrder{
    AreaId::kKeypad,    AreaId::kKeyer,     AreaId::kAudPvw,  AreaId::kAudPgm,      AreaId::kAudPst,
    AreaId::kPreview,   AreaId::kProgram,   AreaId::kPreset,  AreaId::kSmallSelect, AreaId::kTrans,
    AreaId::kRightUtil, AreaId::kBotGroup1, AreaId::kBottom2, AreaId::kBottom3,     AreaId::kTake};
constexpr std::array kFallbackDrawOrder{AreaId::kTake,   AreaId::kBotGroup1, AreaId::kBottom2,    AreaId::kBottom3,
                                        AreaId::kPreset, AreaId::kProgram,   AreaId::kPreview,    AreaId::kAudPvw,
                                        AreaId::kAudPgm, AreaId::kAudPst,    AreaId::kTrans,      AreaId::kKeypad,
                                        AreaId::kKeyer,  AreaId::kRightUtil, AreaId::kSmallSelect};

// The button size for a client size: 65 x 65 at 1590 x 881.
CRect ButtonRectFor(int32_t width, int32_t height) {
  // Width and height scale separately, so buttons are square only when the client keeps the
  // proportions of 1590 x 881: a client of 3180 x 881 gives 130 x 65.
  return {0, 0, ScaleBy(65, width, 1590), ScaleBy(65, height, 881)};
}
}  // namespace

// Any type other than kVelkorType takes the fallback, so a new type needs its own branch here
// before it can have its own layout.
PanelLayout CPanel::CurrentLayout() const {
  return m_type == kVelkorType ? PanelLayout::kVelkor : PanelLayout::kFallback;
}

// The one place that ties an id to its member. The order tables above work only through it, so a
// new area needs a case here as well as entries in the tables that should include it.
CPanelArea& CPanel::Area(AreaId id) {
  switch (id) {
    case AreaId::kChanSelAux:
      return m_chanSelAux;
    case AreaId::kChanSelect:
      return m_chanSelect;
    case AreaId::kLcd:
      return m_lcd;
    case AreaId::kSmallSelect:
      return m_smallSelect;
    case AreaId::kRightUtil:
      return m_rightUtil;
    case AreaId::kKeyer:
      return m_keyer;
    case AreaId::kKeypad:
      return m_keypad;
    case AreaId::kTrans:
      return m_trans;
    case AreaId::kAudPst:
      return m_audPst;
    case AreaId::kAudPgm:
      return m_audPgm;
    case AreaId::kAudPvw:
      return m_audPvw;
    case AreaId::kPreview:
      return m_preview;
    case AreaId::kProgram:
      return m_program;
    case AreaId::kPreset:
      return m_preset;
    case AreaId::kBottom3:
      return m_bottom3;
    case AreaId::kBottom2:
      return m_bottom2;
    case AreaId::kBotGroup1:
      return m_botGroup1;
    case AreaId::kTake:
      return m_take;
  }
  return m_take;  // not reached: every id is listed
}

// The other overload only picks a member and changes nothing, so the cast merely shares its
// switch, and the result is const again.
const CPanelArea& CPanel::Area(AreaId id) const { return const_cast<CPanel*>(this)->Area(id); }

// Also turns the panel into the VELKOR type, so the next layout and draw use that arrangement
// whatever the type was before.
void CPanel::SetDefaults(const CFunctionCodeIndex& functions) {
  m_type = kVelkorType;
  for (AreaId id : kDefaultsOrder) Area(id).SetDefaults(functions);
}

// The index is built once for all areas and lives until the call returns. A caller with several
// panels to fill can build one index and use the other overload for each.
void CPanel::SetDefaults(const CFunctionList& functions) { SetDefaults(CFunctionCodeIndex(functions)); }

// Lays the panel out on every draw, since the rectangles follow the client size and are not
// stored. OnClick later tests the point against the rectangles left by the latest layout, so a
// layout must come before clicks can hit anything.
void CPanel::Draw(IDrawingContext& dc, const CRect& client, const PanelDrawData& data) {
  const PanelLayout layout = CurrentLayout();
  Layout(client);
  if (layout == PanelLayout::kVelkor) {
    for (AreaId id : kVelkorDrawOrder) Area(id).Draw(dc, data, layout);
  } else {
    for (AreaId id : kFallbackDrawOrder) Area(id).Draw(dc, data, layout);
  }
}

void CPanel::Layout(const CRect& client) {
  if (CurrentLayout() == PanelLayout::kVelkor) {
    LayoutVelkor(client);
  } else {
    LayoutFallback(client);
  }
}

void CPanel::LayoutArea(AreaId id, const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  Area(id).Layout(areaRect, buttonRect, layout);
}

// Positions are scaled from the real panel's drawing; the client's origin is
// taken as (0, 0) throughout.
void CPanel::LayoutVelkor(const CRect& client) {
  const int32_t w = client.Width();
  const int32_t h = client.Height();
  const CRect button = ButtonRectFor(w, h);
  const int32_t bw = button.Width();
  const int32_t bh = button.Height();
  // Two reference sizes are in use, 1590 x 881 and 477 x 352, and each number must be scaled
  // against its own. At a width of 1590, 90 stays 90 while 372 of 477 becomes 1240.
  const int32_t x90 = ScaleBy(90, w, 1590);
  const int32_t y770 = ScaleBy(770, h, 881);
  const int32_t yb = ScaleBy(154, h, 352);
  const int32_t x372 = ScaleBy(372, w, 477);
  const int32_t y28 = ScaleBy(28, h, 352);
  const int32_t y190 = ScaleBy(190, h, 352);
  const int32_t audioLeft = (3 * bw) / 2;

  // Indexed by AreaId; only the VELKOR areas are filled.
  std::array<CRect, kAreaCount> rects{};
  auto rect = [&rects](AreaId id) -> CRect& { return rects[static_cast<size_t>(id)]; };

  // The audio rows are stacked upwards from yb. With bh 65 and yb 385 they cover 320..385,
  // 223..288 and 126..191. The gaps are counted as 2 * (bh / 2), not bh, so that both come out as
  // 32 despite the integer division.
  rect(AreaId::kAudPst) = {audioLeft, yb - bh, audioLeft + 7 * bw, yb};
  rect(AreaId::kAudPgm) = {audioLeft, yb - 2 * bh - bh / 2, audioLeft + 7 * bw, yb - bh - bh / 2};
  rect(AreaId::kAudPvw) = {audioLeft, yb - 3 * bh - 2 * (bh / 2), audioLeft + 4 * bw, yb - 2 * bh - 2 * (bh / 2)};
  rect(AreaId::kLcd) = {ScaleBy(192, w, 477), 0, ScaleBy(342, w, 477), ScaleBy(157, h, 352)};
  rect(AreaId::kChanSelect) = {x372, y28, x372 + 4 * bw, y28 + 3 * bh};
  rect(AreaId::kChanSelAux) = {x372, y28 + 3 * bh + bh / 4, x372 + 4 * bw, y28 + 5 * bh + bh / 4};
  rect(AreaId::kKeyer) = {x372, y190, x372 + 4 * bw, y190 + 4 * bh};
  rect(AreaId::kTrans) = {x372, y190 + 4 * bh + bh / 8, x372 + 4 * bw, y190 + 6 * bh + bh / 8};
  rect(AreaId::kBotGroup1) = {x90, y770, x90 + 5 * bw, y770 + bh};
  // Each rectangle of the bottom row starts from the right edge of the one before, so these
  // assignments must keep their order. At bw 65 kBotGroup1 ends at 415, kBottom2 runs from 441 to
  // 701 and kTake starts at 740.
  const int32_t bottom2Left = rect(AreaId::kBotGroup1).right + 2 * (bw / 5);
  rect(AreaId::kBottom2) = {bottom2Left, y770, bottom2Left + 4 * bw, y770 + bh};
  const int32_t takeLeft = rect(AreaId::kBottom2).right + 3 * (bw / 5);
  rect(AreaId::kTake) = {takeLeft, y770, takeLeft + 6 * bw + (3 * bw) / 5, y770 + bh};
  // Chosen so that the three long rows end level with kTake: at bw 65 both right edges are 90 +
  // 1040 + 39 = 1169. When bw is not a multiple of 5 the divisions round differently and the edges
  // may be a few units apart.
  const int32_t busRight = x90 + 16 * bw + 3 * (bw / 5);
  const int32_t busGap = 2 * (bh / 5);
  rect(AreaId::kPreset) = {x90, y770 - bh / 2 - bh, busRight, y770 - bh / 2};
  // The rows build upwards, each from the top of the one below. At 1590 x 881 kPreset is 673..738,
  // kProgram 582..647 and kPreview 491..556.
  const int32_t presetTop = rect(AreaId::kPreset).top;
  rect(AreaId::kProgram) = {x90, presetTop - busGap - bh, busRight, presetTop - busGap};
  const int32_t programTop = rect(AreaId::kProgram).top;
  rect(AreaId::kPreview) = {x90, programTop - busGap - bh, busRight, programTop - busGap};

  for (AreaId id : kVelkorLayoutOrder) LayoutArea(id, rect(id), button, PanelLayout::kVelkor);
}

void CPanel::LayoutFallback(const CRect& client) {
  const int32_t w = client.Width();
  const int32_t h = client.Height();
  const CRect button = ButtonRectFor(w, h);
  const int32_t bw = button.Width();
  const int32_t bh = button.Height();
  const int32_t x905 = ScaleBy(905, w, 1590);
  const int32_t y770 = ScaleBy(770, h, 881);
  const int32_t y280 = ScaleBy(280, h, 881);
  const int32_t y0 = h / 2 + bh / 2;
  const int32_t y3 = h / 2 + y280 + (2 * bh) / 3;
  // One third of the height from y0 to y3. At height 881 with bh 65, y0 is 472, y3 is 763 and d is
  // 97, so the rows start at 472, 569 and 666.
  const int32_t d = (y280 + (2 * bh) / 3 - bh / 2) / 3;

  std::array<CRect, kAreaCount> rects{};
  auto rect = [&rects](AreaId id) -> CRect& { return rects[static_cast<size_t>(id)]; };

  rect(AreaId::kKeypad) = {ScaleBy(740, w, 1590), 0, ScaleBy(1065, w, 1590), 5 * bh};
  // Starts at the keypad's right edge and uses w itself as its own, so no scaling remainder is
  // left at the client's edge.
  rect(AreaId::kKeyer) = {ScaleBy(1065, w, 1590), 0, w, 6 * bh};
  // The audio rows start one button height, not width, from the left.
  rect(AreaId::kAudPvw) = {bh, bh, bh + 9 * bw, 2 * bh};
  rect(AreaId::kAudPgm) = {bh, 2 * bh + bh / 2, bh + 9 * bw, 3 * bh + bh / 2};
  rect(AreaId::kAudPst) = {bh, 3 * bh + 2 * (bh / 2), bh + 9 * bw, 4 * bh + 2 * (bh / 2)};
  rect(AreaId::kPreview) = {0, y0, x905, y0 + d};
  rect(AreaId::kProgram) = {0, y0 + d, x905, y0 + 2 * d};
  // Ends at y3 instead of y0 + 3 * d, so the last row takes up what the division by three left
  // over and stays level with kRightUtil.
  rect(AreaId::kPreset) = {0, y0 + 2 * d, x905, y3};
  // Six buttons wide and an eighth higher than one button, ending one button height above the
  // kPreview row.
  rect(AreaId::kSmallSelect) = {x905 - 7 * bw, y0 - 2 * bh - bh / 8, x905 - bw, y0 - bh};
  rect(AreaId::kTrans) = {x905 + bw / 2, h / 2 + bh, ScaleBy(1200, w, 1590), h / 2 + 4 * bh};
  rect(AreaId::kRightUtil) = {ScaleBy(1200, w, 1590), h / 2, w, y3};
  const int32_t botGroupLeft = ScaleBy(90, w, 1590);
  rect(AreaId::kBotGroup1) = {botGroupLeft, y770, botGroupLeft + 4 * bw, y770 + bh};
  const int32_t bottom2Left = ScaleBy(370, w, 1590);
  rect(AreaId::kBottom2) = {bottom2Left, y770, bottom2Left + 4 * bw, y770 + bh};
  const int32_t bottom3Left = ScaleBy(655, w, 1590);
  rect(AreaId::kBottom3) = {bottom3Left, y770, bottom3Left + 3 * bw, y770 + bh};
  // Takes whatever remains of the row, so kBottom3 must be set first: at 1590 x 881 it runs from
  // 655 + 195 = 850 to 1590.
  rect(AreaId::kTake) = {rect(AreaId::kBottom3).right, y770, w, y770 + bh};

  for (AreaId id : kFallbackLayoutOrder) LayoutArea(id, rect(id), button, PanelLayout::kFallback);
}

// The argument decides, not the panel's own type. The pointers refer to this panel's members and
// must not outlive it.
std::vector<const CPanelArea*> CPanel::AreasInLayoutOrder(PanelLayout layout) const {
  std::vector<const CPanelArea*> areas;
  if (layout == PanelLayout::kVelkor) {
    for (AreaId id : kVelkorLayoutOrder) areas.push_back(&Area(id));
  } else {
    for (AreaId id : kFallbackLayoutOrder) areas.push_back(&Area(id));
  }
  return areas;
}

bool CPanel::OnClick(int32_t x, int32_t y, const OpenEditor& openEditor) {
  for (AreaId id : kClickOrder) {
    CButtonBlock& block = Area(id).Block();
    if (!block.PtInBlock(x, y)) continue;
    // The first block that holds the point takes the click, even when the
    // point is on none of its buttons.
    const int32_t number = block.HitTest(x, y);
    // HitTest gives -1 for a miss, but also for a button whose number is still the initial -1, so
    // such a button does not open the editor.
    if (number == -1) return false;
    CPanelButton* button = block.FindButton(number);
    // Without a callback the click counts as not handled.
    if (button == nullptr || !openEditor) return false;
    // The editor receives the panel's own button, so its changes take effect in place.
    openEditor(*button, number);
    return true;
  }
  return false;
}

// When several blocks hold the same number, the first in kSearchOrder wins, then the lowest slot.
// ButtonIndex has to give the same answer, because FunctionAssigner switches from this search to
// the index.
CPanelButton* CPanel::FindButton(int32_t number) {
  for (AreaId id : kSearchOrder) {
    if (CPanelButton* button = Area(id).Block().FindButton(number)) return button;
  }
  return nullptr;
}

const CPanelButton* CPanel::FindButton(int32_t number) const { return const_cast<CPanel*>(this)->FindButton(number); }

int32_t CPanel::GetMaxButtonNumber() const {
  int32_t highest = -1;
  bool any = false;
  for (AreaId id : kSearchOrder) {
    const CButtonBlock& block = Area(id).Block();
    if (block.GetButtonCount() == 0) continue;
    // The first filled block replaces the initial -1 instead of being compared with it, so a panel
    // whose only button is -5 reports -5. Empty blocks are skipped because their -1 would spoil
    // this too.
    highest = any ? std::max(highest, block.GetMaxButtonNumber()) : block.GetMaxButtonNumber();
    any = true;
  }
  return highest;
}

// Takes a snapshot for repeated lookups, in one of two forms: a table addressed by number, or a
// sorted list of pointers when the numbers lie far apart. Buttons added or renumbered afterwards
// are not noticed, so an index must be rebuilt after such changes.
CPanel::ButtonIndex::ButtonIndex(const CPanel& panel) {
  // The blocks' buttons in search order, asked of the panel once for the passes below.
  std::array<std::span<const CPanelButton>, kSearchOrder.size()> blocks;
  for (size_t i = 0; i < kSearchOrder.size(); ++i) blocks[i] = panel.Area(kSearchOrder[i]).Block().Buttons();

  size_t count = 0;
  int32_t lowest = std::numeric_limits<int32_t>::max();
  int32_t highest = std::numeric_limits<int32_t>::min();
  for (const std::span<const CPanelButton> block : blocks) {
    for (const CPanelButton& button : block) {
      ++count;
      lowest = std::min(lowest, button.GetNumber());
      highest = std::max(highest, button.GetNumber());
    }
  }
  // Leaves before the starting limits can enter the span calculation. m_buttons stays empty, and
  // Find then returns nullptr in either form.
  if (count == 0) return;

  // Each place keeps the first button with its number in search order.
  const auto span = static_cast<uint64_t>(int64_t{highest} - lowest) + 1;
  // Limits the table to about four places per button plus a fixed allowance. A hundred buttons
  // numbered 0..399 need 400 places, within 464, and get a table; two buttons numbered 0 and 100
  // need 101, above 72, and get the list.
  if (span <= 4 * count + 64) {
    m_byPlace = true;
    m_lowest = lowest;
    // Numbers that no button has keep the nullptr set here, which Find returns as its answer.
    m_buttons.resize(span);
    // From the last button in search order back: the first one with a number is written last and stays.
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
      for (auto button = block->rbegin(); button != block->rend(); ++button)
        m_buttons[static_cast<size_t>(int64_t{button->GetNumber()} - lowest)] = &*button;
    }
    return;
  }
  // Stable, so of the buttons sharing a number the first in search order
  // stays first, and unique keeps it.
  m_buttons.reserve(count);
  for (const std::span<const CPanelButton> block : blocks) {
    for (const CPanelButton& button : block) m_buttons.push_back(&button);
  }
  const auto byNumber = [](const CPanelButton* a, const CPanelButton* b) { return a->GetNumber() < b->GetNumber(); };
  const auto sameNumber = [](const CPanelButton* a, const CPanelButton* b) { return a->GetNumber() == b->GetNumber(); };
  std::stable_sort(m_buttons.begin(), m_buttons.end(), byNumber);
  m_buttons.erase(std::unique(m_buttons.begin(), m_buttons.end(), sameNumber), m_buttons.end());
}

const CPanelButton* CPanel::ButtonIndex::Find(int32_t number) const {
  if (m_byPlace) {
    // Subtracted in 64 bits, since a large number minus a negative m_lowest can exceed 32. The
    // result may lie outside the table on either side, hence both checks.
    const int64_t place = int64_t{number} - m_lowest;
    return place >= 0 && static_cast<uint64_t>(place) < m_buttons.size() ? m_buttons[static_cast<size_t>(place)]
                                                                         : nullptr;
  }
  const auto found =
      std::lower_bound(m_buttons.begin(), m_buttons.end(), number,
                       [](const CPanelButton* candidate, int32_t wanted) { return candidate->GetNumber() < wanted; });
  // lower_bound stops at the first number not below the wanted one, so equality must still be
  // tested: with 3 and 8 stored, a search for 5 stops at 8 and gives nullptr.
  return found != m_buttons.end() && (*found)->GetNumber() == number ? *found : nullptr;
}

CPanel::ButtonIndex::Iterator CPanel::ButtonIndex::FirstNotNegative() const {
  // Place 0 stands for m_lowest, so with -3 the number 0 is three places in. If all numbers are
  // negative the step is capped at the end: -10..-6 has five places, and 10 becomes 5. The place
  // returned may hold nullptr.
  if (m_byPlace)
    return m_lowest >= 0 ? m_buttons.begin()
                         : m_buttons.begin() + std::min<ptrdiff_t>(-int64_t{m_lowest}, std::ssize(m_buttons));
  return std::lower_bound(m_buttons.begin(), m_buttons.end(), 0, [](const CPanelButton* candidate, int32_t wanted) {
    return candidate->GetNumber() < wanted;
  });
}

// Keeps addresses, not copies, so the list is good only as long as the visited buttons stay where
// they are.
std::vector<const CPanelButton*> CPanel::ButtonsInNumberOrder() const {
  std::vector<const CPanelButton*> buttons;
  ForEachButtonInNumberOrder([&buttons](const CPanelButton& button) { buttons.push_back(&button); });
  return buttons;
}

void CPanel::AssignFunction(int32_t button, int32_t group, int32_t opcode, const CFunctionList& functions) {
  // An unknown button number changes nothing and the function list is not searched. FindFunction
  // takes the opcode before the group, the reverse of this method's own parameters.
  if (CPanelButton* found = FindButton(button)) found->SetFunction(functions.FindFunction(opcode, group));
}

// The first few assignments search directly, so a short run never pays for building the indexes;
// later ones use them. Assigning a function changes neither numbers nor slots, so the indexes stay
// valid between calls, but buttons must not be added or renumbered while the assigner is in use.
void CPanel::FunctionAssigner::Assign(int32_t button, int32_t group, int32_t opcode) {
  if (m_assignments < kAssignmentsBeforeIndexes) {
    ++m_assignments;
    m_panel.AssignFunction(button, group, opcode, m_functions);
    return;
  }
  // Both indexes are made together, the codes last, so testing m_codes answers for m_buttons as
  // well.
  if (!m_codes) {
    m_buttons.emplace(m_panel);
    m_codes.emplace(m_functions);
  }
  // The button belongs to the panel this assigner was given to change.
  if (const CPanelButton* found = m_buttons->Find(button))
    const_cast<CPanelButton*>(found)->SetFunction(m_codes->Find(opcode, group));
}

void CPanel::Serialize(CArchive& ar) {
  // The blocks in the document file, in order, up to the first failure.
  // Named members rather than Area(id), and no list of them on the stack:
  // this runs for every panel of every save and load.
  const auto exchange = [&ar](auto&... areas) {
    // The fold over && runs left to right and stops at the first block that leaves the archive
    // failed: if m_audPgm fails, m_audPst and all later blocks are not touched.
    static_cast<void>(((areas.Block().Serialize(ar), !ar.Failed()) && ...));
  };
  // This order is the file format, for saving and loading alike: moving, adding or removing a
  // member makes existing documents unreadable. The blocks of m_smallSelect, m_rightUtil, m_keypad
  // and m_bottom3 are not exchanged here.
  exchange(m_lcd, m_audPvw, m_audPgm, m_audPst, m_chanSelect, m_chanSelAux, m_keyer, m_trans, m_botGroup1, m_bottom2,
           m_take, m_preview, m_program, m_preset);
}
