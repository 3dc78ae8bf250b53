// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/bottom3_area.h"

void CBottom3Area::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t top = RowTop();
  // Slots 0 and 1 are placed first; adding number 16 then moves it (it is
  // the only button this block holds) to the third position.
  m_block.SetButtonRect(0, ButtonAt(CellLeft(0), top));
  m_block.SetButtonRect(1, ButtonAt(CellLeft(1), top));
  m_block.AddButton(16, ButtonAt(CellLeft(2), top));
  m_block.SetButtonRect(2, ButtonAt(CellLeft(2), top));
}

void CBottom3Area::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kFallback);
}
