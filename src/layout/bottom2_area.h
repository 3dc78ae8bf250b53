// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Machine control: play, stop, next, preview.
class CBottom2Area : public CPanelArea {
 public:
  const char* ClassName() const override { return "CBottom2Area"; }
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
