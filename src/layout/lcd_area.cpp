// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/lcd_area.h"

#include "panel/labeler.h"
#include "panel/panel_button.h"
#include "panel/panel_draw_data.h"
#include "platform/drawing_context.h"

namespace {
// A rectangle narrower or lower than twice `by` comes out inverted.
CRect Deflated(const CRect& rect, int32_t by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}
}  // namespace

void CLcdArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t bw = ButtonWidth();
  // About 0.27 of a width: with bw 100 the gap is 27, so slot 0 starts at 27 and slot 1 at 154.
  const int32_t gap = (81 * bw) / 300;
  const int32_t top = m_areaRect.bottom - ButtonHeight();
  for (int32_t slot = 0; slot < 6; ++slot) {
    m_block.SetButtonRect(slot, ButtonAt(m_areaRect.left + (slot + 1) * gap + slot * bw, top));
  }
}

CRect CLcdArea::FrameRect() const {
  const int32_t bw = ButtonWidth();
  const int32_t bh = ButtonHeight();
  return {m_areaRect.left + bw / 2, m_areaRect.top + bh / 2, m_areaRect.right - bw / 2, m_areaRect.bottom - 2 * bh};
}

CRect CLcdArea::ScreenRect() const {
  const CRect frame = FrameRect();
  const int32_t dx = ButtonWidth() / 4;
  const int32_t dy = ButtonHeight() / 4;
  return {frame.left + dx, frame.top + dy, frame.right - dx, frame.bottom - dy};
}

CRect CLcdArea::UpperTextRect() const {
  const CRect screen = ScreenRect();
  return Deflated({screen.left, screen.top, screen.right, screen.top + (2 * (screen.bottom - screen.top)) / 3}, 3);
}

// Taken as a third up from the bottom, so rounding cannot make it overlap the upper text: a height
// of 100 splits into 66 and 33 before deflating.
CRect CLcdArea::LowerTextRect() const {
  const CRect screen = ScreenRect();
  return Deflated({screen.left, screen.bottom - (screen.bottom - screen.top) / 3, screen.right, screen.bottom}, 2);
}

std::string CLcdArea::TargetLine(const PanelDrawData& data) {
  const std::string& target = data.addressingMode == PanelDrawData::kAddressByIp ? data.targetAddress : data.targetName;
  return "Current target:  " + target;
}

void CLcdArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  dc.DrawRectangle(FrameRect());

  const IDrawingContext::BrushHandle previous = dc.SelectSolidBrush(kScreen);
  dc.DrawRoundRect(ScreenRect(), CPanelButton::kCornerEllipse, CPanelButton::kCornerEllipse);
  dc.RestoreBrush(previous);

  const CLabeler labeler;
  labeler.DrawLabelLines(dc, LowerTextRect(), "Click on any button", "to change its configuration.", kText, kScreen);
  labeler.DrawLabelLines(dc, UpperTextRect(), "Velkor Panel Configurator", TargetLine(data), kText, kScreen);

  DrawBlock(dc, data, PanelLayout::kVelkor);
}

void CLcdArea::SetDefaults(const CFunctionCodeIndex& functions) {
  ApplyDefaults(functions, {{18, 0, 36}, {18, 1, 37}, {18, 2, 38}, {18, 3, 39}, {18, 4, 40}, {18, 5, 41}});
}
