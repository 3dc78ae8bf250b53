// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Loads Qt's catalogue first and the program's own second, because Qt searches the translator
// installed last before the others. The application object owns both; one that fails to load is
// deleted at once, and only the program's own decides the result.
bool CAppTranslations::Install(const QLocale& locale) {
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  auto* own = new QTranslator(QCoreApplication::instance());
  if (!own->load(locale, QStringLiteral("varnel"), QStringLiteral("_"), QString::fromLatin1(kResourceFolder))) {
    delete own;
    return false;
  }
  QCoreApplication::installTranslator(own);
  return true;
}
