// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

// Measures the widget's font once, at construction, and keeps two factors that the other methods
// use to turn dialog units into pixels. A font set on the widget later does not alter them.
CDialogUnits::CDialogUnits(const QWidget& dialog) {
  const QFontMetricsF metrics(dialog.font());
  const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // If the 52 letters advance 416 pixels, the average is 8 and a unit is 2 pixels, so a width of
  // 50 units gives 100.
  m_x = metrics.horizontalAdvance(sample) / sample.size() / 4.0;
  m_y = metrics.height() / 8.0;
}

QRect CDialogUnits::Rect(int left, int top, int width, int height) const {
  return QRect(static_cast<int>(std::lround(left * m_x)), static_cast<int>(std::lround(top * m_y)),
               static_cast<int>(std::lround(width * m_x)), static_cast<int>(std::lround(height * m_y)));
}

QSize CDialogUnits::Size(int width, int height) const {
  return QSize(static_cast<int>(std::lround(width * m_x)), static_cast<int>(std::lround(height * m_y)));
}

void CDialogUnits::Place(QWidget* widget, int left, int top, int width, int height) const {
  widget->setGeometry(Rect(left, top, width, height));
}
