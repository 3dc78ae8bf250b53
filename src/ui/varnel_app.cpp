// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/varnel_app.h"

#include <QThread>

#include "platform/paths.h"
#include "ui/main_frame.h"
#include "ui/wait_dlg.h"

// The user guide and other resources live in the static varnel_ui library,
// which must register them itself.
static void InitResources() { Q_INIT_RESOURCE(varnel); }

CVarnelApp::CVarnelApp()
    : m_settings(QString::fromStdString(paths::ConfigDir() + "/varnel.conf"), QSettings::IniFormat),
      m_recentFiles(m_settings),
      m_doc(std::make_unique<CVarnelDoc>()),
      m_history(std::make_unique<CDocumentHistory>(*m_doc, m_transfer)) {
  InitResources();
  SetPrompts(&m_prompts);
}

CVarnelApp::~CVarnelApp() {
  m_rollCall.Cancel();
  m_frame.reset();
  SetPrompts(nullptr);
}

bool CVarnelApp::NewDocument() {
  if (!m_doc->OnNewDocument(m_functionDefFile, [this] { StartRollCall(std::nullopt); })) return false;
  m_history->Reset();
  return true;
}

bool CVarnelApp::OpenDocument(const std::string& path, std::string& error) {
  std::string targetName;
  if (!LoadDocumentFile(*m_doc, path, error, [&targetName](const std::string& name) { targetName = name; })) {
    return false;
  }
  m_history->Reset();
  StartRollCall(targetName);
  return true;
}

void CVarnelApp::StartRollCall(std::optional<std::string> savedTarget) {
  const std::string lookUp = savedTarget.value_or(std::string());
  m_rollCall.Start(m_devices, lookUp, [this, savedTarget](CRollCallResult& result) {
    m_devices = std::move(result.devices);
    if (savedTarget && !result.cancelled && !result.targetFound) {
      Prompts().Message("Cannot Find Target Device from saved file " + *savedTarget);
    }
  });
}

void CVarnelApp::WaitForRollCall(QWidget* parent) {
  if (m_rollCall.IsRunning()) {
    CWaitDlg wait(tr("Please Wait"), tr("Please wait while devices on the network answer"), parent);
    wait.Run([this](const CWaitDlg::Progress&, const CCancelFlag& cancel) {
      while (m_rollCall.IsRunning() && !cancel.IsCancelled()) QThread::msleep(20);
      if (cancel.IsCancelled()) m_rollCall.Cancel();
      return true;
    });
  }
  m_rollCall.Finish();
}

bool CVarnelApp::InitInstance(const QStringList& documentsToOpen) {
  m_frame = std::make_unique<CMainFrame>(*this);
  m_prompts.SetParentWindow(m_frame.get());
  if (documentsToOpen.isEmpty()) {
    if (!m_frame->NewDocument()) return false;
  } else {
    // A document opened at start-up meets panels that no new document has
    // given their type yet; without it they would draw in the fallback
    // layout, unlike the same file opened from the File menu.
    for (CPanel& panel : m_doc->m_panels) panel.SetType(CPanel::kVelkorType);
    if (!m_frame->OpenDocument(documentsToOpen.first())) return false;
  }
  m_frame->show();
  return true;
}
