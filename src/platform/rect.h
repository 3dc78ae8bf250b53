// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// A rectangle in device pixels: a point is inside when
// left <= x < right and top <= y < bottom.
struct CRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  constexpr bool Contains(int32_t x, int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
  friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

// A 32-bit colour laid out 0x00BBGGRR.
using Colour = uint32_t;
