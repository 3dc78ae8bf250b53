#include "ui/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>

#include "app/varnel_doc.h"
#include "ui/qt_prompts.h"
#include "ui/varnel_app.h"
#include "ui/varnel_view.h"

CMainFrame::CMainFrame(CVarnelApp& app) : m_app(app) {
  m_view = new CVarnelView(app, this);
  setCentralWidget(m_view);
  m_app.QtPrompts().SetView(m_view);
  BuildMenus();
  resize(1590, 881 + menuBar()->sizeHint().height());
  UpdateTitle();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::Action(int commandId) const {
  auto it = m_actions.find(commandId);
  return it == m_actions.end() ? nullptr : it->second;
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int commandId, std::function<void()> handler) {
  // The menu texts carry their accelerator after a tab ("&New\tCtrl+N"); Qt
  // shows the shortcut of the action in that place.
  const int tab = text.indexOf('\t');
  QAction* action = menu->addAction(tab < 0 ? text : text.left(tab));
  if (tab >= 0) action->setShortcut(QKeySequence(text.mid(tab + 1)));
  action->setData(commandId);
  if (handler) {
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  }
  m_actions[commandId] = action;
  return action;
}

void CMainFrame::BuildMenus() {
  m_fileMenu = menuBar()->addMenu("&File");
  QMenu* file = m_fileMenu;
  AddCommand(file, "&New\tCtrl+N", ID_FILE_NEW, [this] { NewDocument(); });
  AddCommand(file, "&Open...\tCtrl+O", ID_FILE_OPEN, [this] { OnOpen(); });
  AddCommand(file, "&Save\tCtrl+S", ID_FILE_SAVE, [this] { SaveDocument(); });
  AddCommand(file, "Save &As...", ID_FILE_SAVE_AS, [this] { SaveDocumentAs(); });
  file->addSeparator();
  AddCommand(file, "Retrieve Configuration From Target", ID_RETRIEVE, {});
  AddCommand(file, "Send Configuration To Target", ID_SEND, {});
  file->addSeparator();
  AddCommand(file, "Import Target Configuration From File", ID_IMPORT_CONFIG, {});
  AddCommand(file, "Export Target Configuration To File", ID_EXPORT_CONFIG, {});
  file->addSeparator();
  AddCommand(file, "Import New Function Table File", ID_IMPORT_FUNCTION_TABLE, {});
  AddCommand(file, "Export Function Table", ID_EXPORT_FUNCTION_TABLE, {});
  AddCommand(file, "Change Function Table File", ID_CHANGE_FUNCTION_TABLE, {});
  file->addSeparator();
  AddCommand(file, "&Print...\tCtrl+P", ID_FILE_PRINT, {});
  AddCommand(file, "Print Pre&view", ID_FILE_PRINT_PREVIEW, {});
  AddCommand(file, "P&rint Setup...", ID_FILE_PRINT_SETUP, {});
  file->addSeparator();
  AddCommand(file, "Sen&d...", ID_FILE_SEND_MAIL, {});
  file->addSeparator();
  m_recentPlaceholder = AddCommand(file, "Recent File", ID_FILE_MRU_FILE1, {});
  file->addSeparator();
  AddCommand(file, "E&xit", ID_APP_EXIT, [this] { close(); });
  RebuildRecentFiles();

  QMenu* edit = menuBar()->addMenu("&Edit");
  AddCommand(edit, "Button Brightness", ID_BUTTON_BRIGHTNESS, {})->setStatusTip("Change PWM LED and Light attributes");
  AddCommand(edit, "Chassis Connection Attributes", ID_CHASSIS_CONNECTION, {});
  AddCommand(edit, "Monitor Wall Configuration", ID_MONITOR_WALL, {});
  AddCommand(edit, "Miscellaneous Parameters", ID_MISC_PARAMETERS, {});

  QMenu* system = menuBar()->addMenu("System");
  AddCommand(system, "System Info", ID_SYSTEM_INFO, {})->setStatusTip("Show System information for current configuration");

  QMenu* comms = menuBar()->addMenu("Communications");
  AddCommand(comms, "Select Target to Configure", ID_SELECT_TARGET, {});
  AddCommand(comms, "Show Target Info", ID_SHOW_TARGET_INFO, {});
  AddCommand(comms, "Specify Target IP Address", ID_SPECIFY_TARGET_ADDRESS, {});

  QMenu* help = menuBar()->addMenu("&Help");
  AddCommand(help, "&Help Topics", ID_HELP_FINDER, {})->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddCommand(help, "&About Varnel...", ID_APP_ABOUT, {});
}

void CMainFrame::RebuildRecentFiles() {
  for (QAction* a : m_recentActions) {
    m_fileMenu->removeAction(a);
    a->deleteLater();
  }
  m_recentActions.clear();
  const QStringList& files = m_app.RecentFiles().Files();
  m_recentPlaceholder->setVisible(files.isEmpty());
  m_recentPlaceholder->setEnabled(false);
  int number = 1;
  for (const QString& path : files) {
    auto* action = new QAction(QString("&%1 %2").arg(number).arg(path), m_fileMenu);
    action->setData(ID_FILE_MRU_FILE1 + number - 1);
    connect(action, &QAction::triggered, this, [this, path] {
      if (SaveModified()) OpenDocument(path);
    });
    m_fileMenu->insertAction(m_recentPlaceholder, action);
    m_recentActions.push_back(action);
    ++number;
  }
}

QString CMainFrame::DocumentName() const {
  return m_path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_path).fileName();
}

void CMainFrame::UpdateTitle() {
  const QString marker = m_app.Document().IsModified() ? QStringLiteral("*") : QString();
  setWindowTitle(DocumentName() + marker + " - Varnel");
}

bool CMainFrame::SaveModified() {
  if (!m_app.Document().IsModified()) return true;
  const auto answer = Prompts().AskYesNoCancel(QString("Save changes to %1?").arg(DocumentName()).toStdString());
  if (answer == IPrompts::Answer::Cancel) return false;
  if (answer == IPrompts::Answer::No) return true;
  return SaveDocument();
}

bool CMainFrame::NewDocument() {
  if (!SaveModified()) return false;
  if (!m_app.NewDocument()) return false;
  m_path.clear();
  UpdateTitle();
  m_view->update();
  return true;
}

void CMainFrame::OnOpen() {
  if (!SaveModified()) return;
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Open;
  request.title = "Open";
  request.filters = {{"All Files", "*"}};
  const auto path = Prompts().ChooseFile(request);
  if (path) OpenDocument(QString::fromStdString(*path));
}

bool CMainFrame::OpenDocument(const QString& path) {
  std::string error;
  if (!LoadDocumentFile(m_app.Document(), path.toStdString(), error)) {
    Prompts().Message(error);
    return false;
  }
  m_path = QFileInfo(path).absoluteFilePath();
  m_app.RecentFiles().Add(m_path);
  RebuildRecentFiles();
  UpdateTitle();
  m_view->update();
  return true;
}

bool CMainFrame::SaveTo(const QString& path) {
  std::string error;
  if (!SaveDocumentFile(m_app.Document(), path.toStdString(), error)) {
    Prompts().Message(error);
    return false;
  }
  m_path = QFileInfo(path).absoluteFilePath();
  m_app.RecentFiles().Add(m_path);
  RebuildRecentFiles();
  UpdateTitle();
  return true;
}

bool CMainFrame::SaveDocument() {
  if (m_path.isEmpty()) return SaveDocumentAs();
  return SaveTo(m_path);
}

bool CMainFrame::SaveDocumentAs() {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Save;
  request.title = "Save As";
  request.filters = {{"All Files", "*"}};
  request.initialName = m_path.isEmpty() ? "Varn" : m_path.toStdString();
  const auto path = Prompts().ChooseFile(request);
  if (!path) return false;
  return SaveTo(QString::fromStdString(*path));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (SaveModified()) {
    event->accept();
  } else {
    event->ignore();
  }
}
