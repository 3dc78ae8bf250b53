#include "ui/qt_drawing_context.h"

#include <QPen>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace {
// The outline of a shape covering left..right-1 and top..bottom-1: a
// one-pixel pen centred on the outermost pixels.
bool OutlineRect(const CRect& rect, QRectF& out) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return false;
  out = QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1.0, rect.Height() - 1.0);
  return true;
}
}  // namespace

CQtDrawingContext::CQtDrawingContext(QPainter& painter, const QFont& font)
    : m_painter(painter), m_metrics(font) {
  m_painter.setFont(font);
  QPen pen(Qt::black);
  pen.setWidth(1);
  pen.setCosmetic(true);
  m_painter.setPen(pen);
  m_painter.setBrush(QBrush(Qt::white));
  m_painter.setRenderHint(QPainter::Antialiasing, true);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont CQtDrawingContext::PanelFont(int clientWidth, int clientHeight) {
  // The button height decides: labels are fitted to buttons.
  const int buttonWidth = static_cast<int>(65LL * std::max(clientWidth, 0) / 1590);
  const int buttonHeight = static_cast<int>(65LL * std::max(clientHeight, 0) / 881);
  const int button = std::min(buttonWidth, buttonHeight);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
  // A 1590 by 881 area gives a button of 65 and a font of 13; 795 by 881 gives a button of 32, and
  // 13 * 32 / 65 = 6 is raised to the floor of 9.
  font.setPixelSize(std::max(9, (13 * button) / 65));
  return font;
}

// Red is in the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
QColor CQtDrawingContext::ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QString CQtDrawingContext::ToQString(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() returns a proxy, and its conversion to QString does the decoding, so hasError() has
  // an answer only after this line.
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
  if (OutlineRect(rect, outline)) m_painter.drawRoundedRect(outline, ellipseWidth / 2.0, ellipseHeight / 2.0);
}

IDrawingContext::BrushHandle CQtDrawingContext::SelectSolidBrush(Colour colour) {
  m_savedBrushes.push_back(m_painter.brush());
  m_painter.setBrush(QBrush(ToQColor(colour)));
  return static_cast<BrushHandle>(m_savedBrushes.size()) - 1;
}

void CQtDrawingContext::RestoreBrush(BrushHandle previous) {
  if (previous < 0 || previous >= static_cast<BrushHandle>(m_savedBrushes.size())) return;
  m_painter.setBrush(m_savedBrushes[static_cast<size_t>(previous)]);
  // The handle is the index of the saved brush, so restoring an outer one also drops the brushes
  // saved after it.
  m_savedBrushes.resize(static_cast<size_t>(previous));
}

Colour CQtDrawingContext::SetTextColour(Colour colour) {
  return std::exchange(m_textColour, colour);
}

Colour CQtDrawingContext::SetBackgroundColour(Colour colour) {
  return std::exchange(m_backgroundColour, colour);
}

void CQtDrawingContext::DrawText(int32_t x, int32_t y, const std::string& text) {
  if (text.empty()) return;
  const QString qtext = ToQString(text);
  const CTextExtent extent = GetTextExtent(text);
  // Opaque text: the cell first, then the glyphs in the text colour; the
  // outline pen is put back afterwards.
  m_painter.fillRect(QRect(x, y, extent.cx, extent.cy), ToQColor(m_backgroundColour));
  const QPen outlinePen = m_painter.pen();
  // A pen made from a plain colour is not cosmetic; left in place it would also fail
  // IsCopyableOutline.
  m_painter.setPen(ToQColor(m_textColour));
  // y is the top of the cell while drawText wants the baseline, hence the ascent.
  m_painter.drawText(QPoint(x, y + m_metrics.ascent()), qtext);
  m_painter.setPen(outlinePen);
}

CTextExtent CQtDrawingContext::GetTextExtent(const std::string& text) {
  return {m_metrics.horizontalAdvance(ToQString(text)), m_metrics.height()};
}
