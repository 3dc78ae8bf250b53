// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <vector>

#include "app/config_compare.h"

class CPanelComparison;
class CTransferCommands;
class CVarnelApp;

// The Communications menu's change checks: "Compare with Target..." sets
// what the target holds against the open document, and Send, when "Verify
// after sending" is on, fetches what the panel took and compares it with
// what was sent. The panel's file is fetched on a worker behind a wait
// window with Cancel and read into a document of its own (CPanelComparison),
// never into the open one; the differences show in a CDifferencesDlg.
//
// Threads: the fetch runs as the transfer commands run theirs
// (CTransferCommands::RunTransfer): the worker has a device directory of its
// own, and borrows the transfer object, the target socket and the
// comparison it was given, which the GUI thread leaves alone until the wait
// window has closed; the open document is read on the GUI thread only.
class CCompareCommands {
  Q_DECLARE_TR_FUNCTIONS(CCompareCommands)
 public:
  static constexpr const char* kVerifySettingKey = "Communications/VerifyAfterSending";

  CCompareCommands(CVarnelApp& app, CTransferCommands& transfers, QWidget& window, QStatusBar& status);

  void CompareWithTarget();
  // The Send command: sends, then verifies when the setting is on.
  void SendAndVerify();

  // "Verify after sending", on unless the user turned it off.
  bool VerifyAfterSending() const;
  void SetVerifyAfterSending(bool on);
  // Makes `action` the setting's checkable menu item.
  void BindVerifySetting(QAction& action);

 private:
  // Fetches the target's file into `comparison`; false after the messages
  // of what failed (a cancel's alone).
  bool FetchPanel(CPanelComparison& comparison, const QString& waitText);
  void Verify();
  // Shows the differences; Send there goes on to send the document.
  void ShowDifferences(const QString& title, const QString& summary, const std::vector<ConfigDifference>& differences);

  CVarnelApp& m_app;
  CTransferCommands& m_transfers;
  QWidget& m_window;
  QStatusBar& m_status;
};
