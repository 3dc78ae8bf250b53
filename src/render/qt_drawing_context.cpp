// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt_drawing_context.h"

#include <QPaintEngine>
#include <QPen>
#include <QStringDecoder>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The outline of a shape covering left..right-1 and top..bottom-1: a
// one-pixel pen centred on the outermost pixels.
bool OutlineRect(const CRect& rect, QRectF& out) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return false;
  out = QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1.0, rect.Height() - 1.0);
  return true;
}

// True when an image drawn at a whole logical pixel lands on whole device
// pixels unscaled: a raster surface and a device transform that only moves
// by whole pixels.
bool CopiesPixelsExactly(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return false;
  const QTransform& t = painter.deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// Outlines that a copy reproduces: a solid one-pixel cosmetic pen, drawn
// over what is there without transparency.
bool IsCopyableOutline(const QPainter& painter) {
  const QPen& pen = painter.pen();
  return pen.style() == Qt::SolidLine && pen.isCosmetic() && pen.widthF() <= 1.0 &&
         pen.brush().style() == Qt::SolidPattern && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}
}  // namespace

CQtDrawingContext::CQtDrawingContext(QPainter& painter, const QFont& font) : m_painter(painter), m_metrics(font) {
  m_painter.setFont(font);
  QPen pen(Qt::black);
  pen.setWidth(1);
  pen.setCosmetic(true);
  m_painter.setPen(pen);
  m_painter.setBrush(QBrush(Qt::white));
  m_painter.setRenderHint(QPainter::Antialiasing, true);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
  m_copyOutlines = CopiesPixelsExactly(m_painter);
}

QFont CQtDrawingContext::PanelFont(int clientWidth, int clientHeight) {
  // The button height decides: labels are fitted to buttons.
  const int buttonWidth = static_cast<int>(65LL * std::max(clientWidth, 0) / 1590);
  const int buttonHeight = static_cast<int>(65LL * std::max(clientHeight, 0) / 881);
  const int button = std::min(buttonWidth, buttonHeight);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
  font.setPixelSize(std::max(9, (13 * button) / 65));
  return font;
}

QColor CQtDrawingContext::ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QString CQtDrawingContext::ToQString(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!decoder.hasError()) return decoded;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void CQtDrawingContext::DrawRectangle(const CRect& rect) {
  QRectF outline;
  if (OutlineRect(rect, outline)) m_painter.drawRect(outline);
}

void CQtDrawingContext::DrawRoundRect(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight) {
  QRectF outline;
  if (!OutlineRect(rect, outline)) return;
  const qreal rx = ellipseWidth / 2.0;
  const qreal ry = ellipseHeight / 2.0;
  if (!m_copyOutlines || !IsCopyableOutline(m_painter)) {
    m_painter.drawRoundedRect(outline, rx, ry);
    return;
  }
  // The fill as drawRoundedRect draws it, then the outline it would stroke.
  const QPen pen = m_painter.pen();
  m_painter.setPen(Qt::NoPen);
  m_painter.drawRoundedRect(outline, rx, ry);
  m_painter.setPen(pen);
  CopyOutline(RoundRectOutline(rect, ellipseWidth, ellipseHeight), rect.left, rect.top, ellipseHeight);
}

const QImage& CQtDrawingContext::RoundRectOutline(const CRect& rect, int32_t ellipseWidth, int32_t ellipseHeight) {
  const int width = rect.Width();
  const int height = rect.Height();
  const QRgb pen = m_painter.pen().color().rgba();
  for (const OutlineTile& tile : m_outlineTiles) {
    if (tile.width == width && tile.height == height && tile.ellipseWidth == ellipseWidth &&
        tile.ellipseHeight == ellipseHeight && tile.pen == pen) {
      return tile.image;
    }
  }
  QImage image(width + 2, height + 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(m_painter.pen());
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(1.5, 1.5, width - 1.0, height - 1.0), ellipseWidth / 2.0, ellipseHeight / 2.0);
  painter.end();
  m_outlineTiles.push_back({width, height, ellipseWidth, ellipseHeight, pen, std::move(image)});
  return m_outlineTiles.back().image;
}

// Copies the parts of the tile the outline touches: bands across the top
// and bottom as deep as the corners, and three-pixel strips down the sides.
void CQtDrawingContext::CopyOutline(const QImage& tile, int left, int top, int32_t ellipseHeight) {
  const int x = left - 1;
  const int y = top - 1;
  const int w = tile.width();
  const int h = tile.height();
  const int band = std::max(ellipseHeight, 0) / 2 + 3;
  if (h <= 2 * band || w <= 6) {
    m_painter.drawImage(QPoint(x, y), tile);
    return;
  }
  m_painter.drawImage(QPoint(x, y), tile, QRect(0, 0, w, band));
  m_painter.drawImage(QPoint(x, y + h - band), tile, QRect(0, h - band, w, band));
  m_painter.drawImage(QPoint(x, y + band), tile, QRect(0, band, 3, h - 2 * band));
  m_painter.drawImage(QPoint(x + w - 3, y + band), tile, QRect(w - 3, band, 3, h - 2 * band));
}

IDrawingContext::BrushHandle CQtDrawingContext::SelectSolidBrush(Colour colour) {
  m_savedBrushes.push_back(m_painter.brush());
  m_painter.setBrush(QBrush(ToQColor(colour)));
  return static_cast<BrushHandle>(m_savedBrushes.size()) - 1;
}

void CQtDrawingContext::RestoreBrush(BrushHandle previous) {
  if (previous < 0 || previous >= static_cast<BrushHandle>(m_savedBrushes.size())) return;
  m_painter.setBrush(m_savedBrushes[static_cast<size_t>(previous)]);
  m_savedBrushes.resize(static_cast<size_t>(previous));
}

Colour CQtDrawingContext::SetTextColour(Colour colour) { return std::exchange(m_textColour, colour); }

Colour CQtDrawingContext::SetBackgroundColour(Colour colour) { return std::exchange(m_backgroundColour, colour); }

void CQtDrawingContext::DrawText(int32_t x, int32_t y, const std::string& text) {
  if (text.empty()) return;
  const QString qtext = ToQString(text);
  const CTextExtent extent = GetTextExtent(text);
  // Opaque text: the cell first, then the glyphs in the text colour; the
  // outline pen is put back afterwards.
  m_painter.fillRect(QRect(x, y, extent.cx, extent.cy), ToQColor(m_backgroundColour));
  const QPen outlinePen = m_painter.pen();
  m_painter.setPen(ToQColor(m_textColour));
  m_painter.drawText(QPoint(x, y + m_metrics.ascent()), qtext);
  m_painter.setPen(outlinePen);
}

CTextExtent CQtDrawingContext::GetTextExtent(const std::string& text) {
  const auto known = m_extents.find(text);
  if (known != m_extents.end()) return known->second;
  const CTextExtent extent{m_metrics.horizontalAdvance(ToQString(text)), m_metrics.height()};
  m_extents.emplace(text, extent);
  return extent;
}
