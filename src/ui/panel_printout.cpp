// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel_printout.h"

#include <QPicture>

#include "render/panel_painter.h"

QRectF CPanelPrintout::Fit(const QSizeF& drawing, const QRectF& printable) {
  const QSizeF fitted = drawing.scaled(printable.size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(0, 0), fitted);
  target.moveCenter(printable.center());
  return target;
}

QRectF CPanelPrintout::DrawnExtent(CVarnelDoc& doc, int32_t addressingMode, const QSize& drawing) {
  // The areas leave a margin of background inside the view; the page shows
  // what is drawn, so a recording of the drawing tells its extent.
  QPicture recording;
  QPainter painter(&recording);
  PaintCurrentPanel(painter, doc, addressingMode, drawing);
  painter.end();
  const QRectF extent = QRectF(recording.boundingRect()) & QRectF(QPointF(0, 0), drawing);
  return extent.isEmpty() ? QRectF(QPointF(0, 0), drawing) : extent;
}

void CPanelPrintout::Paint(QPainter& painter, const QRectF& printable, CVarnelDoc& doc, int32_t addressingMode,
                           QSize drawing) {
  if (drawing.isEmpty()) drawing = kFallbackDrawingSize;
  const QRectF extent = DrawnExtent(doc, addressingMode, drawing);
  const QRectF target = Fit(extent.size(), printable);
  const double scale = target.width() / extent.width();
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.translate(-extent.topLeft());
  PaintCurrentPanel(painter, doc, addressingMode, drawing);
  painter.restore();
}

void CPanelPrintout::Print(QPrinter& printer, CVarnelDoc& doc, int32_t addressingMode, QSize drawing) {
  QPainter painter(&printer);
  // Unless the printer is set to the full page, its coordinates start at the
  // printable area's corner and width() and height() are that area's.
  Paint(painter, QRectF(0, 0, printer.width(), printer.height()), doc, addressingMode, drawing);
}
