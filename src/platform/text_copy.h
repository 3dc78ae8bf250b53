// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Copies `from` into `to`, keeping `to`'s storage. Documents are reset by
// copying a new one, whose texts are mostly empty: emptying a string costs
// fewer checks than the general assignment.
[[gnu::always_inline]] inline void CopyText(std::string& to, const std::string& from) {
  if (from.empty()) {
    to.clear();
  } else {
    to = from;
  }
}
