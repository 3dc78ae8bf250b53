// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/small_select_area.h"

void CSmallSelectArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  m_block.Clear();
  m_block.AddButton(17, ButtonAt(CellLeft(0), m_areaRect.top));
  // Column 4 leaves three button widths free between the two.
  m_block.AddButton(18, ButtonAt(CellLeft(4), m_areaRect.top));
}

void CSmallSelectArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kFallback);
}
