// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Eight buttons below the channel select, unassigned by default.
class CChanSelAuxArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CChanSelAuxArea"; }
  // Always in the VELKOR manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
