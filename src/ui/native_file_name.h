// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names are bytes; Qt's own conversions turn bytes that are not UTF-8
// into U+FFFD, so that the file written or opened is not the one named.
// These keep every byte: valid UTF-8 reads as the text it is, and each other
// byte as the lone surrogate U+DC80..U+DCFF, which converts back to it.
#include <QString>
#include <string>
#include <string_view>

namespace native_file_name {

QString Decode(std::string_view bytes);
std::string Encode(const QString& name);

// The bytes of a name a file chooser gave. The chooser lists folders with
// Qt's conversion, so a name with bytes that are not UTF-8 comes back with
// U+FFFD in their place; each part of it that does not exist is matched
// against the folder's entries to find the bytes it was shown for.
std::string FromChooser(const QString& chosen);

}  // namespace native_file_name
