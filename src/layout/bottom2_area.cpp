// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/bottom2_area.h"

// Arranges four buttons in one row, as slots 0 to 3 in VELKOR or as numbers 10 to 13 otherwise,
// and gives them codes 0 to 3 of group 5 as defaults.
void CBottom2Area::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t top = RowTop();
  if (layout == PanelLayout::kVelkor) {
    for (int32_t slot = 0; slot < 4; ++slot) m_block.SetButtonRect(slot, ButtonAt(CellLeft(slot), top));
    return;
  }
  for (int32_t k = 0; k < 4; ++k) m_block.AddButton(10 + k, ButtonAt(CellLeft(k), top));
}

void CBottom2Area::SetDefaults(const CFunctionCodeIndex& functions) {
  ApplyDefaults(functions, {{5, 0, 153}, {5, 1, 154}, {5, 2, 155}, {5, 3, 156}});
}
