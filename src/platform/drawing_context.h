// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "platform/rect.h"

// The width and height of a text in the context's current font.
struct CTextExtent {
  int32_t cx = 0;
  int32_t cy = 0;
  friend constexpr bool operator==(const CTextExtent&, const CTextExtent&) = default;
};

// What the panel drawing needs from a 2-D drawing surface. Outlines always
// use the context's current pen, which the drawing never changes; fills use
// the current brush. Text is drawn in opaque mode: the text's cell is filled
// with the background colour.
class IDrawingContext {
 public:
  // Names the brush that was selected before SelectSolidBrush.
  using BrushHandle = int32_t;

  virtual ~IDrawingContext() = default;

  // A rectangle outlined with the current pen and filled with the current
  // brush, covering left..right-1 and top..bottom-1.
  virtual void DrawRectangle(const CRect& rect) = 0;
  // The same with corners rounded by an ellipse of the given size.
  virtual void DrawRoundRect(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight) = 0;

  // Creates a solid brush of the colour and makes it current; returns the
  // handle of the previous brush.
  virtual BrushHandle SelectSolidBrush(Colour colour) = 0;
  // Makes the brush named by `previous` current again and releases the one
  // that SelectSolidBrush created.
  virtual void RestoreBrush(BrushHandle previous) = 0;

  // Each returns the colour it replaces.
  virtual Colour SetTextColour(Colour colour) = 0;
  virtual Colour SetBackgroundColour(Colour colour) = 0;

  // Draws the text with its cell's top-left corner at (x, y).
  virtual void DrawText(int32_t x, int32_t y, const std::string& text) = 0;
  virtual CTextExtent GetTextExtent(const std::string& text) = 0;
};
