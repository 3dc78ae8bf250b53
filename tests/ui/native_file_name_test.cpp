// SPDX-License-Identifier: GPL-3.0-or-later
// File names with bytes that are not UTF-8, from the command line and the
// file chooser to the file itself.
#include <sys/stat.h>

#include <QFile>
#include <QtTest>

#include "app/varnel_doc.h"
#include "functions/function_def_file.h"
#include "gui_test_app.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/function_table_file_dlg.h"
#include "ui/main_frame.h"
#include "ui/native_file_name.h"
#include "ui/varnel_app.h"

class NativeFileNameTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void everyByteSurvivesTheTripThroughText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << QByteArray("/tmp/doc.varn");
    QTest::newRow("a byte that is never UTF-8") << QByteArray("d\xff.varn");
    QTest::newRow("Latin-1 e acute") << QByteArray("Caf\xe9");
    QTest::newRow("UTF-8 e acute") << QByteArray("Caf\xc3\xa9");
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x98\x80");
    QTest::newRow("overlong slash") << QByteArray(
        "a\xc0\xaf"
        "b");
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80");
    QTest::newRow("cut sequence at the end") << QByteArray("x\xe2\x82");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
  }
  void everyByteSurvivesTheTripThroughText() {
    QFETCH(QByteArray, bytes);
    const std::string name = bytes.toStdString();
    QCOMPARE(native_file_name::Encode(native_file_name::Decode(name)), name);
    // Valid UTF-8 reads as the text it is.
    if (QString::fromUtf8(bytes).toUtf8() == bytes) QCOMPARE(native_file_name::Decode(name), QString::fromUtf8(bytes));
  }

  void theChoosersTextFindsTheFileItWasShownFor() {
    const std::string dir = test_support::MakeTempDir() + "/f\xfe";
    QVERIFY(QDir().mkpath(QString::fromStdString(dir.substr(0, dir.rfind('/')))));
    QCOMPARE(::mkdir(dir.c_str(), 0700), 0);
    const std::string file = dir + "/d\xff.varn";
    test_support::WriteFile(file, "x");
    // The chooser lists names through Qt's own conversion: U+FFFD in place of each byte.
    const QString shown = QFile::decodeName(QByteArray::fromStdString(file));
    QVERIFY(shown.contains(QChar(QChar::ReplacementCharacter)));
    QCOMPARE(native_file_name::FromChooser(shown), file);
    // A new name typed into a folder of such bytes keeps the folder's bytes.
    QCOMPARE(native_file_name::FromChooser(QFile::decodeName(QByteArray::fromStdString(dir)) + "/new.varn"),
             dir + "/new.varn");
  }

  void theMainWindowOpensAndSavesSuchNames() {
    GuiTestApp fixture;
    QVERIFY(fixture.Started());
    CMainFrame* frame = fixture.App().MainFrame();
    const std::string dir = test_support::MakeTempDir();
    const std::string doc = dir + "/d\xff.varn";
    {
      auto saved = std::make_unique<CVarnelDoc>(fixture.App().Document());
      saved->m_targetAddress = "127.0.0.9";
      std::string error;
      QVERIFY2(SaveDocumentFile(*saved, doc, error), error.c_str());
    }

    // As the command line gives it (main keeps the bytes the same way).
    QVERIFY(frame->OpenDocument(native_file_name::Decode(doc)));
    QVERIFY(fixture.Prompts().messages.empty());
    QCOMPARE(fixture.App().Document().m_targetAddress, std::string("127.0.0.9"));

    // File Open, then Save As, through the chooser.
    fixture.App().Document().m_targetAddress = "127.0.0.1";
    fixture.App().Document().SetModifiedFlag(false);
    fixture.Prompts().chooserAnswers = {doc};
    frame->Action(CMainFrame::ID_FILE_OPEN)->trigger();
    QVERIFY(fixture.Prompts().messages.empty());
    QCOMPARE(fixture.App().Document().m_targetAddress, std::string("127.0.0.9"));
    const std::string copy = dir + "/s\xfd.varn";
    fixture.Prompts().chooserAnswers = {copy};
    frame->Action(CMainFrame::ID_FILE_SAVE_AS)->trigger();
    QVERIFY(fixture.Prompts().messages.empty());
    QCOMPARE(test_support::ReadFile(copy), test_support::ReadFile(doc));
    // Saving again goes to the same bytes, not to a name with U+FFFD.
    frame->Action(CMainFrame::ID_FILE_SAVE)->trigger();
    QVERIFY(fixture.Prompts().messages.empty());
    QCOMPARE(test_support::FolderEntries(dir), (std::vector<std::string>{"d\xff.varn", "s\xfd.varn"}));
  }

  void theFunctionTableFileDialogKeepsTheBytes() {
    CRecordingPrompts prompts;
    ScopedPrompts scoped(prompts);
    CFunctionDefFile file;
    file.SetFileName("/opt/f\xff.txt");
    {
      CFunctionTableFileDlg dlg(file);
      dlg.OkButton()->click();
    }
    QCOMPARE(file.GetFileName(), std::string("/opt/f\xff.txt"));
    CFunctionTableFileDlg dlg(file);
    prompts.chooserAnswers = {std::string("/opt/g\xfe.txt")};
    dlg.ChangeButton()->click();
    dlg.OkButton()->click();
    QCOMPARE(file.GetFileName(), std::string("/opt/g\xfe.txt"));
  }
};

QTEST_MAIN(NativeFileNameTest)
#include "native_file_name_test.moc"
