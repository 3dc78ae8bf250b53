// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/panel_area.h"

#include "functions/function_code_index.h"
#include "panel/panel_draw_data.h"

void CPanelArea::Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const {
  DrawBlock(dc, data, layout);
}

void CPanelArea::SetDefaults(const CFunctionCodeIndex&) {}

// Must come first in Layout, since the size, row and cell helpers read these members.
void CPanelArea::StoreLayout(const CRect& areaRect, const CRect& buttonRect) {
  m_areaRect = areaRect;
  m_buttonRect = buttonRect;
  m_block.SetBlockRect(areaRect);
}

CRect CPanelArea::ButtonAt(int32_t x, int32_t y, int32_t widths) const {
  return {x, y, x + widths * ButtonWidth(), y + ButtonHeight()};
}

// An area from 10 to 110 with bh 30 gives 10 + 50 - 15 = 45.
int32_t CPanelArea::RowTop() const {
  return m_areaRect.top + (m_areaRect.bottom - m_areaRect.top) / 2 - ButtonHeight() / 2;
}

// Fills row by row: with four columns, slot 5 goes to column 1, row 1.
void CPanelArea::PlaceSlotsInGrid(int32_t slots, int32_t columns) {
  for (int32_t slot = 0; slot < slots; ++slot) {
    m_block.SetButtonRect(slot, ButtonAt(CellLeft(slot % columns), CellTop(slot / columns)));
  }
}

void CPanelArea::DrawBlock(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const {
  if (layout == PanelLayout::kVelkor) {
    m_block.DrawButtons(dc, data.functions);
  } else {
    m_block.DrawOutline(dc);
  }
}

void CPanelArea::ApplyDefaults(const CFunctionCodeIndex& functions, std::span<const DefaultButton> buttons) {
  const std::span<CPanelButton> slots = m_block.SetButtonCountAndEdit(static_cast<int32_t>(buttons.size()));
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const DefaultButton& button = buttons[slot];
    slots[slot].SetFunction(functions.Find(button.opcode, button.group));
    slots[slot].SetNumber(button.number);
  }
}
