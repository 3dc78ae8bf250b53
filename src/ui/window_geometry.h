// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QWidget>
#include <utility>

// Where the main window opens: as the user left it (size, place, maximised)
// when the settings remember it, else at its preferred size; never larger
// than the screen's available area.
class CWindowGeometry {
 public:
  CWindowGeometry(QSettings& settings, QString key) : m_settings(settings), m_key(std::move(key)) {}

  // Call before the window is shown.
  void Restore(QWidget& window, const QSize& preferred) const;
  // Call when the window closes.
  void Save(const QWidget& window) const;

  // `wanted` made to fit `available` (each side at most as long).
  static QSize Fitted(const QSize& wanted, const QSize& available);
  // The available area of the screen a window opens on.
  static QRect AvailableArea(const QWidget& window);
  // The largest client size that fits there with the title bar and borders
  // the window system adds.
  static QSize Room(const QWidget& window);

 private:
  QSettings& m_settings;
  QString m_key;
};
