// SPDX-License-Identifier: GPL-3.0-or-later
// Document files from the user's side: the usual keys, the choosers'
// filters and extension, dropping a file on the window, and the notice when
// another running program has the same document open.
#include <sys/wait.h>
#include <unistd.h>
#include <QLockFile>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>
#include <QtTest>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "test_support.h"
#include "ui/document_lock.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"

// Works the main window through key presses, choosers, drops and lock files, and checks which
// document it holds afterwards. A new application and a new directory are set up before each data
// row. A test queues its answers in Prompts() before the step that may ask, acts on the frame, and
// then compares DocumentPath() and the recorded requests or questions. Files to be opened come
// from SaveCopyAs, followed by NewDocument, so the window does not hold them beforehand.
class DocumentFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
    m_frame = m_app->MainFrame();
    m_dir = QString::fromStdString(test_support::MakeTempDir());
  }
  void cleanup() {
    // Both pointers lead into the application that ends with the fixture, so they are cleared
    // first.
    m_frame = nullptr;
    m_app = nullptr;
    m_fixture.reset();
  }

  void theUsualKeysAreBound_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeySequence>("key");
    // The cast is needed because Qt Test checks the type of each value against its column, here
    // int, and an enumerator has a type of its own.
    QTest::newRow("Save As") << int(CMainFrame::ID_FILE_SAVE_AS) << QKeySequence("Ctrl+Shift+S");
    QTest::newRow("Exit") << int(CMainFrame::ID_APP_EXIT) << QKeySequence("Ctrl+Q");
    QTest::newRow("New") << int(CMainFrame::ID_FILE_NEW) << QKeySequence("Ctrl+N");
    QTest::newRow("Open") << int(CMainFrame::ID_FILE_OPEN) << QKeySequence("Ctrl+O");
  }
  void theUsualKeysAreBound() {
    QFETCH(int, command);
    QFETCH(QKeySequence, key);
    QVERIFY(m_frame->Action(command)->shortcuts().contains(key));
    // Pressed in the window, the key runs the command.
    QSignalSpy triggered(m_frame->Action(command), &QAction::triggered);
    m_frame->activateWindow();
    // Shortcuts work only in the active window, so the key must not be sent earlier.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QTest::keySequence(m_frame, key);
    // A key claimed by two actions is ambiguous and triggers neither, so such a clash shows up
    // here as 0.
    QCOMPARE(triggered.count(), 1);
  }

  void openAndSaveAsOfferTheDocumentFilterFirst() {
    m_frame->Action(CMainFrame::ID_FILE_OPEN)->trigger();
    m_frame->Action(CMainFrame::ID_FILE_SAVE_AS)->trigger();
    // Requests are kept in the order of the commands: 0 is Open, 1 is Save As, whose default
    // extension is checked below.
    const auto& requests = m_fixture->Prompts().chooserRequests;
    QCOMPARE(requests.size(), size_t(2));
    for (const FileChooserRequest& r : requests) {
      QVERIFY(!r.filters.empty());
      QCOMPARE(QString::fromStdString(r.filters[0].description), QString("Varn Document"));
      QCOMPARE(QString::fromStdString(r.filters[0].pattern), QString("*.varn"));
    }
    QCOMPARE(QString::fromStdString(requests[1].defaultExtension), QString("varn"));
  }

  void saveAsAddsTheExtensionToABareName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name") << "site2"
                               << "site2.varn";
    QTest::newRow("own extension") << "site3.cfg"
                                   << "site3.cfg";
    QTest::newRow("already .varn") << "site4.varn"
                                   << "site4.varn";
  }
  void saveAsAddsTheExtensionToABareName() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    m_fixture->Prompts().chooserAnswers = {(m_dir + "/" + typed).toStdString()};
    QVERIFY(m_frame->SaveDocumentAs());
    QVERIFY(QFile::exists(m_dir + "/" + written));
    // Listing the whole directory shows that no second file, such as a bare "site2", was left
    // beside the expected one. Hidden files are not listed.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{written});
    QCOMPARE(m_frame->DocumentPath(), m_dir + "/" + written);
  }

  void droppingADocumentOpensIt_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("opened");
    QTest::newRow("one document") << QStringList{"dropped.varn"} << false << true << true;
    QTest::newRow("capital extension") << QStringList{"DROPPED.VARN"} << false << true << true;
    QTest::newRow("another kind of file") << QStringList{"notes.txt"} << false << false << false;
    QTest::newRow("two documents") << QStringList{"a.varn", "b.varn"} << false << false << false;
    // The one row where the two results part: the window accepts the drag, but the drop asks about
    // the modified document, and Cancel keeps that document open.
    QTest::newRow("save prompt cancelled") << QStringList{"dropped.varn"} << true << true << false;
  }
  void droppingADocumentOpensIt() {
    QFETCH(QStringList, files);
    QFETCH(bool, modified);
    QFETCH(bool, accepted);
    QFETCH(bool, opened);
    QList<QUrl> urls;
    for (const QString& name : files) {
      const QString path = m_dir + "/" + name;
      QVERIFY(SaveCopyAs(path));
      urls << QUrl::fromLocalFile(path);
    }
    QVERIFY(m_frame->NewDocument());
    // Set after NewDocument(), so that the flag belongs to the document the drop would replace.
    m_app->Document().SetModifiedFlag(modified);
    // Queued in each row but used only if a question is asked; the count at the end tells whether
    // one was.
    m_fixture->Prompts().questionAnswers = {IPrompts::Answer::Cancel};

    QMimeData data;
    data.setUrls(urls);
    const QPoint at = m_frame->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Sent even when the drag was refused, which a real drag would not do, so the drop itself must
    // also turn down a wrong file or two documents.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame, &drop);
    // Gives the event loop a turn, so that work the drop may have queued is done before the path
    // is compared.
    QTest::qWait(20);
    QCOMPARE(m_frame->DocumentPath() == m_dir + "/" + files.first(), opened);
    QCOMPARE(m_fixture->Prompts().questions.size(), size_t(modified && accepted ? 1 : 0));
  }

  void aDocumentOpenElsewhereIsAnnounced_data() {
    QTest::addColumn<QString>("lock");  // none, live, stale
    QTest::addColumn<bool>("openAnyway");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::newRow("not open elsewhere") << "none" << false << false << true;
    QTest::newRow("open elsewhere, opened anyway") << "live" << true << true << true;
    QTest::newRow("open elsewhere, not opened") << "live" << false << true << false;
    QTest::newRow("left by a program that ended") << "stale" << false << false << true;
    // Here the lock is the window's own, taken by the first opening, and must not raise the
    // question.
    QTest::newRow("opened again in this window") << "own" << false << false << true;
  }
  void aDocumentOpenElsewhereIsAnnounced() {
    QFETCH(QString, lock);
    QFETCH(bool, openAnyway);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    const QString path = m_dir + "/studio.varn";
    QVERIFY(SaveCopyAs(path));
    QVERIFY(m_frame->NewDocument());
    // The other program reaches the same file through a link.
    const QString link = m_dir + "/link.varn";
    QVERIFY(QFile::link(path, link));
    const QString lockFile = CDocumentLock::LockFilePath(link);
    // Both names must lead to one lock file, or a program that came through the link would go
    // unnoticed.
    QCOMPARE(lockFile, CDocumentLock::LockFilePath(path));
    QLockFile other(lockFile);
    // Stands in for the other program through a separate lock object, which keeps the lock until
    // the test function returns.
    if (lock == "live") QVERIFY(other.tryLock(0));
    if (lock == "stale") {
      const pid_t child = ::fork();
      // _exit() ends the child without running exit handlers or destructors copied from the test
      // process. Once waitpid() has reaped it, its process id belongs to a program that has ended.
      if (child == 0) ::_exit(0);
      ::waitpid(child, nullptr, 0);
      // The layout QLockFile reads: process id, application name and host name, a line each. The
      // host has to be this machine, since a process id can be checked only locally.
      test_support::WriteFile(lockFile.toStdString(),
                              QString("%1\nvarnel\n%2\n").arg(child).arg(QSysInfo::machineHostName()).toStdString());
    }
    if (lock == "own") QVERIFY(m_frame->OpenDocument(path));
    // The rows that expect no question queue No, so a question asked by mistake would also keep
    // the document from opening.
    m_fixture->Prompts().questionAnswers = {openAnyway ? IPrompts::Answer::Yes : IPrompts::Answer::No};
    QCOMPARE(m_frame->OpenDocument(path), opened);
    const auto& questions = m_fixture->Prompts().questions;
    QCOMPARE(questions.size(), size_t(asked ? 1 : 0));
    if (asked) {
      QCOMPARE(QString::fromStdString(questions[0]),
               QString("studio.varn is already open in another Varnel window. Do you want to open it here too?"));
    }
    QCOMPARE(m_frame->DocumentPath() == path, opened);
    // Opened without another holder, this program now holds the lock; it
    // lets it go with the document.
    if (opened && lock != "live") {
      QLockFile probe(lockFile);
      // With 0 the probe does not treat a lock as stale because of its age, so its first attempt
      // fails only while the lock is really held.
      probe.setStaleLockTime(0);
      QVERIFY(!probe.tryLock(0));
      QVERIFY(m_frame->NewDocument());
      QVERIFY(probe.tryLock(0));
    }
  }

 private:
  // Writes the current document to `path` without making it the window's.
  bool SaveCopyAs(const QString& path) {
    std::string error;
    // Works on the document and the path alone, so DocumentPath() stays as it is. The error text
    // is dropped; callers check just the result.
    return SaveDocumentFile(m_app->Document(), path.toStdString(), error);
  }

  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
  CMainFrame* m_frame = nullptr;
  QString m_dir;
};

QTEST_MAIN(DocumentFilesTest)
#include "document_files_test.moc"
