// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <QSize>
#include <cstdint>

class CVarnelDoc;

// The printed page: one page with the same drawing as the view, laid out for
// the view's size; what it draws is scaled, its aspect kept, to the largest
// size that fits the printer's printable area, centred there.
class CPanelPrintout {
 public:
  // The size a drawing is laid out for when the view has none yet.
  static constexpr QSize kFallbackDrawingSize{1590, 881};

  // Where a drawing of `drawing` size goes inside `printable`.
  static QRectF Fit(const QSizeF& drawing, const QRectF& printable);
  // The part of a drawing of that size that the panel paints on.
  static QRectF DrawnExtent(CVarnelDoc& doc, int32_t addressingMode, const QSize& drawing);
  // Paints the current panel into `printable`, in the painter's coordinates.
  static void Paint(QPainter& painter, const QRectF& printable, CVarnelDoc& doc, int32_t addressingMode, QSize drawing);
  // Prints the page on `printer` (for the preview too, which shows exactly it).
  static void Print(QPrinter& printer, CVarnelDoc& doc, int32_t addressingMode, QSize drawing);
};
