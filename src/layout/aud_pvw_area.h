// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// The preview audio-only row: four buttons side by side.
class CAudPvwArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CAudPvwArea"; }
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
