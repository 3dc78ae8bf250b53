// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Two buttons of the fallback layout above the bus rows. No default buttons.
class CSmallSelectArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CSmallSelectArea"; }
  // Always in the fallback manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
};
