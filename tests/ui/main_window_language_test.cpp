// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the user's language: ctest runs this program once with
// LANG=de_DE.UTF-8 and once with LANG=C; VARNEL_TEST_EXPECT_LANGUAGE says
// which texts the run must find.
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "gui_test_app.h"
#include "test_support.h"
#include "ui/app_translations.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"

namespace {
struct ExpectedTexts {
  QStringList menus;
  QStringList fileMenu;  // without separators
  QString title;
  QString cancel;  // Qt's own standard button, from Qt's catalogue
};

ExpectedTexts Expected(const QString& language) {
  if (language == "de") {
    return {{"&Datei", "&Bearbeiten", "System", "Kommunikation", "&Hilfe"},
            {"&Neu", "Ö&ffnen...", "&Speichern", "Speichern &unter...", "Konfiguration vom Zielgerät abrufen",
             "Konfiguration an Zielgerät senden", "Zielgerätekonfiguration aus Datei importieren",
             "Zielgerätekonfiguration in Datei exportieren", "Neue Funktionstabellendatei importieren",
             "Funktionstabelle exportieren", "Funktionstabellendatei wechseln", "&Drucken...", "Druck&vorschau",
             "Druck&einrichtung...", "Per E-&Mail senden...", "Zuletzt geöffnete Datei", "&Beenden"},
            "Unbenannt - Varnel",
            "Abbrechen"};
  }
  return {
      {"&File", "&Edit", "System", "Communications", "&Help"},
      {"&New", "&Open...", "&Save", "Save &As...", "Retrieve Configuration From Target", "Send Configuration To Target",
       "Import Target Configuration From File", "Export Target Configuration To File", "Import New Function Table File",
       "Export Function Table", "Change Function Table File", "&Print...", "Print Pre&view", "P&rint Setup...",
       "Sen&d...", "Recent File", "E&xit"},
      "Untitled - Varnel",
      "Cancel"};
}
}  // namespace

class MainWindowLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    test_support::IsolateConfig();
    m_language = qEnvironmentVariable("VARNEL_TEST_EXPECT_LANGUAGE");
    QVERIFY2(m_language == "de" || m_language == "C", "VARNEL_TEST_EXPECT_LANGUAGE must be de or C");
    // As the program does at start: the system's locale from the environment.
    QCOMPARE(CAppTranslations::Install(), m_language == "de");
  }

  void menusAndTitleAreInTheUsersLanguage() {
    GuiTestApp fixture;
    QVERIFY(fixture.Started());
    CMainFrame* frame = fixture.App().MainFrame();
    const ExpectedTexts expected = Expected(m_language);
    QStringList menus;
    QStringList fileItems;
    for (QAction* menuAction : frame->menuBar()->actions()) {
      menus << menuAction->text();
      if (menus.size() == 1) {
        for (QAction* item : menuAction->menu()->actions()) {
          if (!item->isSeparator()) fileItems << item->text();
        }
      }
    }
    QCOMPARE(menus, expected.menus);
    QCOMPARE(fileItems, expected.fileMenu);
    QCOMPARE(ShownTitle(frame), expected.title);
    // The shortcuts stay the same in every language.
    QCOMPARE(frame->Action(CMainFrame::ID_FILE_NEW)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(frame->Action(CMainFrame::ID_FILE_PRINT)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QMessageBox question(QMessageBox::Question, "Varnel", "?", QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(question.button(QMessageBox::Cancel)->text(), expected.cancel);
  }

 private:
  QString m_language;
};

QTEST_MAIN(MainWindowLanguageTest)
#include "main_window_language_test.moc"
