// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "layout/panel_area.h"

// What the program and preset audio-only rows share: four buttons, then two
// that stand apart by half a button width.
class CAudioRowArea : public CPanelArea {
 public:
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;

 protected:
  // The first four buttons take their functions from `group`, the last two
  // from `extraGroup`; numbers run from `firstNumber`.
  CAudioRowArea(int32_t group, int32_t extraGroup, int32_t firstNumber)
      : m_group(group), m_extraGroup(extraGroup), m_firstNumber(firstNumber) {}

 private:
  int32_t m_group;
  int32_t m_extraGroup;
  int32_t m_firstNumber;
};
