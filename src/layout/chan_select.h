// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Channel select: ten channels and slave and master mode, four buttons wide.
class CChanSelect : public CPanelArea {
 public:
  const char* ClassName() const override { return "CChanSelect"; }
  // Always in the VELKOR manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
