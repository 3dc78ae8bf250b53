// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI's message boxes: which icon each kind carries and what the
// clicked button answers.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "test_support.h"
#include "ui/qt_prompts.h"

namespace {
// Opens each kind of message box through CQtPrompts, clicks one of its buttons and compares the
// icon, the number of buttons and the answer with a data row. Kind selects which prompt is called.
// Each call blocks until its box is closed, so a timer queued beforehand looks at the box and
// clicks from inside the box's event loop.
enum class Kind { Message, YesNoCancel, YesNo };
}
// Stands at global scope because it specialises a Qt template. QTest needs it to keep a Kind in a
// data column.
Q_DECLARE_METATYPE(Kind)

class QtPromptsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void eachBoxCarriesItsIconAndAnswers_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("click");  // a QMessageBox::StandardButton
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("answer");
    // A plain message answers nothing, so the expected answer is empty and matches the untouched
    // result string.
    QTest::newRow("error") << Kind::Message << int(QMessageBox::Ok) << int(QMessageBox::Warning) << "";
    QTest::newRow("save prompt yes") << Kind::YesNoCancel << int(QMessageBox::Yes) << int(QMessageBox::Question)
                                     << "yes";
    QTest::newRow("save prompt no") << Kind::YesNoCancel << int(QMessageBox::No) << int(QMessageBox::Question) << "no";
    QTest::newRow("save prompt cancel") << Kind::YesNoCancel << int(QMessageBox::Cancel) << int(QMessageBox::Question)
                                        << "cancel";
    QTest::newRow("yes or no: yes") << Kind::YesNo << int(QMessageBox::Yes) << int(QMessageBox::Question) << "yes";
    QTest::newRow("yes or no: no") << Kind::YesNo << int(QMessageBox::No) << int(QMessageBox::Question) << "no";
  }

  void eachBoxCarriesItsIconAndAnswers() {
    QFETCH(Kind, kind);
    QFETCH(int, click);
    QFETCH(int, icon);
    QFETCH(QString, answer);
    CQtPrompts prompts;
    int shownIcon = -1;
    QString shownText;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      // Everything to be compared is copied out before the click, since the box closes with it and
      // the checks run later.
      shownIcon = box->icon();
      shownText = box->text();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      // The lookup gives null when the box does not offer that standard button, so the check below
      // also tests which buttons exist.
      QAbstractButton* target = box->button(static_cast<QMessageBox::StandardButton>(click));
      QVERIFY(target);
      target->click();
    });
    QString given;
    switch (kind) {
      case Kind::Message:
        prompts.Message("Error Sending configuration file to target");
        break;
      case Kind::YesNoCancel: {
        const auto a = prompts.AskYesNoCancel("Save changes to Untitled?");
        // Whatever is neither Yes nor No is reported as cancel.
        given = a == IPrompts::Answer::Yes ? "yes" : a == IPrompts::Answer::No ? "no" : "cancel";
        break;
      }
      case Kind::YesNo:
        given = prompts.AskYesNo("Open it anyway?") ? "yes" : "no";
        break;
    }
    QCOMPARE(shownIcon, icon);
    QVERIFY(!shownText.isEmpty());
    QCOMPARE(given, answer);
    // One button for a message, two for yes or no, three when cancel is offered as well.
    QCOMPARE(buttons.size(), kind == Kind::Message ? 1 : kind == Kind::YesNo ? 2 : 3);
  }
};

QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
