// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/bus_row_area.h"

// The preset bus row.
class CPresetArea : public CBusRowArea {
 public:
  CPresetArea() : CBusRowArea(2, 132, "PST") {}
  const char* ClassName() const override { return "CPresetArea"; }
};
