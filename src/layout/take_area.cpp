// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/take_area.h"

void CTakeArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t bw = ButtonWidth();
  const int32_t left = m_areaRect.left;
  const int32_t top = RowTop();
  if (layout == PanelLayout::kVelkor) {
    // Each double button counts as two widths: with bw 30 and gap 6 the slots start at 0, 36, 102
    // and 138.
    const int32_t gap = bw / 5;
    m_block.SetButtonRect(0, ButtonAt(left, top));
    m_block.SetButtonRect(1, ButtonAt(left + bw + gap, top, 2));
    m_block.SetButtonRect(2, ButtonAt(left + 3 * bw + 2 * gap, top));
    m_block.SetButtonRect(3, ButtonAt(left + 4 * bw + 3 * gap, top, 2));
    return;
  }
  // Here a gap also precedes the first button: bw 30 gives gap 13 and starts at 13, 56, 129, 172
  // and 245.
  const int32_t gap = (13 * bw) / 30;
  m_block.AddButton(1, ButtonAt(left + gap, top));
  m_block.AddButton(2, ButtonAt(left + bw + 2 * gap, top, 2));
  m_block.AddButton(3, ButtonAt(left + 3 * bw + 3 * gap, top));
  m_block.AddButton(4, ButtonAt(left + 4 * bw + 4 * gap, top, 2));
  m_block.AddButton(5, ButtonAt(left + 6 * bw + 5 * gap, top));
}

void CTakeArea::SetDefaults(const CFunctionCodeIndex& functions) {
  ApplyDefaults(functions, {{6, 0, 157}, {6, 1, 158}, {6, 2, 159}, {6, 3, 160}});
}
