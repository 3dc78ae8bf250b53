// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

#include "app/varnel_doc.h"
#include "net/device_directory.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "render/panel_painter.h"
#include "ui/backup_commands.h"
#include "ui/button_illumination_dlg.h"
#include "ui/chassis_connection_dlg.h"
#include "ui/compare_commands.h"
#include "ui/document_drop_filter.h"
#include "ui/document_lock.h"
#include "ui/document_mailer.h"
#include "ui/function_table_file_dlg.h"
#include "ui/help_browser.h"
#include "ui/misc_parameters_dlg.h"
#include "ui/monitor_wall_dlg.h"
#include "ui/native_file_name.h"
#include "ui/panel_printout.h"
#include "ui/qt_prompts.h"
#include "ui/select_panel_dlg.h"
#include "ui/system_info_dlg.h"
#include "ui/target_address_dlg.h"
#include "ui/target_description_dlg.h"
#include "ui/transfer_commands.h"
#include "ui/varnel_app.h"
#include "ui/varnel_view.h"
#include "ui/wait_dlg.h"
#include "ui/window_geometry.h"

// Runs the main window: it builds the menus, tracks the open document's path, title and lock, and
// carries out the commands. New, Open and Exit first pass SaveModified, and a successful open or
// save ends in SetDocumentPath and a rebuilt recent-files list. The editing dialogs change the
// document inside RecordChange, so that the history can undo each as one step. The document,
// history and settings are reached through the application object, which must outlive this window.
CMainFrame::CMainFrame(CVarnelApp& app) : m_app(app) {
  m_view = new CVarnelView(app, this);
  setCentralWidget(m_view);
  m_app.QtPrompts().SetView(m_view);
  // The status line tells what a transfer did; the view keeps its size.
  m_transfers = std::make_unique<CTransferCommands>(app, *this, *m_view, *statusBar());
  // Takes m_transfers by reference, so that one is built first; both must exist before BuildMenus,
  // which hands m_compare the verify action at once.
  m_compare = std::make_unique<CCompareCommands>(app, *m_transfers, *this, *statusBar());
  m_backup = std::make_unique<CBackupCommands>(app, *this, *statusBar());
  BuildMenus();
  new CDocumentDropFilter(*this);
  // Undo and redo change the document without passing through a command of this window that would
  // repaint the view.
  connect(&m_app.History(), &CDocumentHistory::DocumentRestored, m_view, qOverload<>(&QWidget::update));
  m_app.Document().SetModifiedObserver([this] { setWindowModified(m_app.Document().IsModified()); });
  // The view's default client size, unless the user left the window otherwise.
  WindowGeometry().Restore(*this, QSize(1590, 881 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
  SetDocumentPath(QString());
}

// The observer captures this window, while the document is the application's: left in place, a
// later change of the flag would call into a destroyed window.
CMainFrame::~CMainFrame() { m_app.Document().SetModifiedObserver({}); }

// The constructor restores from the same settings key that closeEvent saves to; with different
// keys the window would forget its place.
CWindowGeometry CMainFrame::WindowGeometry() const { return CWindowGeometry(m_app.Settings(), "Main Window/geometry"); }

// Gives nullptr for an unknown id. The recent files are not in the map: ID_FILE_MRU_FILE1 finds
// their placeholder.
QAction* CMainFrame::Action(int commandId) const {
  auto it = m_actions.find(commandId);
  return it == m_actions.end() ? nullptr : it->second;
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int commandId, std::function<void()> handler) {
  // The menu texts carry their accelerator after a tab ("&New\tCtrl+N"); Qt
  // shows the shortcut of the action in that place.
  const int tab = text.indexOf('\t');
  // For "&New\tCtrl+N" the tab is at 4, so the label is "&New" and the shortcut "Ctrl+N". The
  // shortcut is part of the translated text, so a translation that loses the tab loses the key
  // too.
  QAction* action = menu->addAction(tab < 0 ? text : text.left(tab));
  if (tab >= 0) action->setShortcut(QKeySequence(text.mid(tab + 1)));
  action->setData(commandId);
  // An empty handler leaves the action unconnected, for entries whose behaviour is set elsewhere:
  // the recent-files placeholder and the verify setting.
  if (handler) {
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  }
  // Each id must be used once: a second command with the same id would replace the first one here,
  // though both stay in the menu.
  m_actions[commandId] = action;
  return action;
}

namespace {
// The platform's keys for a standard command, and `usual` among them where
// the platform names none or others.
void SetStandardShortcut(QAction* action, QKeySequence::StandardKey key, const QKeySequence& usual) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  // Qt shows an action's first shortcut in the menu, so the usual key goes to the front. A
  // platform list that already holds it keeps its order.
  if (!keys.contains(usual)) keys.prepend(usual);
  action->setShortcuts(keys);
}

// The document file's own filter first in the Open and Save As choosers.
std::vector<FileFilter> DocumentFilters() {
  return {{CMainFrame::tr("Varn Document").toStdString(), "*.varn"}, {CMainFrame::tr("All Files").toStdString(), "*"}};
}
constexpr const char* kDocumentExtension = "varn";
constexpr const char* kProjectUrl = "https://varnel.org/";
}  // namespace

void CMainFrame::BuildMenus() {
  m_fileMenu = menuBar()->addMenu(tr("&File"));
  QMenu* file = m_fileMenu;
  AddCommand(file, tr("&New\tCtrl+N"), ID_FILE_NEW, [this] { NewDocument(); });
  AddCommand(file, tr("&Open...\tCtrl+O"), ID_FILE_OPEN, [this] { OnOpen(); });
  AddCommand(file, tr("&Save\tCtrl+S"), ID_FILE_SAVE, [this] { SaveDocument(); });
  SetStandardShortcut(AddCommand(file, tr("Save &As..."), ID_FILE_SAVE_AS, [this] { SaveDocumentAs(); }),
                      QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  AddCommand(file, tr("Retrieve Configuration From Target"), ID_RETRIEVE, [this] { m_transfers->Retrieve(); });
  // Sending goes through m_compare, the object that is given the "Verify after sending" action
  // below, and not straight to m_transfers.
  AddCommand(file, tr("Send Configuration To Target"), ID_SEND, [this] { m_compare->SendAndVerify(); });
  file->addSeparator();
  AddCommand(file, tr("Import Target Configuration From File"), ID_IMPORT_CONFIG, [this] { m_transfers->Import(); });
  AddCommand(file, tr("Export Target Configuration To File"), ID_EXPORT_CONFIG, [this] { m_transfers->Export(); });
  file->addSeparator();
  AddCommand(file, tr("Import New Function Table File"), ID_IMPORT_FUNCTION_TABLE,
             [this] { m_app.FunctionDefFile().ChooseFunctionTableFile(); });
  AddCommand(file, tr("Export Function Table"), ID_EXPORT_FUNCTION_TABLE, [this] {
    m_app.FunctionDefFile().ExportFunctionTable(m_app.Document().m_functionGroups, m_app.Document().m_functions);
  });
  AddCommand(file, tr("Change Function Table File"), ID_CHANGE_FUNCTION_TABLE, [this] { OnChangeFunctionTableFile(); });
  file->addSeparator();
  AddCommand(file, tr("&Print...\tCtrl+P"), ID_FILE_PRINT, [this] { OnPrint(); });
  AddCommand(file, tr("Print Pre&view"), ID_FILE_PRINT_PREVIEW, [this] { OnPrintPreview(); });
  AddCommand(file, tr("P&rint Setup..."), ID_FILE_PRINT_SETUP, [this] { OnPrintSetup(); });
  file->addSeparator();
  AddCommand(file, tr("Sen&d..."), ID_FILE_SEND_MAIL, [this] { OnSendMail(); });
  file->addSeparator();
  // Marks the place of the recent files: RebuildRecentFiles inserts them in front of it and shows
  // it only while there are none.
  m_recentPlaceholder = AddCommand(file, tr("Recent File"), ID_FILE_MRU_FILE1, {});
  file->addSeparator();
  // close() leads to closeEvent, so Exit asks about unsaved changes just as the window's close
  // button does.
  SetStandardShortcut(AddCommand(file, tr("E&xit"), ID_APP_EXIT, [this] { close(); }), QKeySequence::Quit,
                      QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Uses m_fileMenu and m_recentPlaceholder, so both must be set by now.
  RebuildRecentFiles();

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  // Undo and redo name the change they take back ("Undo Assign PVW 1 to button 100").
  QUndoStack& history = m_app.History().Stack();
  // The undo stack makes these two actions and keeps their texts and enabled state up to date.
  QAction* undo = history.createUndoAction(this, tr("Undo"));
  undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  QAction* redo = history.createRedoAction(this, tr("Redo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo);
  edit->addAction(redo);
  // Not made by AddCommand, the two have to be entered by hand for Action() to find them.
  m_actions[ID_EDIT_UNDO] = undo;
  m_actions[ID_EDIT_REDO] = redo;
  edit->addSeparator();
  AddCommand(edit, tr("Button Brightness"), ID_BUTTON_BRIGHTNESS, [this] {
    OnButtonBrightness();
  })->setStatusTip(tr("Change PWM LED and Light attributes"));
  AddCommand(edit, tr("Chassis Connection Attributes"), ID_CHASSIS_CONNECTION,
             [this] { OnChassisConnectionAttributes(); });
  AddCommand(edit, tr("Monitor Wall Configuration"), ID_MONITOR_WALL, [this] { OnMonitorWallConfiguration(); });
  AddCommand(edit, tr("Miscellaneous Parameters"), ID_MISC_PARAMETERS, [this] { OnMiscellaneousParameters(); });

  QMenu* system = menuBar()->addMenu(tr("System"));
  AddCommand(system, tr("System Info"), ID_SYSTEM_INFO, [this] {
    OnSystemInfo();
  })->setStatusTip(tr("Show System information for current configuration"));

  QMenu* comms = menuBar()->addMenu(tr("Communications"));
  AddCommand(comms, tr("Select Target to Configure"), ID_SELECT_TARGET, [this] { OnSelectTargetToConfigure(); });
  AddCommand(comms, tr("Show Target Info"), ID_SHOW_TARGET_INFO, [this] { OnShowTargetInfo(); });
  AddCommand(comms, tr("Specify Target IP Address"), ID_SPECIFY_TARGET_ADDRESS, [this] { OnSpecifyTargetIpAddress(); });
  comms->addSeparator();
  AddCommand(comms, tr("Compare with Target..."), ID_COMPARE_WITH_TARGET, [this] { m_compare->CompareWithTarget(); });
  m_compare->BindVerifySetting(*AddCommand(comms, tr("Verify after sending"), ID_VERIFY_AFTER_SENDING, {}));
  AddCommand(comms, tr("Back Up All Panels..."), ID_BACKUP_ALL_PANELS, [this] { m_backup->BackUpAllPanels(); });

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  AddCommand(help, tr("&Help Topics"), ID_HELP_FINDER, [this] {
    OnHelpTopics();
  })->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddCommand(help, tr("&About Varnel..."), ID_APP_ABOUT, [this] { OnAbout(); });
}

void CMainFrame::RebuildRecentFiles() {
  for (QAction* a : m_recentActions) {
    m_fileMenu->removeAction(a);
    // A recent file's own triggered handler can lead here through OpenDocument. Deleting the
    // action at once would destroy it, and the path its lambda holds, while that handler is still
    // running.
    a->deleteLater();
  }
  m_recentActions.clear();
  const QStringList& files = m_app.RecentFiles().Files();
  m_recentPlaceholder->setVisible(files.isEmpty());
  m_recentPlaceholder->setEnabled(false);
  int number = 1;
  for (const QString& path : files) {
    auto* action = new QAction(QString("&%1 %2").arg(number).arg(path), m_fileMenu);
    // The first file gets ID_FILE_MRU_FILE1 itself, the third that id plus 2.
    action->setData(ID_FILE_MRU_FILE1 + number - 1);
    connect(action, &QAction::triggered, this, [this, path] {
      if (SaveModified()) OpenDocument(path);
    });
    // The placeholder stays last, so inserting each file in front of it keeps the order of the
    // list.
    m_fileMenu->insertAction(m_recentPlaceholder, action);
    m_recentActions.push_back(action);
    ++number;
  }
}

QString CMainFrame::DocumentName() const { return m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName(); }

void CMainFrame::SetDocumentPath(const QString& path) {
  // Kept absolute, so that SaveTo can compare it with the absolute path it has just written.
  m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  // Qt shows "*" in place of "[*]" while the window is marked modified.
  setWindowTitle(DocumentName() + "[*] - Varnel");
  // A new or opened document arrives with its own flag.
  setWindowModified(m_app.Document().IsModified());
}

// True means that the caller may go on and replace or close the document. After Yes that depends
// on the save: a failed write or a cancelled Save As gives false, and nothing is lost.
bool CMainFrame::SaveModified() {
  if (!m_app.Document().IsModified()) return true;
  const auto answer = Prompts().AskYesNoCancel(tr("Save changes to %1?").arg(DocumentName()).toStdString());
  if (answer == IPrompts::Answer::Cancel) return false;
  if (answer == IPrompts::Answer::No) return true;
  return SaveDocument();
}

bool CMainFrame::NewDocument() {
  if (!SaveModified()) return false;
  if (!m_app.NewDocument()) return false;
  // The lock goes only after the application has made the new document; if that is refused, the
  // old one stays open and locked.
  m_lock.reset();
  SetDocumentPath(QString());
  m_view->update();
  return true;
}

void CMainFrame::OnOpen() {
  if (!SaveModified()) return;
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Open;
  request.title = tr("Open").toStdString();
  request.filters = DocumentFilters();
  const auto path = Prompts().ChooseFile(request);
  if (path) OpenDocument(native_file_name::Decode(*path));
}

// Does not ask about unsaved changes: callers run SaveModified first, as OnOpen and the
// recent-file entries do.
bool CMainFrame::OpenDocument(const QString& path) {
  // Opened again here, the document keeps the lock this window has.
  const bool ownLock = m_lock && m_lock->Holds(path);
  // A lock for another file waits in this local while m_lock still covers the open document. If
  // the user declines or loading fails, the local one is dropped and the old lock remains.
  auto lock = ownLock ? std::move(m_lock) : std::make_unique<CDocumentLock>(path);
  if (lock->IsHeldElsewhere() &&
      !Prompts().AskYesNo(tr("%1 is already open in another Varnel window. Do you want to open it here too?")
                              .arg(QFileInfo(path).fileName())
                              .toStdString())) {
    return false;
  }
  std::string error;
  if (!m_app.OpenDocument(native_file_name::Encode(path), error)) {
    if (ownLock) m_lock = std::move(lock);  // the document stays open here
    Prompts().Message(error);
    return false;
  }
  // Releases the previous document's lock, or puts back the one that was moved out above.
  m_lock = std::move(lock);
  SetDocumentPath(path);
  // Adds m_path and not the argument, so the list gets the absolute path that SetDocumentPath has
  // just stored.
  m_app.RecentFiles().Add(m_path);
  RebuildRecentFiles();
  m_view->update();
  return true;
}

bool CMainFrame::SaveTo(const QString& path) {
  std::string error;
  // A failed write returns before anything else changes, so the path, title, lock and history stay
  // as they were.
  if (!SaveDocumentFile(m_app.Document(), native_file_name::Encode(path), error)) {
    Prompts().Message(error);
    return false;
  }
  const QString saved = QFileInfo(path).absoluteFilePath();
  // Saving over the open file keeps its lock; a first save or a save under another name takes a
  // new one.
  if (saved != m_path || !m_lock) m_lock = std::make_unique<CDocumentLock>(saved);
  m_app.History().MarkSaved();
  // Must follow the comparison above, which needs the old m_path, and precede Add, which takes the
  // new one.
  SetDocumentPath(path);
  m_app.RecentFiles().Add(m_path);
  RebuildRecentFiles();
  return true;
}

bool CMainFrame::SaveDocument() {
  if (m_path.isEmpty()) return SaveDocumentAs();
  // Passes m_path itself by reference, so in SaveTo the argument changes along with m_path when
  // SetDocumentPath assigns it.
  return SaveTo(m_path);
}

bool CMainFrame::SaveDocumentAs() {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Save;
  request.title = tr("Save As").toStdString();
  request.filters = DocumentFilters();
  request.defaultExtension = kDocumentExtension;
  request.initialName = m_path.isEmpty() ? "Varn" : native_file_name::Encode(m_path);
  const auto path = Prompts().ChooseFile(request);
  // A cancelled chooser counts as not saved, which makes SaveModified stop the command that asked.
  if (!path) return false;
  return SaveTo(native_file_name::Decode(CTransferCommands::WithDefaultExtension(*path, kDocumentExtension)));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (SaveModified()) {
    // Saved only when the window really closes; after Cancel the event is ignored and the window
    // stays.
    WindowGeometry().Save(*this);
    event->accept();
  } else {
    event->ignore();
  }
}

void CMainFrame::RepaintLcdArea() {
  const CRect lcd = m_app.Document().CurrentPanel().GetLcdAreaRect();
  // CRect holds edges while QRect takes a corner and a size, hence Width() and Height() instead of
  // right and bottom.
  m_view->update(QRect(lcd.left, lcd.top, lcd.Width(), lcd.Height()));
}

// Made on first use and then kept, so that what the user picks in Print Setup holds for later
// prints and previews. Landscape is set only on creation and does not override that choice.
QPrinter& CMainFrame::Printer() {
  if (!m_printer) {
    m_printer = std::make_unique<QPrinter>();
    // The panel is wide: landscape unless Print Setup says otherwise.
    m_printer->setPageOrientation(QPageLayout::Landscape);
  }
  return *m_printer;
}

// Print and the preview both draw through here, so they show the same page.
void CMainFrame::PrintPage(QPrinter& printer) {
  CPanelPrintout::Print(printer, m_app.Document(), m_app.Transfer().TargetAddressingMode(), m_view->size());
}

void CMainFrame::OnPrint() {
  QPrintDialog dialog(&Printer(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintPage(Printer());
}

void CMainFrame::OnPrintPreview() {
  QPrintPreviewDialog preview(&Printer(), this);
  // The preview asks for the page again whenever its settings change, so the drawing must be
  // repeatable.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { PrintPage(*printer); });
  preview.exec();
}

void CMainFrame::OnPrintSetup() {
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
}

void CMainFrame::OnSendMail() {
  auto* mailer = new CDocumentMailer(this);
  // Connected before Send, so that a Finished raised during that call is not missed. The mailer
  // outlives this method and is deleted when it finishes.
  connect(mailer, &CDocumentMailer::Finished, mailer, &QObject::deleteLater);
  // Sends the document as it is in memory, with its unsaved changes, so it needs no file.
  mailer->Send(DocumentName(), m_app.Document().SaveToBytes());
}

void CMainFrame::OnHelpTopics() {
  auto* window = new QDialog(this);
  // The help window is shown without blocking and nobody keeps a pointer to it; without this
  // attribute each closed one would stay in memory until the main window goes.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(tr("Varnel Help"));
  auto* browser = new CHelpBrowser(window);
  browser->setSearchPaths({":/docs"});  // the guide's images
  QFile guide(":/docs/user-guide.md");
  if (guide.open(QIODevice::ReadOnly)) browser->setMarkdown(QString::fromUtf8(guide.readAll()));
  browser->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(browser);
  window->resize(760, 640);
  window->show();
}

void CMainFrame::OnAbout() {
  QMessageBox box(QMessageBox::Information, tr("About Varnel"),
                  tr("<b>Varnel</b><br>Version %1<br><br>Configures the button panel of a broadcast "
                     "master-control installation.<br><br>Built with Qt %2.")
                          .arg(VARNEL_VERSION, QT_VERSION_STR) +
                      "<br><br>" +
                      tr("Varnel is free software: you can redistribute it and/or modify it under the terms of "
                         "the GNU General Public License, version 3 or (at your option) any later version.") +
                      "<br><br>" + QStringLiteral("<a href=\"%1\">%1</a>").arg(kProjectUrl),
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::RichText);
  box.setTextInteractionFlags(Qt::TextBrowserInteraction);  // the project link opens in the browser
  // The program may have no icon, or none yet, as main sets it after the first paint; the box then
  // keeps its information sign.
  if (!QApplication::windowIcon().isNull()) box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  QPushButton* aboutQt = box.addButton(tr("About &Qt"), QMessageBox::HelpRole);
  // Qt's own box opens over this one; this one stays open.
  aboutQt->disconnect();
  // Must come after disconnect(), which drops the message box's own handler that would close it,
  // and would drop this connection too.
  connect(aboutQt, &QPushButton::clicked, &box, [] { QApplication::aboutQt(); });
  box.exec();
}

// The callers' functions capture local variables and dialogs by reference, so the change has to
// run before Record returns and must not be stored for later.
void CMainFrame::RecordChange(const QString& name, const std::function<void()>& change) {
  // A change is an edit that Exit must ask about, whoever made it: the
  // modified flag follows the history.
  if (m_app.History().Record(change, name)) m_app.Document().SetModifiedFlag(true);
}

// The editors of the Edit and System menus change the document themselves;
// the commands only show them, each as one undoable step that marks the
// document modified when it changed something.
void CMainFrame::OnButtonBrightness() {
  RecordChange(tr("Button Brightness"), [this] {
    CButtonIlluminationDlg dialog(m_app.Document().m_dspPwm, this);
    // The result of exec() is not looked at: what Record returns decides about the modified flag,
    // not OK or Cancel.
    dialog.exec();
  });
}

void CMainFrame::OnChassisConnectionAttributes() {
  RecordChange(tr("Chassis Connection Attributes"), [this] {
    // Gets the whole document, while the other editors run this way get only the section they
    // edit.
    CChassisConnectionDlg dialog(m_app.Document(), this);
    dialog.exec();
  });
}

void CMainFrame::OnMonitorWallConfiguration() {
  RecordChange(tr("Monitor Wall Configuration"), [this] {
    CMonitorWallDlg dialog(m_app.Document().m_monitorSwitcher, this);
    dialog.exec();
  });
}

void CMainFrame::OnMiscellaneousParameters() {
  RecordChange(tr("Miscellaneous Parameters"), [this] {
    CMiscParametersDlg dialog(m_app.Document().m_misc, this);
    dialog.exec();
  });
}

void CMainFrame::OnSystemInfo() {
  RecordChange(tr("System Info"), [this] {
    CSystemInfoDlg dialog(m_app.Document().m_flashVersion, this);
    dialog.exec();
  });
  RepaintLcdArea();  // the LCD shows the system name
}

void CMainFrame::OnSpecifyTargetIpAddress() {
  CVarnelDoc& doc = m_app.Document();
  CTargetAddressDlg dialog(doc.m_targetAddress, CTargetAddressDlg::PortToOffer(doc.m_targetPort), this);
  // Here the dialog runs before the recording and the change only copies its values, so Cancel
  // never reaches the history.
  if (dialog.exec() != QDialog::Accepted) return;
  RecordChange(tr("Specify Target IP Address"), [this, &doc, &dialog] {
    doc.m_targetAddress = dialog.AddressText();
    doc.m_targetPort = dialog.Port();
    m_app.Transfer().UseTargetAddress();
    // Set without comparing, so that OK on unchanged values sets the flag too, whatever Record
    // returns.
    doc.SetModifiedFlag(true);
  });
  RepaintLcdArea();
}

void CMainFrame::OnSelectTargetToConfigure() {
  // The dialog runs its own roll call on the device list, which it has to
  // itself while it is open.
  m_app.RollCallRunner().Cancel();
  m_app.RollCallRunner().Finish();
  CVarnelDoc& doc = m_app.Document();
  CSelectPanelDlg dialog(m_app.Devices(), doc.TargetName(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  RecordChange(tr("Select Target to Configure"), [this, &doc, &dialog] {
    CFlashVersionSection& flash = doc.m_flashVersion;
    // Nothing selected keeps the target name.
    const std::string name = dialog.Selection().empty() ? flash.GetSystemName() : dialog.Selection();
    flash.SetSystemName(name);
    doc.SetModifiedFlag(true);
    // Choosing a target resets the other flash version fields.
    flash.SetDefaults();
    // Set again from the local copy, so that the name holds whatever SetDefaults has put in its
    // place.
    flash.SetSystemName(name);
    // The counterpart of UseTargetAddress in OnSpecifyTargetIpAddress.
    m_app.Transfer().UseTargetName();
  });
  RepaintLcdArea();
}

void CMainFrame::OnShowTargetInfo() {
  // Waits for the roll call where OnSelectTargetToConfigure cancels it: this command runs none of
  // its own and shows what the device list holds.
  m_app.WaitForRollCall(this);
  CTargetDescriptionDlg::ShowTargetInfo(m_app.Devices(), m_app.Document().TargetName(), this);
}

void CMainFrame::OnChangeFunctionTableFile() {
  // The dialog gets the application's function table file and not the document, and runs outside
  // RecordChange, so no undo step is recorded here.
  CFunctionTableFileDlg dialog(m_app.FunctionDefFile(), this);
  dialog.exec();
}
