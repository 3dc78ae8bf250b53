// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/chan_select.h"

#include <array>

void CChanSelect::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  PlaceSlotsInGrid(12, 4);
}

void CChanSelect::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kVelkor);
}

void CChanSelect::SetDefaults(const CFunctionCodeIndex& functions) {
  std::array<DefaultButton, 12> buttons;
  for (int32_t code = 0; code < 10; ++code) buttons[static_cast<size_t>(code)] = {19, code, 16 + code};
  buttons[10] = {19, 20, 26};
  buttons[11] = {19, 21, 27};
  ApplyDefaults(functions, buttons);
}
