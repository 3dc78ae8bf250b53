// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPalette>

// A dark palette for the Fusion style, for trying the program's colours as
// they look on a dark desktop (VARNEL_PALETTE=dark).
QPalette DarkPalette();
