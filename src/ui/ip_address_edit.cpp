// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ip_address_edit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <limits>

// Shows and edits an IPv4 address in four line edits. Text that is set or pasted goes through
// ParseDotted and SetFields into the fields, and AddressText reads them back through FieldValue.
// Typing passes two hooks set up here: eventFilter sees a key before its field does and may move
// the focus, and the textEdited handler moves on after a third digit. The two share m_advancedTo,
// which tells the next key press that the move has already been made.
CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(0);
  // 0 .. 255 and nothing longer, so a value out of range cannot be typed.
  const QRegularExpression byte(QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?"));
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) {
      auto* dot = new QLabel(QStringLiteral("."), this);
      dot->setAlignment(Qt::AlignCenter);
      layout->addWidget(dot);
    }
    auto* field = new QLineEdit(this);
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    field->setValidator(new QRegularExpressionValidator(byte, field));
    field->setMinimumWidth(4);
    field->setTextMargins(0, 0, 0, 0);
    field->installEventFilter(this);
    layout->addWidget(field, 1);
    m_fields[static_cast<size_t>(i)] = field;
    // textEdited comes from the user's edits and not from setText, so filling the fields from code
    // moves no focus. The cursor must stand behind the third digit, so a digit put into the middle
    // of a number does not jump.
    connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      if (text.size() == 3 && Field(i)->cursorPosition() == 3 && i + 1 < kFieldCount) {
        MoveTo(i + 1, true, false);
        m_advancedTo = i + 1;
      }
    });
  }
  setFocusProxy(m_fields[0]);
  setFocusPolicy(Qt::StrongFocus);
}

void CIpAddressEdit::SetField(int index, std::optional<int32_t> value) {
  // The mask brings any number into range: 300 shows as 44 and -1 as 255.
  Field(index)->setText(value ? QString::number(*value & 0xFF) : QString());
}

std::optional<int32_t> CIpAddressEdit::FieldValue(int index) const {
  bool ok = false;
  // toInt fails on empty text, which is how a blank field is told from a 0.
  const int value = Field(index)->text().toInt(&ok);
  return ok ? std::optional<int32_t>(value) : std::nullopt;
}

void CIpAddressEdit::SetFields(const Numbers& numbers) {
  for (int i = 0; i < kFieldCount; ++i) SetField(i, numbers[static_cast<size_t>(i)]);
}

void CIpAddressEdit::Clear() {
  for (QLineEdit* field : m_fields) field->clear();
}

std::string CIpAddressEdit::AddressText() const {
  std::string text;
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) text += '.';
    text += std::to_string(FieldValue(i).value_or(0));
  }
  return text;
}

void CIpAddressEdit::SetAddressText(const std::string& text, std::optional<int32_t> missing) {
  Numbers numbers = ParseDotted(text);
  for (auto& n : numbers)
    if (!n) n = missing;
  SetFields(numbers);
}

CIpAddressEdit::Numbers CIpAddressEdit::ParseDotted(const std::string& text) {
  Numbers numbers;
  size_t pos = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) {
      // The dot must follow the digits at once, while blanks may come after it: "10. 1" gives 10
      // and 1, but "10 .1" only 10.
      if (pos >= text.size() || text[pos] != '.') break;
      ++pos;
    }
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const size_t digitsStart = pos;
    // Only the low eight bits are ever shown, so wrapping in 32 bits loses nothing.
    uint32_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') value = value * 10 + uint32_t(text[pos++] - '0');
    // A part without digits stays missing along with those after it: "10..5" yields just the 10.
    if (pos == digitsStart) break;
    numbers[static_cast<size_t>(i)] = static_cast<int32_t>(negative ? 0u - value : value);
  }
  return numbers;
}

int CIpAddressEdit::IndexOf(QObject* field) const {
  for (int i = 0; i < kFieldCount; ++i)
    if (m_fields[static_cast<size_t>(i)] == field) return i;
  return -1;
}

void CIpAddressEdit::MoveTo(int index, bool selectAll, bool atEnd) {
  QLineEdit* field = Field(index);
  // The focus comes first: its FocusIn makes eventFilter select the whole field, and
  // setCursorPosition below then drops that selection again.
  field->setFocus(Qt::OtherFocusReason);
  if (selectAll) {
    field->selectAll();
  } else {
    field->setCursorPosition(atEnd ? int(field->text().size()) : 0);
  }
}

bool CIpAddressEdit::PasteAddress() {
  // A whole address pasted into any field fills all four.
  const QString text = QGuiApplication::clipboard()->text().trimmed();
  if (!text.contains('.')) return false;
  SetAddressText(text.toStdString());
  MoveTo(kFieldCount - 1, false, true);
  return true;
}

bool CIpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
  const int i = IndexOf(watched);
  if (i < 0) return QFrame::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // Reached from the keyboard or as the dialog opens, a field's number is
    // selected, so what is typed replaces it; a click places the cursor.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // The popup reason is left out too, so a context menu that closes gives the field back with
    // its cursor and selection as they were.
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) Field(i)->selectAll();
    return QFrame::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  QLineEdit* field = Field(i);
  // A selection counts as neither start nor end, so that Backspace and the arrows act on it inside
  // the field.
  const bool atStart = field->cursorPosition() == 0 && !field->hasSelectedText();
  const bool atEnd = field->cursorPosition() == field->text().size() && !field->hasSelectedText();
  const bool justAdvanced = m_advancedTo == i;
  // Any key press uses the mark up, so only the first one after the automatic advance sees it.
  m_advancedTo = -1;
  if (key->matches(QKeySequence::Paste)) return PasteAddress();
  const bool digit = key->text().size() == 1 && key->text()[0].isDigit();
  if (digit && !field->hasSelectedText()) {
    // A lone 0 is a blank to type over, wherever the cursor stands in it.
    if (field->text() == QStringLiteral("0")) field->clear();
    // A full number goes on typing in the next field.
    if (atEnd && field->text().size() == 3 && i + 1 < kFieldCount) {
      MoveTo(i + 1, true, false);
      QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
      // The digit passes through this filter again for the next field, whose content MoveTo has
      // selected, so it replaces that number: 5 typed behind the 192 of 192.10 gives 192.5.
      QCoreApplication::sendEvent(Field(i + 1), &again);
      return true;
    }
  }
  switch (key->key()) {
    case Qt::Key_Period:
    case Qt::Key_Space:
      // The key is swallowed even when nothing moves. After "192" has advanced by itself, the "."
      // typed next must not skip a field.
      if (!justAdvanced && i + 1 < kFieldCount && !field->text().isEmpty()) MoveTo(i + 1, true, false);
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
      if (atStart && i > 0) {
        // The key only crosses the border; it takes a second Backspace to delete a digit there.
        MoveTo(i - 1, false, true);
        return true;
      }
      break;
    case Qt::Key_Right:
      if (atEnd && i + 1 < kFieldCount) {
        MoveTo(i + 1, false, false);
        return true;
      }
      break;
    default:
      break;
  }
  return QFrame::eventFilter(watched, event);
}
