// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/right_util_area.h"

#include "functions/function_code_index.h"

void CRightUtilArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t bw = ButtonWidth();
  const int32_t bh = ButtonHeight();
  const int32_t left = m_areaRect.left + bw / 2;
  const int32_t upperTop = m_areaRect.top + bh / 2;
  // With bh 30 the upper row spans 15 to 45 and the lower one starts at 90, one and a half heights
  // further down.
  const int32_t lowerTop = m_areaRect.top + 2 * bh + 2 * (bh / 2);
  m_block.Clear();
  for (int32_t k = 0; k < 4; ++k) m_block.AddButton(17 + k, ButtonAt(left + k * bw, upperTop));
  for (int32_t k = 0; k < 4; ++k) m_block.AddButton(21 + k, ButtonAt(left + k * bw, lowerTop));
}

void CRightUtilArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kFallback);
}

void CRightUtilArea::SetDefaults(const CFunctionCodeIndex& functions) {
  constexpr int32_t kGroup = 20;
  constexpr int32_t kSlots = 8;
  m_block.SetButtonCount(kSlots);
  m_block.SetButtonFunction(0, functions.Find(0, kGroup));
  for (int32_t slot = 1; slot < kSlots; ++slot) m_block.SetButtonFunction(slot, functions.Find(-1, kGroup));
}
