// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing_context.h"

// A drawing context that draws nothing and records every call, with fixed
// text metrics (every character the same width, one line height), so that
// tests can check each coordinate of a drawing exactly.
class CRecordingDrawingContext : public IDrawingContext {
 public:
  enum class Kind { kRectangle, kRoundRect, kSelectBrush, kRestoreBrush, kTextColour, kBackgroundColour, kText };

  struct Call {
    Kind kind;
    CRect rect;  // rectangles; for text: the text's cell
    int32_t ellipseWidth = 0;
    int32_t ellipseHeight = 0;
    Colour colour = 0;  // brush, text or background colour set; for text and shapes: the colours in effect
    Colour textColour = 0;
    Colour backgroundColour = 0;
    std::string text;
  };

  static constexpr int32_t kDefaultCharWidth = 8;
  static constexpr int32_t kDefaultLineHeight = 16;
  static constexpr Colour kDefaultBrush = 0xFFFFFF;

  explicit CRecordingDrawingContext(int32_t charWidth = kDefaultCharWidth, int32_t lineHeight = kDefaultLineHeight)
      : m_charWidth(charWidth), m_lineHeight(lineHeight) {}

  void DrawRectangle(const CRect& rect) override;
  void DrawRoundRect(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight) override;
  BrushHandle SelectSolidBrush(Colour colour) override;
  void RestoreBrush(BrushHandle previous) override;
  Colour SetTextColour(Colour colour) override;
  Colour SetBackgroundColour(Colour colour) override;
  void DrawText(int32_t x, int32_t y, const std::string& text) override;
  CTextExtent GetTextExtent(const std::string& text) override;

  const std::vector<Call>& Calls() const { return m_calls; }
  // Only the calls of one kind, in order.
  std::vector<Call> CallsOf(Kind kind) const;
  void ClearCalls() { m_calls.clear(); }

  Colour CurrentBrush() const { return m_brushes.back(); }
  Colour TextColour() const { return m_textColour; }
  Colour BackgroundColour() const { return m_backgroundColour; }
  // Brushes selected and not yet restored.
  int32_t SelectedBrushDepth() const { return static_cast<int32_t>(m_brushes.size()) - 1; }

 private:
  int32_t m_charWidth;
  int32_t m_lineHeight;
  std::vector<Colour> m_brushes{kDefaultBrush};
  Colour m_textColour = 0x000000;
  Colour m_backgroundColour = 0xFFFFFF;
  std::vector<Call> m_calls;
};
