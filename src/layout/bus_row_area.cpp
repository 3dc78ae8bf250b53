// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/bus_row_area.h"

#include <array>

#include "panel/labeler.h"

// Lays out, draws and sets defaults for a video bus row. VELKOR positions sixteen slots in banks;
// the fallback refills the block from FallbackPositions, which a derived row can override, and
// draws a caption in the space left at position 0.
void CBusRowArea::Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) {
  StoreLayout(areaRect, buttonRect);
  const int32_t bw = ButtonWidth();
  const int32_t top = RowTop();
  if (layout == PanelLayout::kVelkor) {
    for (int32_t slot = 0; slot < kButtons; ++slot) {
      // Integer slot / 4 is the bank, and each bank adds a fifth of a width: with bw 40, slot 3
      // starts at 120, slot 4 at 168.
      m_block.SetButtonRect(slot, ButtonAt(m_areaRect.left + slot * bw + (slot / 4) * (bw / 5), top));
    }
    return;
  }
  m_block.Clear();
  int32_t number = kFirstFallbackNumber;
  for (int32_t position : FallbackPositions()) {
    m_block.AddButton(number++, ButtonAt(m_areaRect.left + position * bw, top));
  }
}

// The length of the result also sets how many buttons are added: these thirteen positions get
// numbers 17 to 29.
std::vector<int32_t> CBusRowArea::FallbackPositions() const {
  std::vector<int32_t> positions;
  for (int32_t position = 1; position <= 13; ++position) positions.push_back(position);
  return positions;
}

void CBusRowArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const {
  DrawBlock(dc, data, layout);
  if (layout == PanelLayout::kFallback) DrawCaption(dc);
}

void CBusRowArea::DrawCaption(IDrawingContext& dc) const {
  const int32_t bw = ButtonWidth();
  const int32_t left = m_areaRect.left + bw / 8;
  // With bw 40 the caption runs from 5 to 35, leaving an eighth of a width free on both sides.
  const CRect captionRect{left, m_areaRect.top, left + bw - bw / 4, m_areaRect.bottom};
  CLabeler().DrawLabel(dc, captionRect, m_caption, kCaptionText, kCaptionBackground);
}

void CBusRowArea::SetDefaults(const CFunctionCodeIndex& functions) {
  std::array<DefaultButton, kButtons> buttons;
  // The slot doubles as the operation code.
  for (int32_t slot = 0; slot < kButtons; ++slot)
    buttons[static_cast<size_t>(slot)] = {m_group, slot, m_firstNumber + slot};
  ApplyDefaults(functions, buttons);
}
