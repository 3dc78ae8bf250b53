#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CVarnelApp;
class CPanelButton;

// The one view of the document: paints the current panel to fit the client
// area and turns a left-button release over a button into editing it. A
// right click offers copy, paste and clear of a button's function; Ctrl+C and
// Ctrl+V do the same for the button under the mouse; hovering tells what a
// button does.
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
  bool event(QEvent* event) override;

 private:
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
};
