// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the configuration dialogs share in moving the document's 8-bit texts
// and numbers in and out of their edit fields.
namespace dialog_fields {

// The document's texts are shown as local 8-bit text.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Shows `text` in `edit` and remembers its bytes, so that a field the user
// leaves untouched gives back exactly what it was given, also bytes the
// local encoding cannot show.
void SetFieldText(QLineEdit* edit, const std::string& text);
// The field's text as the document keeps it.
std::string FieldText(const QLineEdit* edit);
// The same, cut to at most `maxBytes` bytes without splitting a character
// the user typed.
std::string FieldText(const QLineEdit* edit, size_t maxBytes);

// The decimal number at the start of `text` (white space and a sign before
// it allowed), as C's atoi reads it but held to the 32-bit range;
// std::nullopt when the text does not begin with a number.
std::optional<int32_t> LeadingDecimal(const QString& text);
// The hexadecimal number at the start of `text`: white space, then an
// optional "0x" or "0X", then hex digits of either letter case. Above 32 bits
// it stays at 0xFFFFFFFF. std::nullopt when no hex digit starts it.
std::optional<uint32_t> LeadingHex(const QString& text);
// The whole text as a 32-bit integer (white space around it and a sign
// allowed, nothing else): what an integer field accepts.
std::optional<int32_t> WholeInteger(const QString& text);

// Lets the user type digits only (text set by the program may hold more).
void MakeDigitsOnly(QLineEdit* edit);

// The framework's request when an integer field holds something else; shown
// through the prompts, which translate it.
inline constexpr const char* kEnterIntegerMessage = QT_TRANSLATE_NOOP("CoreMessages", "Please enter an integer.");

}  // namespace dialog_fields
