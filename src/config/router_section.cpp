// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/router_section.h"

#include "config/config_headers.h"
#include "config/config_text.h"

namespace {

// The whole section, from the empty line before its header to the closing empty line.
constexpr std::string_view kLines[] = {
    "",
    config_headers::kRouter,
    "# LEVEL1, 2, 3, 4, 5, 6, 7, 8  Index is logical, entry is physical",
    "#",
    "# EX Place video and 3 levels of audio on levels 5-8",
    "#  EX -1, -1, -1, -1, 0, 1, 2, 3",
    "#",
    "#  Note levels 1 - 8 are valid at this time.  9 - 16 are in the future.",
    "#",
    "# L1  L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16",
    "# -- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----",
    "0000,0001,0002,0003,0004,0005,0006,0007,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1",
    "",
};

}  // namespace

// Adds to whatever `out` already holds and clears nothing, so the caller decides where the section
// lands by the order of its calls.
void CRouterSection::Write(std::string& out) {
  // Built from kLines on the first call and kept for the rest of the run; later calls only append
  // the finished block.
  static const config_text::FixedLines kSection(kLines);
  kSection.AppendTo(out);
}
