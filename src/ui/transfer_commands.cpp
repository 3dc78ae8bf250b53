#include "ui/transfer_commands.h"

#include <QDir>

#include "app/varnel_doc.h"
#include "platform/prompts.h"
#include "ui/varnel_app.h"
#include "ui/wait_dlg.h"

namespace {
FileChooserRequest TargetConfigurationChooser(const char* title) {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Open;
  request.title = title;
  request.filters = {{"Data file(*.dat)", "*.dat"}, {"All files(*.*)", "*"}};
  request.defaultExtension = "xpy";
  request.mustExist = false;
  request.confirmOverwrite = false;
  request.startFolder = QDir::currentPath().toStdString();
  return request;
}
}  // namespace

CTransferCommands::CTransferCommands(CVarnelApp& app, QWidget& window, QWidget& view)
    : m_app(app), m_window(window), m_view(view) {}

std::string CTransferCommands::WithDefaultExtension(const std::string& path, const std::string& extension) {
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (extension.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + extension;
}

void CTransferCommands::Retrieve() {
  CVarnelDoc& doc = m_app.Document();
  CFetchWaitDlg wait(&m_window);
  const bool fetched = wait.Run([this, &doc](const CWaitDlg::Progress& progress, const CCancelFlag& cancel) {
    m_app.RollCallRunner().WaitUntilDone();
    return m_app.Transfer().RetrieveConfiguration(doc, m_app.Devices(), m_app.TargetSocket(), progress, &cancel) == 1;
  });
  if (!fetched) {
    Prompts().Message("Error fetching configuration file from target");
    return;
  }
  m_app.History().Record([&doc] {
    std::string path;  // empty: the receive file
    doc.m_confFileParser.ReadConfigFile(doc, path);
    doc.SetModifiedFlag(true);
  }, "Retrieve Configuration From Target");
  m_view.update();
}

void CTransferCommands::Send() {
  CVarnelDoc& doc = m_app.Document();
  CProgramWaitDlg wait(&m_window);
  const bool sent = wait.Run([this, &doc](const CWaitDlg::Progress& progress, const CCancelFlag& cancel) {
    m_app.RollCallRunner().WaitUntilDone();
    return m_app.Transfer().SendConfiguration(doc, m_app.Devices(), m_app.TargetSocket(), progress, &cancel) == 1;
  });
  if (!sent) Prompts().Message("Error Sending configuration file to target");
}

void CTransferCommands::Import() {
  // A cancelled chooser reads nothing: falling back to the last received
  // file would replace the user's panel when they only meant to cancel.
  const auto chosen = Prompts().ChooseFile(TargetConfigurationChooser("Import Configuration File"));
  if (!chosen) return;
  CVarnelDoc& doc = m_app.Document();
  m_app.History().Record([&doc, &chosen] {
    std::string path = WithDefaultExtension(*chosen, "xpy");
    if (doc.m_confFileParser.ReadConfigFile(doc, path) == 1) doc.SetModifiedFlag(true);
  }, "Import Target Configuration");
  m_view.update();
}

void CTransferCommands::Export() {
  const auto chosen = Prompts().ChooseFile(TargetConfigurationChooser("Export to Configuration File"));
  CVarnelDoc& doc = m_app.Document();
  // Cancelled: the configuration goes to the send file.
  doc.m_fileMaker.WriteConfigFile(doc, chosen ? WithDefaultExtension(*chosen, "xpy") : std::string());
}
