// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/panel_area.h"

// Transition rates and types: a grid four buttons wide.
class CTransArea : public CPanelArea {
 public:
  const char* ClassName() const override { return "CTransArea"; }
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;
};
