// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/audio_row_area.h"

// The program audio-only row.
class CAudPgmArea : public CAudioRowArea {
 public:
  CAudPgmArea() : CAudioRowArea(14, 16, 4) {}
  const char* ClassName() const override { return "CAudPgmArea"; }
};
