// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_app.h"

#include "test_support.h"

GuiTestApp::GuiTestApp() {
  test_support::IsolateConfig();
  m_app = std::make_unique<CVarnelApp>();
  m_app->FunctionDefFile().UseOnlyFile("/nonexistent/VarnelFunctionDef.txt");
  // Nobody answers the tests' roll calls: listen briefly.
  CRollCallSettings rollCall = m_app->Devices().RollCallSettings();
  rollCall.windowMs = 300;
  m_app->Devices().SetRollCallSettings(rollCall);
  SetPrompts(&m_prompts);
  m_started = m_app->InitInstance({});
  m_app->RollCallRunner().Finish();
  // What start-up said is not the test's business.
  m_prompts = CRecordingPrompts();
}

GuiTestApp::~GuiTestApp() {
  SetPrompts(nullptr);
  m_app.reset();
}

void GuiTestApp::AddressTarget(int port) {
  CVarnelDoc& doc = m_app->Document();
  doc.m_targetAddress = "127.0.0.1";
  doc.m_targetPort = port;
  m_app->Transfer().UseTargetAddress();
}
