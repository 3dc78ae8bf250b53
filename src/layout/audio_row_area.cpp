// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/audio_row_area.h"

// Lays out a row of evenly spaced buttons followed by ones set apart by half a button width, and
// assigns defaults from two groups. VELKOR positions six existing slots; otherwise the block is
// cleared and refilled with buttons 17 to 24.
void CAudioRowArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t bw = ButtonWidth();
  const int32_t gap = bw / 2;
  const int32_t left = m_areaRect.left;
  const int32_t top = RowTop();
  if (layout == PanelLayout::kVelkor) {
    for (int32_t slot = 0; slot < 4; ++slot) m_block.SetButtonRect(slot, ButtonAt(CellLeft(slot), top));
    m_block.SetButtonRect(4, ButtonAt(left + 4 * bw + gap, top));
    // Each step apart adds another gap: with bw 40 and gap 20, slot 4 starts at left + 180 and
    // slot 5 at left + 240.
    m_block.SetButtonRect(5, ButtonAt(left + 5 * bw + 2 * gap, top));
    return;
  }
  m_block.Clear();
  for (int32_t k = 0; k < 5; ++k) m_block.AddButton(17 + k, ButtonAt(CellLeft(k), top));
  m_block.AddButton(22, ButtonAt(left + 5 * bw + gap, top));
  // Shares one gap with button 22, so the two adjoin; 24 adds a second gap. With bw 40 they start
  // at 220, 260 and 320.
  m_block.AddButton(23, ButtonAt(left + 6 * bw + gap, top));
  m_block.AddButton(24, ButtonAt(left + 7 * bw + 2 * gap, top));
}

void CAudioRowArea::SetDefaults(const CFunctionCodeIndex& functions) {
  ApplyDefaults(functions, {{m_group, 0, m_firstNumber},
                            {m_group, 1, m_firstNumber + 1},
                            {m_group, 2, m_firstNumber + 2},
                            {m_group, 3, m_firstNumber + 3},
                            {m_extraGroup, 0, m_firstNumber + 4},
                            {m_extraGroup, 1, m_firstNumber + 5}});
}
