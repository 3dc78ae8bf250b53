// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/bus_row_area.h"

// The preview bus row. In the VELKOR layout it stands under four light grey
// bank plates; in the fallback layout position 11 of its row stays empty.
class CPreviewArea : public CBusRowArea {
 public:
  static constexpr Colour kBankPlate = 0x00E6E6E6;

  CPreviewArea() : CBusRowArea(0, 100, "PVW") {}
  const char* ClassName() const override { return "CPreviewArea"; }
  void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const override;

 protected:
  std::vector<int32_t> FallbackPositions() const override;
};
