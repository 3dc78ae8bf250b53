// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Two rows of four utility buttons in the fallback layout. Its defaults give
// eight slots functions (the first "Auto Enable") but no numbers; the
// fallback layout numbers them.
class CRightUtilArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CRightUtilArea"; }
  // Always in the fallback manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
