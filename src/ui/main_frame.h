#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "ui/wait_dlg.h"

class CDeviceDirectory;
class CVarnelApp;
class CVarnelView;

// The program's only top-level window: the menu bar with every command, and
// the view. File New/Open/Save keep the document-file behaviour of a desktop
// program: the modified flag, the save prompt, the title and the recent files.
//
// Threads: every command runs on the GUI thread. A network command runs its
// work on a CWaitDlg worker: the background roll call has ended and been
// taken over first, the worker gets a copy of the device directory of its
// own (taken back once it has ended) and borrows the document and the
// target socket, which the GUI thread leaves alone until the wait window
// has closed.
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // Command ids of the menu items.
  enum Command : int {
    ID_FILE_NEW = 57600, ID_FILE_OPEN = 57601, ID_FILE_SAVE = 57603, ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607, ID_FILE_PRINT_PREVIEW = 57609, ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_SEND_MAIL = 57612, ID_FILE_MRU_FILE1 = 57616, ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667, ID_APP_ABOUT = 57664,
    ID_RETRIEVE = 32777, ID_SEND = 32778, ID_IMPORT_CONFIG = 32773, ID_EXPORT_CONFIG = 32771,
    ID_IMPORT_FUNCTION_TABLE = 32781, ID_EXPORT_FUNCTION_TABLE = 32782, ID_CHANGE_FUNCTION_TABLE = 32783,
    ID_BUTTON_BRIGHTNESS = 32780, ID_CHASSIS_CONNECTION = 32785, ID_MONITOR_WALL = 32787,
    ID_MISC_PARAMETERS = 32788, ID_SYSTEM_INFO = 32779, ID_SELECT_TARGET = 32775,
    ID_SHOW_TARGET_INFO = 32776, ID_SPECIFY_TARGET_ADDRESS = 32774,
    ID_EDIT_UNDO = 57643, ID_EDIT_REDO = 57644,
  };

  explicit CMainFrame(CVarnelApp& app);
  ~CMainFrame() override;

  // The menu item of a command, for tests and for enabling.
  QAction* Action(int commandId) const;
  CVarnelView* View() const { return m_view; }

  // The document commands. Each asks to save a modified document first.
  bool NewDocument();
  bool OpenDocument(const QString& path);
  bool SaveDocument();
  bool SaveDocumentAs();
  // Asks "Save changes to %1?" when the document is modified; false when the
  // user cancels (or a save fails), so the caller must not go on.
  bool SaveModified();

  QString DocumentPath() const { return m_path; }
  // "Untitled" or the file's name.
  QString DocumentName() const;
  // Call after anything that changes the modified flag.
  void UpdateTitle();

 // The system's own commands.
  void OnRetrieveConfiguration();
  void OnSendConfiguration();
  void OnImportTargetConfiguration();
  void OnExportTargetConfiguration();
  void OnPrint();
  void OnPrintPreview();
  void OnPrintSetup();
  void OnSendMail();
  void OnHelpTopics();
  void OnButtonBrightness();
  void OnChassisConnectionAttributes();
  void OnMonitorWallConfiguration();
  void OnMiscellaneousParameters();
  void OnSystemInfo();
  void OnSelectTargetToConfigure();
  void OnShowTargetInfo();
  void OnSpecifyTargetIpAddress();
  void OnChangeFunctionTableFile();
  void OnAbout();

  // Repaints the whole view, or the LCD area of the current drawing.
  void RepaintView();
  void RepaintLcdArea();

  // The name typed into a chooser with `extension` appended when it has none.
  static std::string WithDefaultExtension(const std::string& path, const std::string& extension);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  QAction* AddCommand(QMenu* menu, const QString& text, int commandId, std::function<void()> handler);
  void RebuildRecentFiles();
  // Runs a change of the document as one undoable step, then retitles and
  // repaints.
  void RecordChange(const QString& name, const std::function<void()>& change);
  // Lets the background roll call end first, behind a wait window when it is
  // still running, and takes its devices over, so the device list is complete.
  void WaitForRollCall();
  // Runs a transfer behind `wait` on a worker with its own device directory.
  using TransferWork = std::function<bool(CDeviceDirectory& devices, const CWaitDlg::Progress& progress,
                                          const CCancelFlag& cancel)>;
  bool RunTransfer(CWaitDlg& wait, const TransferWork& work);
  void OnOpen();
  bool SaveTo(const QString& path);

  CVarnelApp& m_app;
  CVarnelView* m_view = nullptr;
  QMenu* m_fileMenu = nullptr;
  QAction* m_recentPlaceholder = nullptr;
  QList<QAction*> m_recentActions;
  std::map<int, QAction*> m_actions;
  QString m_path;
  // Made on first use: a printer opens the print system's connections,
  // which the window's start-up need not wait for.
  QPrinter& Printer();
  std::unique_ptr<QPrinter> m_printer;
};
