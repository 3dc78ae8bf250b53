// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cstddef>
#include <functional>

#include "platform/cancel_flag.h"

// A modal wait window for a network operation running on a worker thread:
// an icon, the operation's text, a progress bar and a Cancel button. The
// window keeps painting and answering while the worker runs; messages the
// worker raises are shown on top of it, in order.
//
// Threads: the worker runs `work` and nothing else; Run returns only after
// it has ended. Whatever `work` touches belongs to the worker until then:
// the caller gives it data of its own or data the GUI thread leaves alone
// while the window is open. The cancel flag and the progress signal are
// the only things both threads use at once.
class CWaitDlg : public QDialog {
  Q_OBJECT
 public:
  using Progress = std::function<void(size_t done, size_t total)>;
  // The work gets a progress callback and the cancel flag; its result is Run's.
  using Work = std::function<bool(const Progress& progress, const CCancelFlag& cancel)>;

  CWaitDlg(const QString& title, const QString& text, QWidget* parent);

  // Shows the window, runs `work` on a worker thread and returns its result
  // once it has ended. Cancel (or closing the window) raises the cancel flag;
  // the work ends soon after.
  bool Run(const Work& work);

  QPushButton* CancelButton() const { return m_cancel; }
  QProgressBar* ProgressBar() const { return m_progress; }
  QLabel* Text() const { return m_text; }
  // What the window says, with a busy bar, once every byte is done while
  // the work still waits (for an answer).
  void SetAllDoneText(const QString& text) { m_allDoneText = text; }
  bool CancelRequested() const { return m_cancelFlag.IsCancelled(); }

 signals:
  void ProgressChanged(qulonglong done, qulonglong total);

 protected:
  void reject() override;

 private:
  void OnProgress(qulonglong done, qulonglong total);

  QLabel* m_text = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_cancel = nullptr;
  QString m_allDoneText;
  CCancelFlag m_cancelFlag;
  bool m_running = false;
};

// Shown while a configuration is fetched from the target.
class CFetchWaitDlg : public CWaitDlg {
  Q_OBJECT
 public:
  explicit CFetchWaitDlg(QWidget* parent)
      : CWaitDlg(tr("Please Wait for Device Coniguration Extraction"),
                 tr("Please wait while device configuration is fetched"), parent) {}
};

// Shown while a configuration is sent to the target.
class CProgramWaitDlg : public CWaitDlg {
  Q_OBJECT
 public:
  explicit CProgramWaitDlg(QWidget* parent)
      : CWaitDlg(tr("Please Wait for Device Programming"), tr("Please wait while device is programmed"), parent) {
    SetAllDoneText(tr("The configuration was sent. Waiting for the panel to confirm that it took it..."));
  }
};
