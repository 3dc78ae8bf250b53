// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/varnel_view_accessible.h"

#include <QTimer>

#include "panel/panel_button.h"
#include "ui/varnel_view.h"

namespace {
// One button of the panel drawing. It holds only its number: the button,
// its rectangle and its function are looked up anew on every question, so
// a repaint, an edit or another document never leaves it stale.
class CPanelButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CPanelButtonAccessible(CVarnelView* view, int32_t number) : m_view(view), m_number(number) {}

  // Qt may hold a child longer than its button or view exists. QPointer turns null with the view,
  // and a number the current panel lacks finds no button; the other answers check this first.
  bool isValid() const override { return m_view && Button().button; }
  // No QObject stands behind a button, so Qt cannot find or free this interface through one;
  // CVarnelViewAccessible registers and deletes it by id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Button; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return m_view->AccessibleName(Button());
    if (t == QAccessible::Description) return m_view->ToolTipFor(Button());
    return {};
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const CRect& r = Button().button->GetRect();
    // Buttons are stored in view coordinates, while assistive technology expects screen
    // coordinates.
    return QRect(m_view->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = m_view && m_view->hasFocus() && m_view->KeyboardButton() == m_number;
    // The validity test comes first because it guards the dereference. A button that exists but
    // was not laid out stays valid and is reported invisible.
    s.invisible = !isValid() || Button().button->GetRect().Width() <= 0;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters because the result travels as void*: the action interface is the second
    // base and has its own address within the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    if (!isValid()) return;
    // Either action moves the keyboard frame to this button, so a press also leaves the frame on
    // it.
    m_view->SetKeyboardButton(m_number);
    if (name == setFocusAction()) {
      m_view->setFocus();
    } else if (name == pressAction()) {
      // The editor is modal: let the caller's request return first.
      QPointer<CVarnelView> view = m_view;
      // The number is captured, not the button, so the button is looked up when the timer fires.
      // If it has gone by then, EditButton gets an empty ButtonAt and does nothing.
      const int32_t number = m_number;
      QTimer::singleShot(0, view, [view, number] {
        if (view) view->EditButton(view->ButtonWithNumber(number));
      });
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  CVarnelView::ButtonAt Button() const { return m_view ? m_view->ButtonWithNumber(m_number) : CVarnelView::ButtonAt{}; }

  QPointer<CVarnelView> m_view;
  int32_t m_number;
};

// The class name is what makes the cast below valid. Null tells Qt to try elsewhere for an
// interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("CVarnelView") && object && object->isWidgetType()) {
    return new CVarnelViewAccessible(static_cast<CVarnelView*>(object));
  }
  return nullptr;
}
}  // namespace

CVarnelViewAccessible::CVarnelViewAccessible(CVarnelView* view) : QAccessibleWidget(view, QAccessible::Client) {}

CVarnelViewAccessible::~CVarnelViewAccessible() {
  // The children were registered by hand in ChildForNumber, so they are released here, which frees
  // both the interface and its id.
  for (const auto& [number, id] : m_children) QAccessible::deleteAccessibleInterface(id);
}

void CVarnelViewAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void CVarnelViewAccessible::AnnounceFocus(CVarnelView* view) {
  // Without an active assistive client no interfaces are built.
  if (!QAccessible::isActive()) return;
  auto* iface = static_cast<CVarnelViewAccessible*>(QAccessible::queryAccessibleInterface(view));
  if (!iface) return;
  // ChildForNumber must run first, because indexOfChild finds only children already made. The
  // event carries a position, not a button number: with buttons 3, 7 and 12 laid out, button 7 is
  // announced as child 1. With no button framed, or one not laid out, the index is -1 and nothing
  // is sent.
  const int index = iface->indexOfChild(iface->ChildForNumber(view->KeyboardButton()));
  if (index < 0) return;
  QAccessibleEvent event(view, QAccessible::Focus);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

CVarnelView* CVarnelViewAccessible::View() const { return static_cast<CVarnelView*>(widget()); }

// Returns the same interface for a number each time, which lets indexOfChild compare pointers.
// Entries stay until the destructor, even when the button leaves the panel.
QAccessibleInterface* CVarnelViewAccessible::ChildForNumber(int32_t number) const {
  if (number < 0) return nullptr;
  auto it = m_children.find(number);
  if (it == m_children.end()) {
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new CPanelButtonAccessible(View(), number));
    it = m_children.emplace(number, id).first;
  }
  return QAccessible::accessibleInterface(it->second);
}

int CVarnelViewAccessible::childCount() const { return static_cast<int>(View()->LaidOutButtons().size()); }

// The index counts laid-out buttons in number order, so the same index can mean another button
// after the layout changes.
QAccessibleInterface* CVarnelViewAccessible::child(int index) const {
  const auto buttons = View()->LaidOutButtons();
  if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
  return ChildForNumber(buttons[static_cast<size_t>(index)].number);
}

// Makes no children: one never handed out cannot be the one asked about. A child whose button is
// not laid out now gives -1.
int CVarnelViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  const auto buttons = View()->LaidOutButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto it = m_children.find(buttons[i].number);
    if (it != m_children.end() && QAccessible::accessibleInterface(it->second) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* CVarnelViewAccessible::childAt(int x, int y) const {
  // The point arrives in screen coordinates and the button rectangles are in the view's.
  const QPoint local = View()->mapFromGlobal(QPoint(x, y));
  for (const auto& button : View()->LaidOutButtons()) {
    if (button.rect.contains(local)) return ChildForNumber(button.number);
  }
  return nullptr;
}

QAccessibleInterface* CVarnelViewAccessible::focusChild() const {
  if (!View()->hasFocus()) return nullptr;
  // Before a button has been chosen the number is -1, for which ChildForNumber returns null.
  return ChildForNumber(View()->KeyboardButton());
}
