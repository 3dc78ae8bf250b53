// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Keyer enables and key modes: a grid four buttons wide.
class CKeyerArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CKeyerArea"; }
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
