// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/keypad_area.h"

void CKeypadArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  m_block.Clear();
  for (int32_t k = 0; k < 16; ++k) m_block.AddButton(17 + k, ButtonAt(CellLeft(k % 4), CellTop(1 + k / 4)));
  // About three quarters of a button high, in row 0 between columns 2 and 3.
  const int32_t bw = ButtonWidth();
  const int32_t bh = ButtonHeight();
  const int32_t left = m_areaRect.left + 2 * bw + bw / 2;
  // With bh 40 the button spans 5 to 35, leaving an eighth of a height free above and below.
  const int32_t bottom = m_areaRect.top + bh - bh / 8;
  m_block.AddButton(33, {left, bottom - (6 * bh) / 8, left + bw, bottom});
}

void CKeypadArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kFallback);
}
