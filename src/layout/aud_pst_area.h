// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "layout/audio_row_area.h"

// The preset audio-only row.
class CAudPstArea : public CAudioRowArea {
 public:
  CAudPstArea() : CAudioRowArea(15, 17, 10) {}
  const char* ClassName() const override { return "CAudPstArea"; }
};
