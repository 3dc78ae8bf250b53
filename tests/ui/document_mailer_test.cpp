// SPDX-License-Identifier: GPL-3.0-or-later
// File > Send...: the attachment's name and what the user is told when no
// mail program can be started.
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "platform/prompts.h"
#include "test_support.h"
#include "ui/document_mailer.h"

class DocumentMailerTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    test_support::IsolateConfig();
    m_path = qgetenv("PATH");
  }
  void cleanup() { qputenv("PATH", m_path); }

  void theAttachmentCarriesTheDocumentExtension_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("attachment");
    QTest::newRow("new document") << "Untitled"
                                  << "Untitled.varn";
    QTest::newRow("saved document") << "site1.varn"
                                    << "site1.varn";
    QTest::newRow("saved under another extension") << "site1.bak"
                                                   << "site1.bak";
  }
  void theAttachmentCarriesTheDocumentExtension() {
    QFETCH(QString, document);
    QFETCH(QString, attachment);
    QCOMPARE(CDocumentMailer::AttachmentName(document), attachment);
  }

  void theMailProgramIsStartedOrTheUserIsTold_data() {
    QTest::addColumn<QString>("script");  // the xdg-email on PATH; empty: none
    QTest::addColumn<bool>("told");
    // $0 is the path the script was started by, so its arguments land beside it in xdg-email.args.
    // Only shell built-ins are used, because PATH leads to no other program while the script runs.
    QTest::newRow("mail program starts") << "echo \"$@\" > \"$0.args\"\nexit 0\n" << false;
    QTest::newRow("xdg-email finds no mail program") << "exit 3\n" << true;
    QTest::newRow("no xdg-email") << "" << true;
  }
  void theMailProgramIsStartedOrTheUserIsTold() {
    QFETCH(QString, script);
    QFETCH(bool, told);
    const QString bin = QString::fromStdString(test_support::MakeTempDir());
    if (!script.isEmpty()) {
      test_support::WriteFile((bin + "/xdg-email").toStdString(), ("#!/bin/sh\n" + script).toStdString());
      QFile::setPermissions(bin + "/xdg-email", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", bin.toUtf8());
    CRecordingPrompts prompts;
    ScopedPrompts scope(prompts);
    CDocumentMailer mailer;
    QSignalSpy finished(&mailer, &CDocumentMailer::Finished);
    mailer.Send("Untitled", "document bytes");
    // Finished may already have come during Send(). wait() only sees signals that arrive after it
    // is called, so the count is looked at first.
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    QCOMPARE(prompts.messages.size(), size_t(told ? 1 : 0));
    if (told) {
      QVERIFY(QString::fromStdString(prompts.messages[0]).startsWith("No mail program could be started"));
    } else {
      const QStringList args =
          QString::fromStdString(test_support::ReadFile((bin + "/xdg-email.args").toStdString())).trimmed().split(' ');
      QCOMPARE(args.size(), 2);
      QCOMPARE(args[0], QString("--attach"));
      QVERIFY2(args[1].endsWith("/Untitled.varn"), qPrintable(args[1]));
      // The attachment is read after Finished, so the mailer must not remove the file before it
      // emits the signal.
      QCOMPARE(QString::fromStdString(test_support::ReadFile(args[1].toStdString())), QString("document bytes"));
    }
  }

 private:
  QByteArray m_path;
};

QTEST_MAIN(DocumentMailerTest)
#include "document_mailer_test.moc"
