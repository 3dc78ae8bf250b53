// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/prompts.h"

// The GUI's answers to what the core asks: message boxes, file choosers and
// repaints of the view. Safe to call from a worker thread: the request is
// carried out on the GUI thread and the worker waits for the answer, so
// messages appear in the order they were raised.
class CQtPrompts : public QObject, public IPrompts {
  Q_OBJECT
 public:
  explicit CQtPrompts(QObject* parent = nullptr);

  void SetParentWindow(QWidget* window) { m_window = window; }
  void SetView(QWidget* view) { m_view = view; }
  // Where the repaint rectangles of the core are mapped to (the view).
  void Message(const std::string& text) override;
  std::optional<std::string> ChooseFile(const FileChooserRequest& request) override;
  void Repaint(std::optional<CRect> area) override;
  Answer AskYesNoCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;

  // The chooser itself, public for the document commands that need one too.
  static std::optional<std::string> RunFileChooser(QWidget* parent, const FileChooserRequest& request);

 private:
  template <typename F>
  void OnGuiThread(F&& f);
  // A question box with the question icon; the button that closed it.
  QMessageBox::StandardButton Ask(const std::string& text, QMessageBox::StandardButtons buttons);

  QPointer<QWidget> m_window;
  QPointer<QWidget> m_view;
};
