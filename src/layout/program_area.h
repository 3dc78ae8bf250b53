// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/bus_row_area.h"

// The program bus row.
class CProgramArea : public CBusRowArea {
 public:
  CProgramArea() : CBusRowArea(1, 116, "PGM") {}
  const char* ClassName() const override { return "CProgramArea"; }
};
