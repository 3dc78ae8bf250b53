// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/button_navigator.h"

class CVarnelApp;
class CPanelButton;

// The one view of the document: paints the current panel to fit the client
// area and turns a left-button release over a button into editing it. A
// right click offers copy, paste and clear of a button's function; hovering
// tells what a button does. The keyboard reaches every button too: the arrow
// keys move a focus frame, Enter or Space edits, Delete clears, Ctrl+C and
// Ctrl+V copy and paste the framed button's function.
class CVarnelView : public QWidget {
  Q_OBJECT
 public:
  CVarnelView(CVarnelApp& app, QWidget* parent);

  // The button under a point of the last drawing, with its number.
  struct ButtonAt {
    CPanelButton* button = nullptr;
    int32_t number = -1;
  };
  ButtonAt FindButtonAt(const QPoint& point);

  // The button with that number on the current panel (none: no button).
  ButtonAt ButtonWithNumber(int32_t number);
  // The buttons of the last drawing with their rectangles, in number order.
  std::vector<CButtonNavigator::Button> LaidOutButtons();
  // The button the keyboard acts on; -1 before the view first had focus.
  int32_t KeyboardButton() const { return m_keyboardButton; }
  void SetKeyboardButton(int32_t number);
  // The text a screen reader reads for a button: "Button 157, Transition Backup".
  QString AccessibleName(const ButtonAt& at) const;

  // What hovering a button shows.
  QString ToolTipFor(const ButtonAt& at) const;

  // Editing commands on one button; each is one undoable step.
  void EditButton(const ButtonAt& at);
  void CopyFunction(const ButtonAt& at);
  void PasteFunction(const ButtonAt& at);
  void ClearFunction(const ButtonAt& at);
  bool HasCopiedFunction() const { return m_hasCopied; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The framed button, after a change of document or layout has taken it
  // away: the first button then.
  ButtonAt KeyboardTarget();
  QRect KeyboardFrame() const;
  // Runs a change of one button as an undoable step named after its result.
  void ChangeButton(const ButtonAt& at, const std::function<void()>& change);

  // What Copy keeps of a function: its identity, not its index, so that
  // Paste finds the same function in whatever table the document has then.
  struct FunctionIdentity {
    int32_t group = -1;
    int32_t opcode = -1;
    std::string name;
  };
  // The index of the function with that identity; -1 when there is none.
  int FindFunction(const FunctionIdentity& identity) const;

  CVarnelApp& m_app;
  bool m_hasCopied = false;
  std::optional<FunctionIdentity> m_copied;  // none: the copied button had no function
  int32_t m_keyboardButton = -1;
};
