// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup_dlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QThread>
#include <QVBoxLayout>

#include "ui/dialog_fields.h"

namespace {
// Takes the state as an int because that is how a row's result cell stores it; Waiting and
// Fetching count as not ended.
bool HasEnded(int state) {
  const auto s = static_cast<CPanelBackup::State>(state);
  return s == CPanelBackup::State::New || s == CPanelBackup::State::Unchanged || s == CPanelBackup::State::Failed;
}
}  // namespace

CBackupDlg::CBackupDlg(const QString& folder, const std::vector<CPanelBackup::Panel>& panels, QWidget* parent)
    : QDialog(parent), m_folder(folder) {
  setWindowTitle(tr("Back Up All Panels"));
  setModal(true);
  m_summary = new QLabel(tr("Backing up %1 panels into %2").arg(panels.size()).arg(folder), this);
  m_summary->setWordWrap(true);

  m_table = new QTableWidget(static_cast<int>(panels.size()), kColumnCount, this);
  m_table->setHorizontalHeaderLabels({tr("Panel"), tr("Address"), tr("Result"), tr("File or reason")});
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->verticalHeader()->setVisible(false);
  m_table->horizontalHeader()->setStretchLastSection(true);
  // Every cell needs an item before ShowPanel runs, since item() returns null for a cell that was
  // never set.
  for (int row = 0; row < m_table->rowCount(); ++row) {
    for (int column = 0; column < kColumnCount; ++column) m_table->setItem(row, column, new QTableWidgetItem);
  }
  for (int row = 0; row < m_table->rowCount(); ++row) {
    const CPanelBackup::Panel& panel = panels[static_cast<size_t>(row)];
    m_table->item(row, kPanel)->setText(dialog_fields::ToQt(panel.name));
    ShowPanel(row, static_cast<int>(panel.state), dialog_fields::ToQt(panel.address),
              dialog_fields::ToQt(panel.detail));
  }

  m_progress = new QProgressBar(this);
  m_progress->setRange(0, static_cast<int>(panels.size()));
  m_progress->setValue(0);
  m_progress->setFormat(tr("%v of %m panels"));

  auto* buttons = new QDialogButtonBox(this);
  m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
  m_close = buttons->addButton(QDialogButtonBox::Close);
  // Stays disabled until ShowOutcome enables it, when the work has ended.
  m_close->setEnabled(false);
  // Goes through the override below, as Escape and the window's close button do, so each of them
  // obeys m_running.
  connect(m_cancel, &QPushButton::clicked, this, &CBackupDlg::reject);
  connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_summary);
  layout->addWidget(m_table, 1);
  layout->addWidget(m_progress);
  layout->addWidget(buttons);
  resize(820, 420);

  // PanelChanged is emitted on the worker thread; the queued connection copies its arguments and
  // runs ShowPanel on the GUI thread, where widgets may be touched.
  connect(this, &CBackupDlg::PanelChanged, this, &CBackupDlg::ShowPanel, Qt::QueuedConnection);
}

QString CBackupDlg::StateText(CPanelBackup::State state) {
  switch (state) {
    case CPanelBackup::State::Waiting:
      return tr("waiting");
    case CPanelBackup::State::Fetching:
      return tr("fetching");
    case CPanelBackup::State::New:
      return tr("new");
    case CPanelBackup::State::Unchanged:
      return tr("unchanged");
    case CPanelBackup::State::Failed:
      return tr("failed");
  }
  return {};
}

// Rewrites one row, then recounts the ended rows from their stored states instead of adding one,
// so a second report for the same panel can't move the bar twice. Rows in New, Fetching and Failed
// give a bar value of 2.
void CBackupDlg::ShowPanel(int index, int state, const QString& address, const QString& detail) {
  if (index < 0 || index >= m_table->rowCount()) return;
  m_table->item(index, kAddress)->setText(address);
  m_table->item(index, kResult)->setText(StateText(static_cast<CPanelBackup::State>(state)));
  // The number is kept beside the text because the text is translated and can't be compared.
  m_table->item(index, kResult)->setData(Qt::UserRole, state);
  // A file is named within the chosen folder; a reason as it was given.
  const bool isFile = static_cast<CPanelBackup::State>(state) != CPanelBackup::State::Failed && !detail.isEmpty();
  // With the folder /a and the detail /a/p/f the cell shows p/f, while the tooltip keeps the whole
  // path.
  m_table->item(index, kDetail)->setText(isFile ? QDir(m_folder).relativeFilePath(detail) : detail);
  m_table->item(index, kDetail)->setToolTip(detail);
  int ended = 0;
  for (int row = 0; row < m_table->rowCount(); ++row) {
    if (HasEnded(m_table->item(row, kResult)->data(Qt::UserRole).toInt())) ++ended;
  }
  // The constructor fills the rows before it creates the bar, so the pointer is still null during
  // those calls.
  if (m_progress) m_progress->setValue(ended);
}

// Matches results to rows by position, so the work must return the panels in the order given to
// the constructor.
void CBackupDlg::ShowOutcome(const std::vector<CPanelBackup::Panel>& panels) {
  int counts[3] = {0, 0, 0};
  for (size_t i = 0; i < panels.size(); ++i) {
    const CPanelBackup::Panel& panel = panels[i];
    ShowPanel(static_cast<int>(i), static_cast<int>(panel.state), dialog_fields::ToQt(panel.address),
              dialog_fields::ToQt(panel.detail));
    if (panel.state == CPanelBackup::State::New) ++counts[0];
    if (panel.state == CPanelBackup::State::Unchanged) ++counts[1];
    if (panel.state == CPanelBackup::State::Failed) ++counts[2];
  }
  // The last column takes the room that is left.
  for (int column = 0; column < kDetail; ++column) m_table->resizeColumnToContents(column);
  m_summary->setText(tr("Backed up %1 panels into %2: %3 new, %4 unchanged, %5 failed")
                         .arg(panels.size())
                         .arg(m_folder)
                         .arg(counts[0])
                         .arg(counts[1])
                         .arg(counts[2]));
  m_cancel->setEnabled(false);
  m_close->setEnabled(true);
  m_close->setDefault(true);
  m_close->setFocus();
}

void CBackupDlg::reject() {
  // While the backup runs, closing only asks it to stop; the outcome then
  // stays on show until the user closes the window.
  if (m_running) {
    m_cancelFlag.Cancel();
    m_cancel->setEnabled(false);
    return;
  }
  QDialog::reject();
}

// Blocks its caller in a nested event loop, which delivers the worker's queued reports, and
// returns only when the worker has ended and the window is closed.
std::vector<CPanelBackup::Panel> CBackupDlg::Run(const Work& work) {
  // Clears a cancellation left by an earlier run, which would otherwise reach the new work at
  // once.
  m_cancelFlag.Reset();
  m_running = true;
  std::vector<CPanelBackup::Panel> result;  // written by the worker, read once it has ended
  const CPanelBackup::Progress progress = [this](size_t index, const CPanelBackup::Panel& panel) {
    emit PanelChanged(static_cast<int>(index), static_cast<int>(panel.state), dialog_fields::ToQt(panel.address),
                      dialog_fields::ToQt(panel.detail));
  };
  // The references to result, work and progress stay valid because wait() below holds this
  // function until the thread is done.
  QThread* worker = QThread::create([&] { result = work(progress, m_cancelFlag); });
  // With this as context the lambda runs on the GUI thread, after the reports queued before it. It
  // clears m_running first, so that from then on reject closes the window.
  connect(worker, &QThread::finished, this, [this, &result] {
    m_running = false;
    ShowOutcome(result);
  });
  worker->start();
  exec();
  // The finished signal comes shortly before the thread really stops, and a QThread must not be
  // deleted while it still runs.
  worker->wait();
  delete worker;
  m_running = false;
  return result;
}
