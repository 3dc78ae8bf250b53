// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// (a * b) / divisor with the product formed in 64 bits and the quotient
// truncated toward zero, as every scaled position of the drawing is computed.
inline int32_t ScaleBy(int32_t a, int32_t b, int32_t divisor) {
  return static_cast<int32_t>(static_cast<int64_t>(a) * b / divisor);
}
