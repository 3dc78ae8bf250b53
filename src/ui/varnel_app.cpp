#include "ui/varnel_app.h"

#include "platform/paths.h"
#include "ui/main_frame.h"

CVarnelApp::CVarnelApp()
    : m_settings(QString::fromStdString(paths::ConfigDir() + "/varnel.conf"), QSettings::IniFormat),
      m_recentFiles(m_settings),
      m_doc(std::make_unique<CVarnelDoc>()) {
  SetPrompts(&m_prompts);
}

CVarnelApp::~CVarnelApp() {
  m_frame.reset();
  SetPrompts(nullptr);
}

bool CVarnelApp::NewDocument() { return m_doc->OnNewDocument(m_functionDefFile); }

bool CVarnelApp::InitInstance(const QStringList& documentsToOpen) {
  m_frame = std::make_unique<CMainFrame>(*this);
  m_prompts.SetParentWindow(m_frame.get());
  if (documentsToOpen.isEmpty()) {
    if (!m_frame->NewDocument()) return false;
  } else if (!m_frame->OpenDocument(documentsToOpen.first())) {
    return false;
  }
  m_frame->show();
  return true;
}
