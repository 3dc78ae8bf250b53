// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/keyer_area.h"

void CKeyerArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  if (layout == PanelLayout::kVelkor) {
    PlaceSlotsInGrid(16, 4);
    return;
  }
  // Grid row 0 stays empty.
  for (int32_t k = 0; k < 12; ++k) m_block.AddButton(17 + k, ButtonAt(CellLeft(k % 4), CellTop(1 + k / 4)));
  const int32_t bh = ButtonHeight();
  // The grid ends at 4 * bh; with bh 30 this button starts at 140, two thirds of a height lower.
  m_block.AddButton(29, ButtonAt(m_areaRect.left, m_areaRect.top + 4 * bh + (2 * bh) / 3));
}

void CKeyerArea::SetDefaults(const CFunctionCodeIndex& functions) {
  ApplyDefaults(functions, {{7, 0, 161},
                            {7, 1, 162},
                            {7, 2, 163},
                            {7, 3, 164},
                            {8, 0, 165},
                            {8, 1, 166},
                            {8, 2, 167},
                            {8, 3, 168},
                            {9, 0, 169},
                            {9, 1, 170},
                            {9, -1, 171},
                            {9, -1, 172},
                            {10, 0, 173},
                            {10, 1, 174},
                            {10, 2, 175},
                            {10, -1, 176}});
}
