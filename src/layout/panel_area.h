// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "panel/button_block.h"
#include "platform/rect.h"

class CFunctionCodeIndex;
class IDrawingContext;
struct PanelDrawData;

// The two arrangements of the panel drawing.
enum class PanelLayout { kVelkor, kFallback };

// One region of the panel drawing with its button block. An area knows where
// its buttons go inside the rectangle the panel gives it, how to draw itself
// and which buttons the panel has there by default. Areas that take part in
// both layouts are told which one is current.
class CPanelArea {
 public:
  virtual ~CPanelArea() = default;

  virtual const char* ClassName() const = 0;
  // Stores both rectangles, sets the block rectangle to the area and places
  // the buttons in the manner of the layout.
  virtual void Layout(const CRect& areaRect, const CRect& buttonRect, PanelLayout layout) = 0;
  // The block with DrawButtons in the VELKOR layout, DrawOutline in the
  // fallback layout, plus the area's own drawings.
  virtual void Draw(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const;
  // Fills the block with the VELKOR panel's default buttons.
  virtual void SetDefaults(const CFunctionCodeIndex& functions);

  const CRect& GetAreaRect() const { return m_areaRect; }
  const CRect& GetButtonRect() const { return m_buttonRect; }
  CButtonBlock& Block() { return m_block; }
  const CButtonBlock& Block() const { return m_block; }

 protected:
  // One default button: the function (group, operation code; code -1 finds
  // none) and the button number.
  struct DefaultButton {
    int32_t group;
    int32_t opcode;
    int32_t number;
  };

  CPanelArea() = default;
  CPanelArea(const CPanelArea&) = default;
  CPanelArea& operator=(const CPanelArea&) = default;

  void StoreLayout(const CRect& areaRect, const CRect& buttonRect);
  int32_t ButtonWidth() const { return m_buttonRect.Width(); }
  int32_t ButtonHeight() const { return m_buttonRect.Height(); }
  // A button's rectangle with its top-left corner at (x, y), `widths`
  // button widths wide.
  CRect ButtonAt(int32_t x, int32_t y, int32_t widths = 1) const;
  // The top of a row of buttons centred in the area.
  int32_t RowTop() const;
  // Top-left corner of grid cell (column, row).
  int32_t CellLeft(int32_t column) const { return m_areaRect.left + column * ButtonWidth(); }
  int32_t CellTop(int32_t row) const { return m_areaRect.top + row * ButtonHeight(); }
  void PlaceSlotsInGrid(int32_t slots, int32_t columns);
  void DrawBlock(IDrawingContext& dc, const PanelDrawData& data, PanelLayout layout) const;
  // The buttons are given in place (no list is made for them): a new
  // document sets the defaults of every area of eight panels.
  void ApplyDefaults(const CFunctionCodeIndex& functions, std::span<const DefaultButton> buttons);
  void ApplyDefaults(const CFunctionCodeIndex& functions, std::initializer_list<DefaultButton> buttons) {
    ApplyDefaults(functions, std::span(buttons.begin(), buttons.size()));
  }

  CRect m_areaRect;
  CRect m_buttonRect;
  CButtonBlock m_block;
};
