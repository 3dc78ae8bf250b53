// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording_drawing_context.h"

void CRecordingDrawingContext::DrawRectangle(const CRect& rect) {
  m_calls.push_back({Kind::kRectangle, rect, 0, 0, CurrentBrush(), m_textColour, m_backgroundColour, {}});
}

void CRecordingDrawingContext::DrawRoundRect(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight) {
  m_calls.push_back(
      {Kind::kRoundRect, rect, ellipseWidth, ellipseHeight, CurrentBrush(), m_textColour, m_backgroundColour, {}});
}

IDrawingContext::BrushHandle CRecordingDrawingContext::SelectSolidBrush(Colour colour) {
  // The handle is the index of the brush on top before this call: with only the default selected
  // it is 0, and RestoreBrush(0) cuts the stack back to that one.
  const BrushHandle previous = static_cast<BrushHandle>(m_brushes.size()) - 1;
  m_brushes.push_back(colour);
  m_calls.push_back({Kind::kSelectBrush, {}, 0, 0, colour, m_textColour, m_backgroundColour, {}});
  return previous;
}

void CRecordingDrawingContext::RestoreBrush(BrushHandle previous) {
  // Brushes nest: restoring a handle drops every brush selected after it.
  if (previous >= 0 && previous < static_cast<BrushHandle>(m_brushes.size())) {
    // Keeping index 0 at least means CurrentBrush() has an entry to return. A handle outside the
    // stack changes nothing but is still recorded.
    m_brushes.resize(static_cast<size_t>(previous) + 1);
  }
  m_calls.push_back({Kind::kRestoreBrush, {}, 0, 0, CurrentBrush(), m_textColour, m_backgroundColour, {}});
}

Colour CRecordingDrawingContext::SetTextColour(Colour colour) {
  const Colour previous = m_textColour;
  m_textColour = colour;
  m_calls.push_back({Kind::kTextColour, {}, 0, 0, colour, m_textColour, m_backgroundColour, {}});
  return previous;
}

Colour CRecordingDrawingContext::SetBackgroundColour(Colour colour) {
  const Colour previous = m_backgroundColour;
  m_backgroundColour = colour;
  m_calls.push_back({Kind::kBackgroundColour, {}, 0, 0, colour, m_textColour, m_backgroundColour, {}});
  return previous;
}

void CRecordingDrawingContext::DrawText(int32_t x, int32_t y, const std::string& text) {
  const CTextExtent extent = GetTextExtent(text);
  m_calls.push_back({Kind::kText,
                     {x, y, x + extent.cx, y + extent.cy},
                     0,
                     0,
                     CurrentBrush(),
                     m_textColour,
                     m_backgroundColour,
                     text});
}

CTextExtent CRecordingDrawingContext::GetTextExtent(const std::string& text) {
  return {static_cast<int32_t>(text.size()) * m_charWidth, m_lineHeight};
}

std::vector<CRecordingDrawingContext::Call> CRecordingDrawingContext::CallsOf(Kind kind) const {
  std::vector<Call> out;
  for (const Call& call : m_calls) {
    if (call.kind == kind) out.push_back(call);
  }
  return out;
}
