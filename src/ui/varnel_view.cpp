// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/varnel_view.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/varnel_doc.h"
#include "panel/panel_button.h"
#include "platform/prompts.h"
#include "render/panel_painter.h"
#include "ui/button_editor_dlg.h"
#include "ui/varnel_app.h"
#include "ui/varnel_view_accessible.h"

// Paints the document's current panel and turns clicks, keys, hovering and the context menu into
// commands on one button. Each input is first resolved to a ButtonAt, by point through the panel's
// own click routine or by number for the keyboard, and is acted on only when a button was found.
// Edits, pastes and clears all pass through ChangeButton, which hands them to the history as one
// step and then repaints. The keyboard's button is kept as a number and looked up at each use,
// because a change of document or layout can take the button away.
CVarnelView::CVarnelView(CVarnelApp& app, QWidget* parent) : QWidget(parent), m_app(app) {
  // The panel is drawn on the window background of a document view: white,
  // as in printouts and rendered images.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  // A plain child widget does not fill its background from the palette unless told to, so the
  // white set above needs this.
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Panel"));
  // Must come before Qt is first asked for this view's accessible interface, or it would build the
  // generic widget one.
  CVarnelViewAccessible::Install();
}

namespace {
// With VARNEL_REPORT_FIRST_PAINT=1, the start-up benchmark learns when the
// panel was first painted: "first-paint NANOSECONDS" (the wall clock) on stderr.
void ReportFirstPaint() {
  // Set before the environment is read, so the variable is looked at once, on the first paint, and
  // later paints return at once.
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* report = std::getenv("VARNEL_REPORT_FIRST_PAINT");
  if (report == nullptr || std::strcmp(report, "1") != 0) return;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // Seconds are widened before the multiplication so that it is done in 64 bits: 5 s and 7 ns
  // print as 5000000007.
  std::fprintf(stderr, "first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}
}  // namespace

void CVarnelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintCurrentPanel(painter, m_app.Document(), m_app.Transfer().TargetAddressingMode(), size());
  if (hasFocus()) {
    const QRect frame = KeyboardFrame();
    if (!frame.isNull()) {
      // Two pixels in the highlight colour just outside the button, so the
      // button's own outline and label stay as they are.
      painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(frame);
    }
  }
  ReportFirstPaint();
}

// Returns a null rectangle when there is nothing to frame: no such button on the current panel, or
// one the layout gave no area. paintEvent tests for that before drawing.
QRect CVarnelView::KeyboardFrame() const {
  const CPanelButton* button = m_app.Document().CurrentPanel().FindButton(m_keyboardButton);
  if (!button || m_keyboardButton < 0) return {};
  const CRect& r = button->GetRect();
  if (r.Width() <= 0 || r.Height() <= 0) return {};
  // A 50 by 30 button at (10, 20) gives QRect(7, 17, 55, 35). drawRect then puts its lines at x 7
  // and 62 and y 17 and 52, clear of the button's pixels 10 to 59 and 20 to 49.
  return QRect(r.left, r.top, r.Width(), r.Height()).adjusted(-3, -3, 2, 2);
}

// The two fields go together: a negative or unknown number gives a null button and the number -1.
CVarnelView::ButtonAt CVarnelView::ButtonWithNumber(int32_t number) {
  ButtonAt at;
  if (number < 0) return at;
  at.button = m_app.Document().CurrentPanel().FindButton(number);
  if (at.button) at.number = number;
  return at;
}

// The accessible view uses positions in this list as its child indices, so both the order and the
// filter matter beyond keyboard movement.
std::vector<CButtonNavigator::Button> CVarnelView::LaidOutButtons() {
  std::vector<CButtonNavigator::Button> buttons;
  for (const CPanelButton* button : m_app.Document().CurrentPanel().ButtonsInNumberOrder()) {
    const CRect& r = button->GetRect();
    // Buttons that the current layout does not place have no area.
    if (r.Width() > 0 && r.Height() > 0)
      buttons.push_back({button->GetNumber(), QRect(r.left, r.top, r.Width(), r.Height())});
  }
  return buttons;
}

void CVarnelView::SetKeyboardButton(int32_t number) {
  if (number == m_keyboardButton) return;
  // KeyboardFrame reads m_keyboardButton, so the old frame has to be marked for repainting before
  // the assignment and the new one after it. The two extra pixels cover the width of the pen.
  update(KeyboardFrame().adjusted(-2, -2, 2, 2));
  m_keyboardButton = number;
  update(KeyboardFrame().adjusted(-2, -2, 2, 2));
  if (hasFocus()) CVarnelViewAccessible::AnnounceFocus(this);
}

// Falls back to the first laid-out button when the remembered one is gone or has no width, and
// stores that choice, so a call can move the frame. Callers must still cope with an empty result.
CVarnelView::ButtonAt CVarnelView::KeyboardTarget() {
  ButtonAt at = ButtonWithNumber(m_keyboardButton);
  if (!at.button || at.button->GetRect().Width() <= 0) {
    SetKeyboardButton(CButtonNavigator(LaidOutButtons()).First());
    at = ButtonWithNumber(m_keyboardButton);
  }
  return at;
}

QString CVarnelView::AccessibleName(const ButtonAt& at) const {
  if (!at.button) return {};
  const CVarnelDoc& doc = m_app.Document();
  const int f = at.button->GetFunction();
  const QString function = f < 0 || f >= doc.m_functions.GetCount()
                               ? tr("No function")
                               : QString::fromLocal8Bit(doc.m_functions.GetName(f).c_str());
  // The name is filled in last, so a percent sign in it is not taken for a place marker.
  return tr("Button %1, %2").arg(at.number).arg(function);
}

// A point that hits no button leaves the result empty. The callback writes to a local variable, so
// it has to run before OnClick returns.
CVarnelView::ButtonAt CVarnelView::FindButtonAt(const QPoint& point) {
  ButtonAt at;
  // The panel's click routine finds the block and button under the point;
  // here it only reports what it found.
  m_app.Document().CurrentPanel().OnClick(point.x(), point.y(), [&at](CPanelButton& button, int32_t number) {
    at.button = &button;
    at.number = number;
  });
  return at;
}

// An empty text means no button, which event() takes as the sign to hide the tip. The screen
// reader's description of a button is this text too.
QString CVarnelView::ToolTipFor(const ButtonAt& at) const {
  if (!at.button) return {};
  const CVarnelDoc& doc = m_app.Document();
  const int f = at.button->GetFunction();
  QString text = tr("Button %1").arg(at.number);
  if (f < 0 || f >= doc.m_functions.GetCount()) return text + "\n" + tr("No function");
  // Both names go into one arg() call, which replaces the markers in a single pass, so a percent
  // sign in the first name cannot swallow the second.
  text += QString("\n%1 (%2)")
              .arg(QString::fromLocal8Bit(doc.m_functions.GetName(f).c_str()),
                   QString::fromLocal8Bit(doc.m_functions.GetGroupNameOf(f, doc.m_functionGroups).c_str()));
  text +=
      "\n" + tr("Group %1, operation code %2").arg(doc.m_functions.GetGroupNumber(f)).arg(doc.m_functions.GetOpcode(f));
  return text;
}

void CVarnelView::ChangeButton(const ButtonAt& at, const std::function<void()>& change) {
  if (!at.button) return;
  CVarnelDoc& doc = m_app.Document();
  CPanelButton* button = at.button;
  const int32_t number = at.number;
  // The second function reads the button when it is called, so it names the step correctly only
  // after the change has run: button 12 left with function -1 gives "Clear button 12".
  m_app.History().Record(change, [&doc, button, number] {
    const int f = button->GetFunction();
    if (f < 0) return tr("Clear button %1").arg(number);
    return tr("Assign %1 to button %2").arg(QString::fromLocal8Bit(doc.m_functions.GetLabel(f).c_str())).arg(number);
  });
  update();
}

// The modal editor runs inside the recorded change, so whatever is done in it until it closes is
// one undo step.
void CVarnelView::EditButton(const ButtonAt& at) {
  ChangeButton(at, [this, &at] {
    CButtonEditorDlg editor(m_app.Document(), *at.button, at.number, this);
    editor.exec();
  });
}

void CVarnelView::CopyFunction(const ButtonAt& at) {
  if (!at.button) return;
  const CFunctionList& functions = m_app.Document().m_functions;
  const int f = at.button->GetFunction();
  // Copying a button without a function leaves m_copied empty but still sets m_hasCopied; pasting
  // then clears the target button.
  m_copied.reset();
  if (f >= 0 && f < functions.GetCount()) {
    m_copied = FunctionIdentity{functions.GetGroupNumber(f), functions.GetOpcode(f), functions.GetName(f)};
  }
  m_hasCopied = true;
}

// Group, operation code and name must all match; among duplicates the lowest index wins.
int CVarnelView::FindFunction(const FunctionIdentity& identity) const {
  const CFunctionList& functions = m_app.Document().m_functions;
  for (int i = 0; i < functions.GetCount(); ++i) {
    if (functions.GetGroupNumber(i) == identity.group && functions.GetOpcode(i) == identity.opcode &&
        functions.GetName(i) == identity.name) {
      return i;
    }
  }
  return -1;
}

void CVarnelView::PasteFunction(const ButtonAt& at) {
  if (!m_hasCopied || !at.button) return;
  // An empty copy gives -1 and goes on to clear the button. A copied function that this table
  // lacks also gives -1, but stops at the message, before any step is recorded.
  const int function = m_copied ? FindFunction(*m_copied) : -1;
  if (m_copied && function < 0) {
    Prompts().Message("The copied function " + m_copied->name + " (group " + std::to_string(m_copied->group) +
                      ", operation code " + std::to_string(m_copied->opcode) +
                      ") is not in the function table of this document. The button was not changed.");
    return;
  }
  ChangeButton(at, [this, &at, function] {
    at.button->SetFunction(function);
    m_app.Document().SetModifiedFlag(true);
  });
}

void CVarnelView::ClearFunction(const ButtonAt& at) {
  ChangeButton(at, [this, &at] {
    at.button->SetFunction(-1);
    m_app.Document().SetModifiedFlag(true);
  });
}

void CVarnelView::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Qt hands the release to the view that had the press, wherever it
  // happens; only a release over the view counts.
  const QPoint point = event->position().toPoint();
  if (!rect().contains(point)) return;
  const ButtonAt at = FindButtonAt(point);
  if (at.button) EditButton(at);
}

void CVarnelView::contextMenuEvent(QContextMenuEvent* event) {
  const ButtonAt at = FindButtonAt(event->pos());
  if (!at.button) return;
  QMenu menu(this);
  menu.addAction(tr("Copy Function"), [this, at] { CopyFunction(at); });
  menu.addAction(tr("Paste Function"), [this, at] { PasteFunction(at); })->setEnabled(m_hasCopied);
  menu.addAction(tr("Clear Function"), [this, at] { ClearFunction(at); });
  menu.addSeparator();
  menu.addAction(tr("Edit\u2026"), [this, at] { EditButton(at); });
  // Blocks until the menu closes, so the menu can live on the stack.
  menu.exec(event->globalPos());
}

void CVarnelView::keyPressEvent(QKeyEvent* event) {
  const auto move = [this](CButtonNavigator::Direction direction) {
    // If the framed button has gone, KeyboardTarget first picks the first one and the move starts
    // from there.
    const int32_t from = KeyboardTarget().number;
    SetKeyboardButton(CButtonNavigator(LaidOutButtons()).Next(from, direction));
  };
  // Copy and paste carry a modifier themselves, so they must be matched before the modifier test
  // below passes such keys on.
  if (event->matches(QKeySequence::Copy)) {
    CopyFunction(KeyboardTarget());
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteFunction(KeyboardTarget());
    return;
  }
  // Keys from the keypad carry KeypadModifier, so it is masked out: keypad Enter edits, while
  // Shift+Left goes to the base class.
  if (event->modifiers() & ~(Qt::KeypadModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      move(CButtonNavigator::Direction::Left);
      break;
    case Qt::Key_Right:
      move(CButtonNavigator::Direction::Right);
      break;
    case Qt::Key_Up:
      move(CButtonNavigator::Direction::Up);
      break;
    case Qt::Key_Down:
      move(CButtonNavigator::Direction::Down);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      EditButton(KeyboardTarget());
      break;
    case Qt::Key_Delete:
      ClearFunction(KeyboardTarget());
      break;
    default:
      QWidget::keyPressEvent(event);
      break;
  }
}

void CVarnelView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Called for its side effect: it chooses a button if none is framed yet.
  KeyboardTarget();
  update(KeyboardFrame().adjusted(-2, -2, 2, 2));
  CVarnelViewAccessible::AnnounceFocus(this);
}

void CVarnelView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // The frame is painted only while the view has focus, so its area is repainted here. The number
  // is kept, and the frame returns to the same button.
  update(KeyboardFrame().adjusted(-2, -2, 2, 2));
}

bool CVarnelView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipFor(FindButtonAt(help->pos()));
    if (text.isEmpty()) {
      QToolTip::hideText();
      // Leaves the event unaccepted, so Qt can offer it to the parent widget.
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}
