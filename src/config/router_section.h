// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The router section: a constant table of router levels (logical levels 1
// to 8 on physical levels 0 to 7, levels 9 to 16 unused). Nothing edits it
// and the reader passes it over.
class CRouterSection {
 public:
  // Appends the section's 13 lines, from its leading empty line to its
  // closing empty line.
  static void Write(std::string& out);
};
