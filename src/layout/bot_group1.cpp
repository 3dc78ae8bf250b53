// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/bot_group1.h"

// Arranges one row and sets its defaults. VELKOR positions five slots; the other layout adds four
// buttons numbered 6 to 9.
void CBotGroup1::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t top = RowTop();
  if (layout == PanelLayout::kVelkor) {
    for (int32_t slot = 0; slot < 5; ++slot) m_block.SetButtonRect(slot, ButtonAt(CellLeft(slot), top));
    return;
  }
  for (int32_t k = 0; k < 4; ++k) m_block.AddButton(6 + k, ButtonAt(CellLeft(k), top));
}

void CBotGroup1::SetDefaults(const CFunctionCodeIndex& functions) {
  // Built-in group 4 has only codes 0 and 1, so code -1 matches none of its functions.
  ApplyDefaults(functions, {{4, 0, 148}, {4, 1, 149}, {4, -1, 150}, {4, -1, 151}, {4, -1, 152}});
}
