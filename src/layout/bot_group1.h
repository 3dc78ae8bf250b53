// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Video only, audio only and three unassigned buttons in one row.
class CBotGroup1 : public CPanelArea {
 public:
  const char* ClassName() const override { return "CBotGroup1"; }
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
