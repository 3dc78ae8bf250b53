// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/aud_pvw_area.h"

// Places the row's buttons and names their default functions. The VELKOR layout positions four
// existing slots, while the other branch empties the block and adds five buttons numbered 17 to
// 21.
void CAudPvwArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t top = RowTop();
  if (layout == PanelLayout::kVelkor) {
    for (int32_t slot = 0; slot < 4; ++slot) m_block.SetButtonRect(slot, ButtonAt(CellLeft(slot), top));
    return;
  }
  m_block.Clear();
  for (int32_t k = 0; k < 5; ++k) m_block.AddButton(17 + k, ButtonAt(CellLeft(k), top));
}

void CAudPvwArea::SetDefaults(const CFunctionCodeIndex& functions) {
  // Each entry is group, operation code, button number.
  ApplyDefaults(functions, {{13, 0, 0}, {13, 1, 1}, {13, 2, 2}, {13, 3, 3}});
}
