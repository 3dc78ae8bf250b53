// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/chan_sel_aux_area.h"

#include <array>

void CChanSelAuxArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  PlaceSlotsInGrid(8, 4);
}

void CChanSelAuxArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kVelkor);
}

void CChanSelAuxArea::SetDefaults(const CFunctionCodeIndex& functions) {
  std::array<DefaultButton, 8> buttons;
  buttons[0] = {2, 20, 28};
  for (int32_t number = 29; number <= 35; ++number) buttons[static_cast<size_t>(number - 28)] = {2, -1, number};
  ApplyDefaults(functions, buttons);
}
