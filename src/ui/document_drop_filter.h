// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

class CMainFrame;
class QMimeData;

// Opens a document file dropped on the main window, as File Open does (the
// save prompt first). Only one local file whose name ends in .varn is
// taken; anything else is refused while it is dragged over.
class CDocumentDropFilter : public QObject {
  Q_OBJECT
 public:
  explicit CDocumentDropFilter(CMainFrame& frame);

  // The document file a drag carries; empty when it carries anything else.
  static QString DocumentIn(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CMainFrame& m_frame;
};
