// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/trans_area.h"

void CTransArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  if (layout == PanelLayout::kVelkor) {
    PlaceSlotsInGrid(8, 4);
    return;
  }
  for (int32_t k = 0; k < 12; ++k) m_block.AddButton(17 + k, ButtonAt(CellLeft(k % 4), CellTop(k / 4)));
}

void CTransArea::SetDefaults(const CFunctionCodeIndex& functions) {
  ApplyDefaults(
      functions,
      {{12, 0, 177}, {12, 1, 178}, {12, 2, 179}, {12, 3, 180}, {11, 0, 181}, {11, 1, 182}, {11, 2, 183}, {11, 3, 184}});
}
