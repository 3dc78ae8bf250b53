// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_focus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <vector>

namespace dialog_focus {
namespace {
QRect InDialog(const QWidget* widget, const QWidget* dialog) {
  return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

// A widget whose focus goes to a child of its own: an address field that
// hands it to its first number. Qt orders such a widget as one.
bool IsCompound(const QWidget* widget) { return widget->focusProxy() && widget->isAncestorOf(widget->focusProxy()); }

// The controls that take a place in the Tab order: not the parts of a
// compound widget, a drop-down list or a spin box, nor a widget that hands
// its focus to another.
bool TakesTabFocus(const QWidget* widget, const QWidget* dialog) {
  if (!(widget->focusPolicy() & Qt::TabFocus) || widget->isWindow() || widget->isHidden()) return false;
  if (widget->focusProxy() && !IsCompound(widget)) return false;
  for (const QWidget* a = widget->parentWidget(); a && a != dialog; a = a->parentWidget()) {
    if (IsCompound(a) || qobject_cast<const QComboBox*>(a) || qobject_cast<const QAbstractSpinBox*>(a)) return false;
  }
  return true;
}

bool IsBareNumber(const QString& text) {
  bool ok = false;
  text.trimmed().toInt(&ok);
  return ok;
}

// A composite field's whole: the nearest ancestor below the dialog that is
// neither the dialog nor a group frame.
QWidget* CompositeOf(QWidget* field, QWidget* dialog) {
  QWidget* parent = field->parentWidget();
  if (!parent || parent == dialog || parent->inherits("QGroupBox")) return nullptr;
  if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)) return nullptr;
  return parent;
}

QLabel* CaptionFor(const QRect& field, const std::vector<std::pair<QLabel*, QRect>>& labels) {
  QLabel* best = nullptr;
  int bestDistance = std::numeric_limits<int>::max();
  // The label on the left in the same row.
  for (const auto& [label, r] : labels) {
    const bool sameRow = r.top() < field.bottom() && field.top() < r.bottom();
    if (sameRow && r.right() <= field.left() + 2 && field.left() - r.right() < bestDistance) {
      best = label;
      bestDistance = field.left() - r.right();
    }
  }
  if (best) return best;
  // The label just above, over the same columns.
  for (const auto& [label, r] : labels) {
    const bool overColumns = r.left() < field.right() && field.left() < r.right();
    const int gap = field.top() - r.bottom();
    if (overColumns && gap >= -2 && gap < 3 * field.height() && gap < bestDistance) {
      best = label;
      bestDistance = gap;
    }
  }
  return best;
}
}  // namespace

bool IsInputField(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return button->text().isEmpty() && button->isCheckable();
  }
  if (qobject_cast<const QLineEdit*>(widget) && qobject_cast<const QComboBox*>(widget->parentWidget())) return false;
  if (qobject_cast<const QLineEdit*>(widget) && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())) {
    return false;
  }
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

void ArrangeTabOrder(QWidget* dialog) {
  // Controls placed by a layout have their places only once it has run.
  if (dialog->layout()) dialog->layout()->activate();
  struct Control {
    QWidget* widget;
    QRect rect;
  };
  std::vector<Control> controls;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (TakesTabFocus(w, dialog)) controls.push_back({w, InDialog(w, dialog)});
  }
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control& a, const Control& b) { return a.rect.top() < b.rect.top(); });
  // Rows: each starts at its top-most control and takes those that begin
  // within half that control's height; within a row, left to right.
  for (size_t start = 0; start < controls.size();) {
    size_t end = start + 1;
    const QRect& first = controls[start].rect;
    while (end < controls.size() &&
           controls[end].rect.top() <= first.top() + std::min(first.height(), controls[end].rect.height()) / 2) {
      ++end;
    }
    std::stable_sort(controls.begin() + static_cast<long>(start), controls.begin() + static_cast<long>(end),
                     [](const Control& a, const Control& b) { return a.rect.left() < b.rect.left(); });
    start = end;
  }
  for (size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
}

void NameFieldsAfterCaptions(QWidget* dialog) {
  std::vector<std::pair<QLabel*, QRect>> labels;
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    // Row numbers and empty lines (a help line) caption nothing.
    if (label->text().trimmed().isEmpty() || IsBareNumber(label->text()) || label->buddy()) continue;
    // Nor do the dots between the numbers of an address field.
    QWidget* parent = label->parentWidget();
    if (parent != dialog && !parent->inherits("QGroupBox")) continue;
    labels.emplace_back(label, InDialog(label, dialog));
  }
  for (QWidget* field : dialog->findChildren<QWidget*>()) {
    if (!IsInputField(field) || !field->accessibleName().isEmpty()) continue;
    QWidget* composite = CompositeOf(field, dialog);
    QWidget* named = composite ? composite : field;
    if (named->accessibleName().isEmpty()) {
      if (QLabel* caption = CaptionFor(InDialog(named, dialog), labels)) {
        named->setAccessibleName(caption->text().remove('&').remove(QRegularExpression(":\\s*$")).trimmed());
        if (!caption->buddy()) caption->setBuddy(named);
      }
    }
    if (composite && !composite->accessibleName().isEmpty()) {
      std::vector<QWidget*> parts;
      for (QWidget* w : composite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsInputField(w)) parts.push_back(w);
      }
      std::stable_sort(parts.begin(), parts.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
      for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->setAccessibleName(QCoreApplication::translate("CDialogFocus", "%1, part %2 of %3")
                                        .arg(composite->accessibleName())
                                        .arg(i + 1)
                                        .arg(parts.size()));
      }
    }
  }
}

}  // namespace dialog_focus
