// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/transfer_commands.h"

#include <QDir>
#include <QFileInfo>

#include "app/document_transfer.h"
#include "app/varnel_doc.h"
#include "net/device_directory.h"
#include "platform/prompts.h"
#include "platform/socket_status.h"
#include "ui/dialog_fields.h"
#include "ui/varnel_app.h"
#include "ui/wait_dlg.h"

namespace {
FileChooserRequest TargetConfigurationChooser(const QString& title) {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Open;
  request.title = title.toStdString();
  request.filters = {{CTransferCommands::tr("Data file(*.dat)").toStdString(), "*.dat"},
                     {CTransferCommands::tr("All files(*.*)").toStdString(), "*"}};
  request.defaultExtension = "xpy";
  request.mustExist = false;
  request.confirmOverwrite = false;
  request.startFolder = QDir::currentPath().toStdString();
  return request;
}
}  // namespace

CTransferCommands::CTransferCommands(CVarnelApp& app, QWidget& window, QWidget& view, QStatusBar& status)
    : m_app(app), m_window(window), m_view(view), m_status(status) {}

std::string CTransferCommands::WithDefaultExtension(const std::string& path, const std::string& extension) {
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (extension.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + extension;
}

void CTransferCommands::Report(const QString& text) {
  m_lastReport = text;
  m_status.showMessage(text, kStatusMs);
}

QString CTransferCommands::TargetText() const {
  const CTargetSocket& socket = m_app.TargetSocket();
  const QString address = tr("%1 port %2").arg(QString::fromStdString(socket.HostAddress())).arg(socket.HostPort());
  if (m_app.Transfer().TargetAddressingMode() == CConfigTransfer::kAddressByIp) return address;
  return QString("%1 (%2)").arg(dialog_fields::ToQt(m_app.Document().TargetName()), address);
}

std::string CTransferCommands::WithConnectionFailure(const std::string& message) const {
  // The socket was fresh before the transfer: an errno here is this
  // transfer's connect, refused (Closed) or failed; a time-out or a cancel
  // has said so already.
  const CTargetSocket& socket = m_app.TargetSocket();
  const std::string cause = socket.LastConnectFailure();
  if (cause.empty()) return message;
  return message + "\n\nCould not connect to " + socket.HostAddress() + " port " + std::to_string(socket.HostPort()) +
         ": " + cause + ".";
}

bool CTransferCommands::RunTransfer(CWaitDlg& wait, const TransferWork& work) {
  m_app.WaitForRollCall(&m_window);
  CDeviceDirectory devices = m_app.Devices();
  const bool done = wait.Run([&devices, &work](const CWaitDlg::Progress& progress, const CCancelFlag& cancel) {
    return work(devices, progress, cancel);
  });
  // A transfer by name ran a roll call of its own: its devices are the newest.
  m_app.Devices() = std::move(devices);
  return done;
}

void CTransferCommands::Retrieve() {
  CVarnelDoc& doc = m_app.Document();
  m_app.TargetSocket() = CTargetSocket();
  CFetchWaitDlg wait(&m_window);
  size_t bytes = 0;      // written by the worker, read once it has ended
  std::string received;  // likewise
  const bool fetched =
      RunTransfer(wait, [this, &doc, &bytes, &received](CDeviceDirectory& devices, const CWaitDlg::Progress& progress,
                                                        const CCancelFlag& cancel) {
        const auto counting = [&](size_t done, size_t total) {
          bytes = total;
          progress(done, total);
        };
        return RetrieveConfiguration(m_app.Transfer(), doc, received, devices, m_app.TargetSocket(), counting,
                                     &cancel) == 1;
      });
  if (!fetched) {
    // A cancel has said so; a second message would only repeat it.
    if (!wait.CancelRequested())
      Prompts().Message(WithConnectionFailure("Error fetching configuration file from target"));
    return;
  }
  m_app.History().Record(
      [&doc, &received] {
        doc.ReadConfigText(received);
        doc.SetModifiedFlag(true);
      },
      tr("Retrieve Configuration From Target"));
  m_view.update();
  Report(tr("Retrieved %1 bytes from %2").arg(bytes).arg(TargetText()));
}

bool CTransferCommands::Send() {
  CVarnelDoc& doc = m_app.Document();
  m_app.TargetSocket() = CTargetSocket();
  CProgramWaitDlg wait(&m_window);
  size_t bytes = 0;  // written by the worker, read once it has ended
  const bool sent = RunTransfer(
      wait,
      [this, &doc, &bytes](CDeviceDirectory& devices, const CWaitDlg::Progress& progress, const CCancelFlag& cancel) {
        const auto counting = [&](size_t done, size_t total) {
          bytes = total;
          progress(done, total);
        };
        return SendConfiguration(m_app.Transfer(), doc, devices, m_app.TargetSocket(), counting, &cancel) == 1;
      });
  if (!sent) {
    if (!wait.CancelRequested()) Prompts().Message(WithConnectionFailure("Error Sending configuration file to target"));
    return false;
  }
  Report(tr("Sent %1 bytes to %2").arg(bytes).arg(TargetText()));
  return true;
}

void CTransferCommands::Import() {
  // A cancelled chooser reads nothing: falling back to the last received
  // file would replace the user's panel when they only meant to cancel.
  const auto chosen = Prompts().ChooseFile(TargetConfigurationChooser(tr("Import Configuration File")));
  if (!chosen) return;
  CVarnelDoc& doc = m_app.Document();
  std::string path = WithDefaultExtension(*chosen, "xpy");
  bool read = false;
  m_app.History().Record(
      [&doc, &path, &read] {
        read = doc.ReadConfigFile(path) == 1;
        if (read) doc.SetModifiedFlag(true);
      },
      tr("Import Target Configuration"));
  m_view.update();
  if (read) Report(tr("Imported the configuration from %1").arg(QString::fromStdString(path)));
}

void CTransferCommands::Export() {
  const auto chosen = Prompts().ChooseFile(TargetConfigurationChooser(tr("Export to Configuration File")));
  CVarnelDoc& doc = m_app.Document();
  // Cancelled: the configuration goes to the send file.
  const std::string path = chosen ? WithDefaultExtension(*chosen, "xpy") : doc.m_sendFilePath;
  if (doc.WriteConfigFile(chosen ? path : std::string()) != 1) return;
  const QString file = QString::fromStdString(path);
  Report(tr("Exported the configuration to %1 (%2 bytes)").arg(file).arg(QFileInfo(file).size()));
}
