// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_geometry.h"

#include <QScreen>
#include <algorithm>

namespace {
// Room for the title bar and borders that the window system adds around
// a window's client area.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;
}  // namespace

QSize CWindowGeometry::Fitted(const QSize& wanted, const QSize& available) {
  return QSize(std::min(wanted.width(), available.width()), std::min(wanted.height(), available.height()));
}

QRect CWindowGeometry::AvailableArea(const QWidget& window) {
  const QWidget* anchor = window.parentWidget() ? window.parentWidget()->window() : &window;
  QScreen* screen = anchor->screen();
  if (!screen) return QRect(0, 0, 1 << 16, 1 << 16);
  return screen->availableGeometry();
}

QSize CWindowGeometry::Room(const QWidget& window) {
  const QSize available = AvailableArea(window).size();
  return QSize(std::max(1, available.width() - kFrameWidth), std::max(1, available.height() - kFrameHeight));
}

void CWindowGeometry::Restore(QWidget& window, const QSize& preferred) const {
  const QRect available = AvailableArea(window);
  const QSize room = Room(window);
  const QByteArray saved = m_settings.value(m_key).toByteArray();
  if (!saved.isEmpty() && window.restoreGeometry(saved)) {
    // Left on a larger screen: keep the place as far as it fits.
    if (window.width() > room.width() || window.height() > room.height()) window.resize(Fitted(window.size(), room));
    return;
  }
  const QSize size = Fitted(preferred, room);
  window.resize(size);
  window.move(available.left() + (available.width() - size.width() - kFrameWidth) / 2,
              available.top() + (available.height() - size.height() - kFrameHeight) / 2);
}

void CWindowGeometry::Save(const QWidget& window) const {
  m_settings.setValue(m_key, window.saveGeometry());
  m_settings.sync();
}
