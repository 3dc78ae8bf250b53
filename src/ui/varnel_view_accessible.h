// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>
#include <QPointer>
#include <cstdint>
#include <map>

class CVarnelView;

// What a screen reader sees of the view: the panel, with one child per
// button of the drawing ("Button 157, Transition Backup") at the button's
// place, the keyboard's button as the focused child, and a press action
// that opens the editor.
class CVarnelViewAccessible : public QAccessibleWidget {
 public:
  explicit CVarnelViewAccessible(CVarnelView* view);
  ~CVarnelViewAccessible() override;

  // Makes Qt build this interface for every CVarnelView (once per program).
  static void Install();
  // Tells assistive technology that the keyboard's button has the focus.
  static void AnnounceFocus(CVarnelView* view);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  CVarnelView* View() const;
  // The button's child, made on first use and kept by number.
  QAccessibleInterface* ChildForNumber(int32_t number) const;

 private:
  mutable std::map<int32_t, QAccessible::Id> m_children;
};
