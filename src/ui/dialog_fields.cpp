// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_fields.h"

#include <QRegularExpressionValidator>
#include <algorithm>
#include <limits>

namespace dialog_fields {

namespace {
// SetFieldText stores the original bytes and the text shown for them as dynamic properties of the
// edit field, and FieldText looks them up by the same names.
constexpr const char* kOriginalBytes = "varnelOriginalBytes";
constexpr const char* kOriginalText = "varnelOriginalText";

// Only these six ASCII characters count as white space; a no-break space, for one, stops the
// number readers.
bool IsSpace(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int HexDigit(QChar c) {
  if (c >= '0' && c <= '9') return c.unicode() - '0';
  if (c >= 'a' && c <= 'f') return c.unicode() - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c.unicode() - 'A' + 10;
  return -1;
}

// Reads a signed decimal number from `pos`; moves `pos` past it.
std::optional<int32_t> ReadDecimal(const QString& text, qsizetype& pos) {
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const qsizetype digitsStart = pos;
  int64_t value = 0;
  // One above the largest int32_t, so that -2147483648 can still be reached. Capping at each digit
  // keeps value * 10 far from overflowing 64 bits, however long the text is.
  constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = std::min(kLimit, value * 10 + (text[pos].unicode() - '0'));
    ++pos;
  }
  // A sign alone is no number, though `pos` has then moved past it.
  if (pos == digitsStart) return std::nullopt;
  if (negative) value = -value;
  value = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(value);
}
}  // namespace

QString ToQt(const std::string& text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

std::string FromQt(const QString& text) { return text.toLocal8Bit().toStdString(); }

void SetFieldText(QLineEdit* edit, const std::string& text) {
  const QString shown = ToQt(text);
  edit->setText(shown);
  edit->setProperty(kOriginalBytes, QByteArray(text.data(), qsizetype(text.size())));
  edit->setProperty(kOriginalText, shown);
}

std::string FieldText(const QLineEdit* edit) {
  const QVariant original = edit->property(kOriginalText);
  // Compares texts rather than tracking edits: a field changed and then typed back to the same
  // text also returns the original bytes.
  if (original.isValid() && original.toString() == edit->text()) {
    return edit->property(kOriginalBytes).toByteArray().toStdString();
  }
  return FromQt(edit->text());
}

std::string FieldText(const QLineEdit* edit, size_t maxBytes) {
  std::string text = FieldText(edit);
  if (text.size() <= maxBytes) return text;
  const QVariant original = edit->property(kOriginalText);
  // Untouched bytes are cut at the byte limit, even inside a multi-byte character; only edited
  // text is cut by characters below.
  if (original.isValid() && original.toString() == edit->text()) return text.substr(0, maxBytes);
  // Starts with at most `maxBytes` characters and drops the last until the encoded text fits. In
  // UTF-8 with a limit of 5, "äää" takes 6 bytes and becomes "ää" with 4.
  QString cut = edit->text().left(qsizetype(maxBytes));
  while (FromQt(cut).size() > maxBytes) cut.chop(1);
  return FromQt(cut);
}

// What follows the number is ignored: "12abc" gives 12.
std::optional<int32_t> LeadingDecimal(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  return ReadDecimal(text, pos);
}

std::optional<uint32_t> LeadingHex(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  // "0x" is a prefix only when a hex digit follows; "0xzz" reads as 0.
  if (pos + 2 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X') &&
      HexDigit(text[pos + 2]) >= 0) {
    pos += 2;
  }
  const qsizetype digitsStart = pos;
  uint64_t value = 0;
  while (pos < text.size() && HexDigit(text[pos]) >= 0) {
    // Held at 0x100000000, one above the range, so that more digits cannot overflow; the return
    // then lowers it to 0xFFFFFFFF.
    value = std::min<uint64_t>(0xFFFFFFFFull + 1, value * 16 + uint64_t(HexDigit(text[pos])));
    ++pos;
  }
  if (pos == digitsStart) return std::nullopt;
  return static_cast<uint32_t>(std::min<uint64_t>(value, 0xFFFFFFFFull));
}

// " 12 " gives 12, while "12a" and an empty text give nothing.
std::optional<int32_t> WholeInteger(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  const qsizetype start = pos;
  const auto value = ReadDecimal(text, pos);
  if (!value) return std::nullopt;
  // Out of range is no integer either: ReadDecimal clamps, so read again.
  const QString digits = text.mid(start, pos - start);
  bool ok = false;
  // For "2147483648" ReadDecimal returns the clamped 2147483647, but toInt fails on the digits, so
  // the text is refused.
  digits.toInt(&ok);
  if (!ok) return std::nullopt;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  if (pos != text.size()) return std::nullopt;
  return value;
}

void MakeDigitsOnly(QLineEdit* edit) {
  // The pattern also matches an empty field. The field is the validator's parent and deletes it.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

}  // namespace dialog_fields
