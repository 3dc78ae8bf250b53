// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/chan_select.h"

void CChanSelect::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout) {
  StoreLayout(areaRect, buttonRect);
  PlaceSlotsInGrid(12, 4);
}

void CChanSelect::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout) const {
  DrawBlock(dc, data, PanelLayout::kVelkor);
}

void CChanSelect::SetDefaults(const CFunctionList& functions) {
  std::vector<DefaultButton> buttons;
  for (int32_t code = 0; code < 10; ++code) buttons.push_back({19, code, 16 + code});
  buttons.push_back({19, 20, 26});
  buttons.push_back({19, 21, 27});
  ApplyDefaults(functions, buttons);
}
