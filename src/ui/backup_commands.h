// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QStatusBar>
#include <QWidget>

class CVarnelApp;

// "Back Up All Panels...": asks for a folder, runs a roll call on a worker
// behind a wait window, then backs every panel that answered up into the
// folder (CPanelBackup) behind a CBackupDlg that shows each panel's
// progress and outcome.
//
// Threads: the roll call runs on a copy of the application's device
// directory, which becomes the application's once the worker has ended; the
// backup's workers get copies of that directory and of the transfer
// settings, and touch nothing of the application's.
class CBackupCommands {
  Q_DECLARE_TR_FUNCTIONS(CBackupCommands)
 public:
  static constexpr const char* kFolderSettingKey = "Communications/BackupFolder";

  CBackupCommands(CVarnelApp& app, QWidget& window, QStatusBar& status);

  void BackUpAllPanels();

 private:
  CVarnelApp& m_app;
  QWidget& m_window;
  QStatusBar& m_status;
};
