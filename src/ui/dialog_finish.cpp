// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_finish.h"

#include <QLayout>
#include <algorithm>

#include "ui/dialog_focus.h"
#include "ui/window_geometry.h"

// Gives a built dialog its tab order and field names, then shrinks it if it is larger than the
// room on its screen. Call it once the controls exist, since the shrinking changes the font and,
// without a layout, the geometry of the direct children present at that moment.
void FinishDialog(QWidget* dialog) {
  dialog_focus::ArrangeTabOrder(dialog);
  dialog_focus::NameFieldsAfterCaptions(dialog);
  FitDialogToScreen(dialog);
}

void FitDialogToScreen(QWidget* dialog) {
  const QSize room = CWindowGeometry::Room(*dialog);
  const int roomWidth = room.width();
  const int roomHeight = room.height();
  const QSize size = dialog->layout() ? dialog->sizeHint() : dialog->size();
  if (size.width() <= roomWidth && size.height() <= roomHeight) return;
  // The tighter direction decides for both: 1000 x 800 in a room of 800 x 600 gives min(0.8, 0.75)
  // = 0.75, so 750 x 600.
  const double scale =
      std::min(static_cast<double>(roomWidth) / size.width(), static_cast<double>(roomHeight) / size.height());
  QFont font = dialog->font();
  // A font set in pixels reports a point size of -1 and is scaled by its pixel size.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scale);
  } else {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
  }
  dialog->setFont(font);
  const QSize scaled(static_cast<int>(size.width() * scale), static_cast<int>(size.height() * scale));
  if (dialog->layout()) {
    dialog->resize(scaled);
    return;
  }
  // Controls placed by hand: each keeps its place and size in proportion.
  for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect r = child->geometry();
    // QRect's right and bottom lie one pixel inside the edge, so the edge itself is scaled. At
    // 0.75 a control over 0 to 99 ends at 74 and its neighbour from 100 starts at 75, still
    // touching.
    child->setGeometry(
        QRect(QPoint(static_cast<int>(r.left() * scale), static_cast<int>(r.top() * scale)),
              QPoint(static_cast<int>((r.right() + 1) * scale) - 1, static_cast<int>((r.bottom() + 1) * scale) - 1)));
  }
  // Equal limits mean a fixed size, which resize alone could not change.
  if (dialog->minimumSize() == dialog->maximumSize()) {
    dialog->setFixedSize(scaled);
  } else {
    dialog->resize(scaled);
  }
}
