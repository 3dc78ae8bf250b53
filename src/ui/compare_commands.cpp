// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare_commands.h"

#include "app/document_transfer.h"
#include "app/panel_comparison.h"
#include "app/varnel_doc.h"
#include "platform/prompts.h"
#include "ui/differences_dlg.h"
#include "ui/transfer_commands.h"
#include "ui/varnel_app.h"
#include "ui/wait_dlg.h"

namespace {
constexpr const char* kRetrieveFailed = "Error fetching configuration file from target";
}

// Only references are kept, so the four objects must outlive this one.
CCompareCommands::CCompareCommands(CVarnelApp& app, CTransferCommands& transfers, QWidget& window, QStatusBar& status)
    : m_app(app), m_transfers(transfers), m_window(window), m_status(status) {}

// The default of true applies until the setting is first stored.
bool CCompareCommands::VerifyAfterSending() const { return m_app.Settings().value(kVerifySettingKey, true).toBool(); }

void CCompareCommands::SetVerifyAfterSending(bool on) {
  m_app.Settings().setValue(kVerifySettingKey, on);
  m_app.Settings().sync();
}

void CCompareCommands::BindVerifySetting(QAction& action) {
  action.setCheckable(true);
  action.setChecked(VerifyAfterSending());
  // Connected after setChecked, so that showing the stored state does not write it back. The
  // connection ends with the action, but the lambda holds this object, which must still exist
  // whenever the action is toggled.
  QObject::connect(&action, &QAction::toggled, &action, [this](bool on) { SetVerifyAfterSending(on); });
}

bool CCompareCommands::FetchPanel(CPanelComparison& comparison, const QString& waitText) {
  // The target is taken now, from the open document; the worker gets a copy.
  const CTransferTarget target = TargetOf(m_app.Transfer(), m_app.Document());
  // Each fetch starts with a new socket object. It is replaced before RunTransfer, because the
  // worker uses it from then on.
  m_app.TargetSocket() = CTargetSocket();
  CFetchWaitDlg wait(&m_window);
  if (!waitText.isEmpty()) wait.Text()->setText(waitText);
  const bool fetched = m_transfers.RunTransfer(
      wait, [this, &comparison, target](CDeviceDirectory& devices, const CWaitDlg::Progress& progress,
                                        const CCancelFlag& cancel) {
        return comparison.Fetch(m_app.Transfer(), target, devices, m_app.TargetSocket(), progress, &cancel);
      });
  // A fetch that fails after the user asked to cancel shows no error message.
  if (!fetched && !wait.CancelRequested()) Prompts().Message(m_transfers.WithConnectionFailure(kRetrieveFailed));
  return fetched;
}

void CCompareCommands::CompareWithTarget() {
  CPanelComparison comparison(m_app.Document());
  if (!FetchPanel(comparison, {})) return;
  const QString target = m_transfers.TargetText();
  m_status.showMessage(tr("Compared this document with %1").arg(target), CTransferCommands::kStatusMs);
  ShowDifferences(tr("Compare with Target"), tr("This document compared with %1").arg(target),
                  comparison.Differences(m_app.Document()));
}

// A failed send ends the command, so the panel is not fetched to be compared with something it
// never received.
void CCompareCommands::SendAndVerify() {
  if (!m_transfers.Send()) return;
  if (VerifyAfterSending()) Verify();
}

// When the fetch fails, this returns before touching the status bar: nothing is then said about
// whether the panel matches.
void CCompareCommands::Verify() {
  CPanelComparison comparison(m_app.Document());
  if (!FetchPanel(comparison, tr("Please wait while the configuration the panel now holds is fetched to verify it")))
    return;
  // The report of the send opens both status messages below, so the outcome of the check does not
  // hide what was sent.
  const QString sent = m_transfers.LastReport();
  const std::vector<ConfigDifference> differences = comparison.Differences(m_app.Document());
  if (differences.empty()) {
    m_status.showMessage(tr("%1. Verified: the panel holds this configuration.").arg(sent),
                         CTransferCommands::kStatusMs);
    return;
  }
  m_status.showMessage(tr("%1. Not verified: the panel holds another configuration.").arg(sent),
                       CTransferCommands::kStatusMs);
  ShowDifferences(tr("Verify after sending"), tr("%1 does not hold what was sent").arg(m_transfers.TargetText()),
                  differences);
}

void CCompareCommands::ShowDifferences(const QString& title, const QString& summary,
                                       const std::vector<ConfigDifference>& differences) {
  // Accepting the dialog sends the document, and with the setting on that leads through Verify
  // back to here. The calls nest one round deeper each time, until a send or fetch fails, no
  // difference is left, verifying is off or the user dismisses the dialog.
  CDifferencesDlg dialog(title, summary, differences, &m_window);
  if (dialog.exec() == QDialog::Accepted) SendAndVerify();
}
