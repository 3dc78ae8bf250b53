// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/wait_dlg.h"

class CDeviceDirectory;
class CVarnelApp;

// The File menu's commands that move a target configuration: Retrieve and
// Send run on a worker behind a wait window; Import and Export read and
// write a file the user chooses. What each did shows for a few seconds in
// the status line; a transfer the user cancelled ends with the cancel's
// message alone.
//
// Threads: the commands run on the GUI thread. Retrieve and Send first let
// the background roll call end and take its devices over; their worker then
// gets a copy of the device directory of its own, taken back once it has
// ended, and borrows the document and the target socket, which the GUI
// thread leaves alone until the wait window has closed. What the worker
// reports back (bytes, the received text) is read only after it has ended.
class CTransferCommands {
  Q_DECLARE_TR_FUNCTIONS(CTransferCommands)

 public:
  static constexpr int kStatusMs = 6000;

  // `window` parents the wait windows; `view` is repainted after a change.
  CTransferCommands(CVarnelApp& app, QWidget& window, QWidget& view, QStatusBar& status);

  void Retrieve();
  // True when the target took the configuration.
  bool Send();
  void Import();
  void Export();

  // The name typed into a chooser with `extension` appended when it has none.
  static std::string WithDefaultExtension(const std::string& path, const std::string& extension);

  // What the last command said in the status line ("Sent 1234 bytes to ...").
  QString LastReport() const { return m_lastReport; }

  // Runs a transfer behind `wait` on a worker with its own device directory.
  using TransferWork =
      std::function<bool(CDeviceDirectory& devices, const CWaitDlg::Progress& progress, const CCancelFlag& cancel)>;
  // The compare commands run their fetches through it too.
  bool RunTransfer(CWaitDlg& wait, const TransferWork& work);

  // The target as the last transfer reached it: its name when it was looked
  // up by name, then its address and port.
  QString TargetText() const;
  // `message`, and after it why the last connection failed, when it was
  // refused or the target was unreachable.
  std::string WithConnectionFailure(const std::string& message) const;

 private:
  void Report(const QString& text);

  CVarnelApp& m_app;
  QWidget& m_window;
  QWidget& m_view;
  QStatusBar& m_status;
  QString m_lastReport;
};
