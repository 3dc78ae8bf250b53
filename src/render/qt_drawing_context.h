// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/drawing_context.h"

// The panel drawing on a QPainter. Starts with a black one-pixel pen, a white
// brush and the given font; shapes cover the same pixels as the window
// system's rectangles (left..right-1, top..bottom-1) and text cells are
// filled with the background colour.
class CQtDrawingContext : public IDrawingContext {
 public:
  CQtDrawingContext(QPainter& painter, const QFont& font);

  // A clear sans-serif font sized for the buttons of a panel drawn at that
  // client size: 13 pixels high when a button is 65 pixels high.
  static QFont PanelFont(int clientWidth, int clientHeight);
  static QColor ToQColor(Colour colour);
  // UTF-8 when the bytes are valid UTF-8, Latin-1 otherwise.
  static QString ToQString(const std::string& text);

  void DrawRectangle(const CRect& rect) override;
  void DrawRoundRect(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight) override;
  BrushHandle SelectSolidBrush(Colour colour) override;
  void RestoreBrush(BrushHandle previous) override;
  Colour SetTextColour(Colour colour) override;
  Colour SetBackgroundColour(Colour colour) override;
  void DrawText(int32_t x, int32_t y, const std::string& text) override;
  CTextExtent GetTextExtent(const std::string& text) override;

 private:
  struct OutlineTile {
    int width;
    int height;
    int32_t ellipseWidth;
    int32_t ellipseHeight;
    QRgb pen;
    QImage image;
  };
  // The pen's outline of a rounded rectangle of that size, drawn at the same
  // sub-pixel offset as on the surface, with a transparent margin of one pixel.
  const QImage& RoundRectOutline(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight);
  void CopyOutline(const QImage& tile, int left, int top, int32_t ellipseHeight);

  QPainter& m_painter;
  QFontMetrics m_metrics;
  // Outlines are copied only where a copy lands on whole pixels unchanged.
  bool m_copyOutlines = false;
  std::vector<OutlineTile> m_outlineTiles;
  std::unordered_map<std::string, CTextExtent> m_extents;
  std::vector<QBrush> m_savedBrushes;
  Colour m_textColour = 0x000000;
  Colour m_backgroundColour = 0xFFFFFF;
};
