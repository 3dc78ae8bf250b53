// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class CBackupCommands;
class CCompareCommands;
class CTransferCommands;
class CVarnelApp;
class CVarnelView;
class CWindowGeometry;
class CDocumentLock;

// The program's only top-level window: the menu bar with every command, and
// the view. File New/Open/Save keep the document-file behaviour of a desktop
// program: the modified flag, the save prompt, the title and the recent files.
// The title names the document and follows its modified flag by itself.
//
// Threads: every command runs on the GUI thread; the network commands run
// their work behind a wait window as CTransferCommands says.
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // Command ids of the menu items.
  enum Command : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_SEND_MAIL = 57612,
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_APP_ABOUT = 57664,
    ID_RETRIEVE = 32777,
    ID_SEND = 32778,
    ID_IMPORT_CONFIG = 32773,
    ID_EXPORT_CONFIG = 32771,
    ID_IMPORT_FUNCTION_TABLE = 32781,
    ID_EXPORT_FUNCTION_TABLE = 32782,
    ID_CHANGE_FUNCTION_TABLE = 32783,
    ID_BUTTON_BRIGHTNESS = 32780,
    ID_CHASSIS_CONNECTION = 32785,
    ID_MONITOR_WALL = 32787,
    ID_MISC_PARAMETERS = 32788,
    ID_SYSTEM_INFO = 32779,
    ID_SELECT_TARGET = 32775,
    ID_SHOW_TARGET_INFO = 32776,
    ID_SPECIFY_TARGET_ADDRESS = 32774,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_COMPARE_WITH_TARGET = 32801,
    ID_VERIFY_AFTER_SENDING = 32802,
    ID_BACKUP_ALL_PANELS = 32803,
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

  // The system's own commands.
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

  // The printer of Print, Print Preview and Print Setup. Made on first use: a
  // printer opens the print system's connections, which the window's
  // start-up need not wait for.
  QPrinter& Printer();
  // Prints the page that Print prints and the preview shows.
  void PrintPage(QPrinter& printer);

  // Repaints the LCD area of the current drawing.
  void RepaintLcdArea();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  // Where the window's size, place and state are kept between runs.
  CWindowGeometry WindowGeometry() const;
  QAction* AddCommand(QMenu* menu, const QString& text, int commandId, std::function<void()> handler);
  void RebuildRecentFiles();
  // The document now lives in `path` (empty: not saved yet): the title names it.
  void SetDocumentPath(const QString& path);
  // Runs a change of the document as one undoable step.
  void RecordChange(const QString& name, const std::function<void()>& change);
  void OnOpen();
  bool SaveTo(const QString& path);

  CVarnelApp& m_app;
  CVarnelView* m_view = nullptr;
  QMenu* m_fileMenu = nullptr;
  QAction* m_recentPlaceholder = nullptr;
  QList<QAction*> m_recentActions;
  std::map<int, QAction*> m_actions;
  QString m_path;
  // Tells another running program that this document is open here.
  std::unique_ptr<CDocumentLock> m_lock;
  std::unique_ptr<CTransferCommands> m_transfers;
  std::unique_ptr<CCompareCommands> m_compare;
  std::unique_ptr<CBackupCommands> m_backup;
  std::unique_ptr<QPrinter> m_printer;
};
