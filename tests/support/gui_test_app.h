// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/prompts.h"
#include "ui/varnel_app.h"

// A running program for one GUI test: its own configuration folder, the
// built-in function table, a new document whose roll call has ended, and
// every message and chooser recorded instead of shown.
class GuiTestApp {
 public:
  GuiTestApp();
  ~GuiTestApp();
  GuiTestApp(const GuiTestApp&) = delete;
  GuiTestApp& operator=(const GuiTestApp&) = delete;

  bool Started() const { return m_started; }
  CVarnelApp& App() { return *m_app; }
  CRecordingPrompts& Prompts() { return m_prompts; }
  // Makes the panel listening on 127.0.0.1 `port` the document's target,
  // addressed by IP as "Specify Target IP Address" does.
  void AddressTarget(int port);

 private:
  CRecordingPrompts m_prompts;
  std::unique_ptr<CVarnelApp> m_app;
  bool m_started = false;
};

// The title a window shows: its title with Qt's "[*]" placeholder resolved
// by the window's modified state.
inline QString ShownTitle(const QWidget* window) {
  return window->windowHandle() ? window->windowHandle()->title() : QString();
}
