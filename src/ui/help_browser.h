// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTextBrowser>

// The user guide's window: its pictures shrink to the window's width (never
// beyond their own size), so that none has to be scrolled sideways.
class CHelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit CHelpBrowser(QWidget* parent = nullptr);

  // Sets each picture's width to fit the current width.
  void FitImages();

 private:
  // A picture of the document as it was loaded.
  QImage PictureOf(const QString& name);

  bool m_fitting = false;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
