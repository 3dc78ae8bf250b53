// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/preview_area.h"

#include "panel/panel_button.h"
#include "platform/drawing_context.h"

std::vector<int32_t> CPreviewArea::FallbackPositions() const { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}; }

void CPreviewArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const {
  if (layout == PanelLayout::kVelkor) {
    const int32_t bw = ButtonWidth();
    const int32_t bh = ButtonHeight();
    const IDrawingContext::BrushHandle previous = dc.SelectSolidBrush(kBankPlate);
    for (int32_t bank = 0; bank < 4; ++bank) {
      // Must match the bank spacing of the base layout: with bw 30, bank 2 and slot 8 both start
      // at 252.
      const int32_t left = m_areaRect.left + bank * (4 * bw + bw / 5);
      // The plates lie above the area's own rectangle.
      const int32_t bottom = m_areaRect.top - bh / 3;
      dc.DrawRoundRect({left, bottom - bh, left + 4 * bw, bottom}, CPanelButton::kCornerEllipse,
                       CPanelButton::kCornerEllipse);
    }
    dc.RestoreBrush(previous);
  }
  CBusRowArea::Draw(dc, data, layout);
}
