// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/button_block.h"

#include "platform/archive.h"
#include "platform/drawing_context.h"

void CButtonBlock::DrawOutline(IDrawingContext& dc) const {
  dc.DrawRectangle(m_rect);
  m_list.DrawOutline(dc);
}

void CButtonBlock::Serialize(CArchive& ar) {
  ar.Exchange(m_caption);
  m_list.Serialize(ar);
}
