// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// The keypad of the fallback layout: a four-by-four grid below one short
// button. It has no default buttons.
class CKeypadArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CKeypadArea"; }
  // Always in the fallback manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
};
