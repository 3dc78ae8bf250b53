// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>

// The program's catalogue for the user's language, and Qt's own (for its
// standard buttons and dialogs), installed in the running application. The
// program's catalogues are built into it under :/i18n; Qt's come from Qt's
// translations folder when the distribution ships them.
class CAppTranslations {
 public:
  static constexpr const char* kResourceFolder = ":/i18n";

  // Installs the catalogues for `locale` (by default the system's: LC_ALL,
  // LC_MESSAGES, LANG, LANGUAGE); true when the program's own was found.
  // Without one, the program shows its original texts.
  static bool Install(const QLocale& locale = QLocale::system());
};
