// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/panel_backup.h"
#include "net/device_directory.h"
#include "platform/prompts.h"
#include "ui/backup_dlg.h"
#include "ui/transfer_commands.h"
#include "ui/varnel_app.h"
#include "ui/wait_dlg.h"

CBackupCommands::CBackupCommands(CVarnelApp& app, QWidget& window, QStatusBar& status)
    : m_app(app), m_window(window), m_status(status) {}

void CBackupCommands::BackUpAllPanels() {
  FileChooserRequest request;
  request.kind = FileChooserRequest::Kind::Folder;
  request.title = tr("Back Up All Panels").toStdString();
  request.startFolder = m_app.Settings().value(kFolderSettingKey).toString().toStdString();
  const auto chosen = Prompts().ChooseFile(request);
  if (!chosen) return;
  const std::string folder = *chosen;
  m_app.Settings().setValue(kFolderSettingKey, QString::fromStdString(folder));

  // A roll call of its own, so that every panel on the network now is found,
  // on a device directory the worker has to itself.
  m_app.WaitForRollCall(&m_window);
  CDeviceDirectory directory = m_app.Devices();
  std::vector<std::string> names;  // written by the worker, read once it has ended
  CWaitDlg wait(tr("Please Wait"), tr("Please wait while devices on the network answer"), &m_window);
  const bool called = wait.Run([&directory, &names](const CWaitDlg::Progress&, const CCancelFlag& cancel) {
    directory.FillPanelList(names, &cancel);
    return !cancel.IsCancelled();
  });
  if (!called) return;
  // The newest devices are the program's from now on.
  m_app.Devices() = directory;
  if (names.empty()) {
    const std::string& why = directory.LastRollCallError();
    Prompts().Message(why.empty()
                          ? tr("No panel answered the roll call.").toStdString()
                          : tr("The roll call could not be made: %1").arg(QString::fromStdString(why)).toStdString());
    return;
  }

  // In name order, as a list of panels is read; the workers get copies.
  std::sort(names.begin(), names.end());
  const CTransferSettings settings = m_app.Transfer().Settings();
  std::vector<CPanelBackup::Panel> panels;
  for (const std::string& name : names) panels.push_back({name, directory.AddressOf(name), {}, {}});
  CBackupDlg dialog(QString::fromStdString(folder), panels, &m_window);
  const auto outcome = dialog.Run(
      [folder, names, directory, settings](const CPanelBackup::Progress& progress, const CCancelFlag& cancel) {
        return CPanelBackup::Run(folder, names, CPanelBackup::kDefaultJobs, directory, settings, progress, &cancel);
      });
  int failed = 0;
  for (const CPanelBackup::Panel& panel : outcome) failed += panel.state == CPanelBackup::State::Failed;
  m_status.showMessage(
      tr("Backed up %1 panels into %2, %3 failed").arg(outcome.size()).arg(QString::fromStdString(folder)).arg(failed),
      CTransferCommands::kStatusMs);
}
