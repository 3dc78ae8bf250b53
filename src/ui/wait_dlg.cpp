// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wait_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

CWaitDlg::CWaitDlg(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  m_text = new QLabel(text, this);
  m_progress = new QProgressBar(this);
  m_progress->setRange(0, 0);  // busy until the first progress report
  m_cancel = new QPushButton(tr("Cancel"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(m_text, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_progress, 1);
  bottom->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(bottom);
  setMinimumWidth(420);

  connect(m_cancel, &QPushButton::clicked, this, &CWaitDlg::reject);
  connect(this, &CWaitDlg::ProgressChanged, this, &CWaitDlg::OnProgress, Qt::QueuedConnection);
}

void CWaitDlg::OnProgress(qulonglong done, qulonglong total) {
  if (total == 0) {
    m_progress->setRange(0, 0);
    return;
  }
  if (done >= total && !m_allDoneText.isEmpty()) {
    m_text->setText(m_allDoneText);
    m_progress->setRange(0, 0);
    return;
  }
  // QProgressBar counts in int; scale to per mille.
  m_progress->setRange(0, 1000);
  m_progress->setValue(static_cast<int>(done >= total ? 1000 : done * 1000 / total));
}

void CWaitDlg::reject() {
  // Closing or Cancel only asks the work to stop; the window closes when it has.
  m_cancelFlag.Cancel();
  m_cancel->setEnabled(false);
  // During a run the base class is not called, so exec() goes on until the finished handler calls
  // done().
  if (!m_running) QDialog::reject();
}

namespace {
constexpr int kFinishPollMs = 10;  // how soon the window closes after the work ends
}  // namespace

bool CWaitDlg::Run(const Work& work) {
  m_cancelFlag.Reset();
  m_running = true;
  bool result = false;
  const Progress progress = [this](size_t done, size_t total) {
    emit ProgressChanged(static_cast<qulonglong>(done), static_cast<qulonglong>(total));
  };
  // A std::thread, joined below: the join is what hands `result` and the
  // captured references back, and the thread checker sees it (it cannot see
  // the futexes behind Qt's own waits). The window learns that the work has
  // ended from an atomic flag that a timer on this thread looks at, so no Qt
  // object crosses threads for it.
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    result = work(progress, m_cancelFlag);
    finished.store(true, std::memory_order_release);
  });
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [this, &finished] {
    if (!finished.load(std::memory_order_acquire)) return;
    m_running = false;
    done(QDialog::Accepted);
  });
  poll.start(kFinishPollMs);
  exec();
  poll.stop();
  worker.join();
  m_running = false;
  return result;
}
