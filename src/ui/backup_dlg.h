// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "app/panel_backup.h"
#include "platform/cancel_flag.h"

// The progress and the outcome of "Back Up All Panels...": one row per
// panel (name, address, what became of it and its file or why it failed),
// a bar of the panels done, Cancel while the backup runs and Close once it
// has ended.
//
// Threads: Run starts the work on a worker thread and keeps the window
// painting; the work's reports about a panel arrive on the GUI thread by a
// queued signal, in the order they were made, and only the GUI thread
// touches the rows. The work gets its own copies of what it needs.
class CBackupDlg : public QDialog {
  Q_OBJECT
 public:
  enum Column { kPanel, kAddress, kResult, kDetail, kColumnCount };
  using Work = std::function<std::vector<CPanelBackup::Panel>(const CPanelBackup::Progress& progress,
                                                              const CCancelFlag& cancel)>;

  CBackupDlg(const QString& folder, const std::vector<CPanelBackup::Panel>& panels, QWidget* parent);

  // Shows the window, runs `work` and, once it has ended, shows its outcome
  // until the user closes the window. Returns the work's result.
  std::vector<CPanelBackup::Panel> Run(const Work& work);

  QTableWidget* Table() const { return m_table; }
  QLabel* Summary() const { return m_summary; }
  QProgressBar* ProgressBar() const { return m_progress; }
  QPushButton* CancelButton() const { return m_cancel; }
  QPushButton* CloseButton() const { return m_close; }
  bool IsRunning() const { return m_running; }

  static QString StateText(CPanelBackup::State state);

 signals:
  void PanelChanged(int index, int state, QString address, QString detail);

 protected:
  void reject() override;

 private:
  void ShowPanel(int index, int state, const QString& address, const QString& detail);
  void ShowOutcome(const std::vector<CPanelBackup::Panel>& panels);

  QString m_folder;
  QLabel* m_summary = nullptr;
  QTableWidget* m_table = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_close = nullptr;
  CCancelFlag m_cancelFlag;
  bool m_running = false;
};
