// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// A row of the fallback layout that shows one button, number 16, in its
// third position. It has no default buttons.
class CBottom3Area : public CPanelArea {
 public:
  const char* ClassName() const override { return "CBottom3Area"; }
  // Always in the fallback manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
};
