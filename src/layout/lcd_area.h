// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "layout/panel_area.h"

struct PanelDrawData;

// The panel's LCD screen with its six keys. The screen tells the user how
// to work with the drawing and which target is current.
class CLcdArea : public CPanelArea {
 public:
  static constexpr Colour kScreen = 0x00E6E6E6;
  static constexpr Colour kText = 0x00000000;

  const char* ClassName() const override { return "CLcdArea"; }
  // Always in the VELKOR manner.
  void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) override;
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;
  void SetDefaults(const CFunctionCodeIndex& functions) override;

  // The parts of the drawing, from the last layout.
  CRect FrameRect() const;
  CRect ScreenRect() const;
  CRect UpperTextRect() const;
  CRect LowerTextRect() const;
  // "Current target:  " and the target's address (given by IP address) or name.
  static std::string TargetLine(const PanelDrawData& data);
};
