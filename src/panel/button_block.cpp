// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/button_block.h"

#include "platform/drawing_context.h"

// Draws the block's rectangle before the buttons' outlines, so a filling brush cannot cover them.
void CButtonBlock::DrawOutline(IDrawingContext& dc) const {
  dc.DrawRectangle(m_rect);
  m_list.DrawOutline(dc);
}
