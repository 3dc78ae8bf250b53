// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "net/config_transfer.h"
#include "net/device_directory.h"
#include "net/target_socket.h"
#include "ui/document_history.h"
#include "ui/qt_prompts.h"
#include "ui/recent_file_list.h"
#include "ui/roll_call_runner.h"

class CMainFrame;

// The application object: lives for the whole run, owns what outlives any
// one document (the function definition file holder, the device directory,
// the transfer object) and the one document, main frame and view.
//
// Everything it owns belongs to the GUI thread. A worker (the background
// roll call, a transfer) gets its own copy of the device directory when it
// starts, and the GUI thread takes the worker's copy over once it has
// ended; the document and the target socket are lent to a transfer's
// worker only while the GUI thread waits in its modal wait window.
class CVarnelApp : public QObject {
  Q_OBJECT
 public:
  CVarnelApp();
  ~CVarnelApp() override;

  // The start-up sequence: a new document (or the file named on the command
  // line) and the main window. False ends the program.
  bool InitInstance(const QStringList& documentsToOpen);

  CVarnelDoc& Document() { return *m_doc; }
  CFunctionDefFile& FunctionDefFile() { return m_functionDefFile; }
  CConfigTransfer& Transfer() { return m_transfer; }
  CDeviceDirectory& Devices() { return m_devices; }
  CTargetSocket& TargetSocket() { return m_targetSocket; }
  CRollCallRunner& RollCallRunner() { return m_rollCall; }
  CDocumentHistory& History() { return *m_history; }
  CMainFrame* MainFrame() { return m_frame.get(); }
  CQtPrompts& QtPrompts() { return m_prompts; }
  QSettings& Settings() { return m_settings; }
  CRecentFileList& RecentFiles() { return m_recentFiles; }

  // The new-document sequence on the one document; its roll call runs in
  // the background.
  bool NewDocument();
  // Opens a document file; once its roll call has ended, says so when the
  // stored target is not on the network.
  bool OpenDocument(const std::string& path, std::string& error);
  // Lets the background roll call end, behind a wait window over `parent`
  // while it is still running, and takes its devices over, so the device
  // list is complete. GUI thread only.
  void WaitForRollCall(QWidget* parent);

 private:
  // Runs the roll call in the background and takes its devices over when it
  // has ended; with `savedTarget`, says so when that target did not answer.
  void StartRollCall(std::optional<std::string> savedTarget);

  QSettings m_settings;
  CRecentFileList m_recentFiles;
  CFunctionDefFile m_functionDefFile;
  CConfigTransfer m_transfer;
  CDeviceDirectory m_devices;
  CTargetSocket m_targetSocket;
  CRollCallRunner m_rollCall;
  CQtPrompts m_prompts;
  std::unique_ptr<CVarnelDoc> m_doc;
  std::unique_ptr<CDocumentHistory> m_history;
  std::unique_ptr<CMainFrame> m_frame;
};
