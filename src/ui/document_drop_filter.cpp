// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_drop_filter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "ui/main_frame.h"

// Lets the main frame accept drops and filters its events, so a drag reaches this object before
// the frame's own handlers. DocumentIn judges the data while it is dragged and again when it is
// dropped, and the path then goes to a delayed call that opens the document. The frame is the
// parent and so deletes the filter.
CDocumentDropFilter::CDocumentDropFilter(CMainFrame& frame) : QObject(&frame), m_frame(frame) {
  frame.setAcceptDrops(true);
  frame.installEventFilter(this);
}

// "Plan.VARN" passes, as case is ignored; two files at once, or a web address, give an empty
// string.
QString CDocumentDropFilter::DocumentIn(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return path.endsWith(".varn", Qt::CaseInsensitive) ? path : QString();
}

bool CDocumentDropFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (DocumentIn(drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DocumentIn(drop->mimeData());
      if (path.isEmpty()) return false;
      drop->acceptProposedAction();
      // The save prompt is modal: let the drop end first.
      QTimer::singleShot(0, &m_frame, [frame = &m_frame, path] {
        if (frame->SaveModified()) frame->OpenDocument(path);
      });
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}
