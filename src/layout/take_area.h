// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Back up, pre-roll, abort take and take; pre-roll and take are double width.
class CTakeArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CTakeArea"; }
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
