// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QWidget>

// Places controls by dialog units, the font-relative grid the dialogs are
// drawn on: a horizontal unit is a quarter of the average character width, a
// vertical unit an eighth of the font height. The dialogs then scale with the
// user's font.
class CDialogUnits {
 public:
  explicit CDialogUnits(const QWidget& dialog);

  QRect Rect(int left, int top, int width, int height) const;
  QSize Size(int width, int height) const;
  // Sets the widget's geometry from a dialog-unit rectangle.
  void Place(QWidget* widget, int left, int top, int width, int height) const;

 private:
  double m_x;
  double m_y;
};
