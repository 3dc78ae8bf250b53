// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's document commands on real files.
#include <QMenuBar>
#include <QtTest>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"

// Runs the main window's commands and checks the document, the title and the recorded prompts
// afterwards. Each test starts with a new application from init(). Answers to the file chooser and
// to questions are laid out before a command is triggered, and the messages and requests it caused
// are read after it. One test replaces the fixture with an application of its own, in order to
// pass a file name at start-up.
class MainFrameTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void init() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    // m_app points into the fixture and must not outlive it.
    m_app = nullptr;
    m_fixture.reset();
  }

  void startsWithAnUntitledDocument() {
    QCOMPARE(ShownTitle(m_app->MainFrame()), QString("Untitled - Varnel"));
    QVERIFY(m_app->MainFrame()->isVisible());
    QCOMPARE(m_app->Document().m_functions.GetCount(), 113);
  }

  void saveOpenAndNewWorkOnARealFile() {
    const QString dir = QString::fromStdString(test_support::MakeTempDir());
    const QString path = dir + "/site1.varn";
    CMainFrame* frame = m_app->MainFrame();

    m_app->Document().m_targetAddress = "127.0.0.1";
    // Writing to a member of the document does not mark it as modified, so the test sets the flag
    // itself. That is also what puts the * into the title.
    m_app->Document().SetModifiedFlag(true);
    QCOMPARE(ShownTitle(frame), QString("Untitled* - Varnel"));

    // The document has no path yet, so Save acts like Save As and asks the chooser once.
    m_fixture->Prompts().chooserAnswers = {path.toStdString()};
    frame->Action(CMainFrame::ID_FILE_SAVE)->trigger();
    QCOMPARE(m_fixture->Prompts().chooserRequests.size(), size_t(1));
    QCOMPARE(QString::fromStdString(m_fixture->Prompts().chooserRequests[0].initialName), QString("Varn"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(ShownTitle(frame), QString("site1.varn - Varnel"));
    QVERIFY(!m_app->Document().IsModified());

    // File New on an unmodified document asks nothing and resets the target name.
    frame->Action(CMainFrame::ID_FILE_NEW)->trigger();
    QVERIFY(m_fixture->Prompts().questions.empty());
    QCOMPARE(ShownTitle(frame), QString("Untitled - Varnel"));

    // Modified: the save prompt names the document; Cancel keeps everything.
    m_app->Document().m_targetAddress = "unsaved";
    m_app->Document().SetModifiedFlag(true);
    // Cancel ends the command before the chooser is reached, so this answer is not used yet. It
    // stays for the second Open below, which sets only a new answer to the question.
    m_fixture->Prompts().chooserAnswers = {path.toStdString()};
    m_fixture->Prompts().questionAnswers = {IPrompts::Answer::Cancel};
    frame->Action(CMainFrame::ID_FILE_OPEN)->trigger();
    QCOMPARE(m_fixture->Prompts().questions, std::vector<std::string>{"Save changes to Untitled?"});
    QCOMPARE(QString::fromStdString(m_app->Document().m_targetAddress), QString("unsaved"));

    // No: the file opens.
    m_fixture->Prompts().questionAnswers = {IPrompts::Answer::No};
    frame->Action(CMainFrame::ID_FILE_OPEN)->trigger();
    // The address saved at the start of the test is back, which shows that the file was read and
    // the edit "unsaved" was dropped.
    QCOMPARE(QString::fromStdString(m_app->Document().m_targetAddress), QString("127.0.0.1"));
    QCOMPARE(ShownTitle(frame), QString("site1.varn - Varnel"));
    QCOMPARE(m_app->RecentFiles().Files().first(), QFileInfo(path).absoluteFilePath());
  }

  void aBadFileIsRefusedAndTheDocumentStays() {
    const QString dir = QString::fromStdString(test_support::MakeTempDir());
    const QString path = dir + "/broken.varn";
    // The length is given because the data holds zero bytes. Without it the string would end at
    // the first one and the file would be empty.
    test_support::WriteFile(path.toStdString(), std::string("\x00\x00\x00\x00\x05", 5));
    // Changed without setting the modified flag, so no save question comes up and the single
    // message counted below is the refusal.
    m_app->Document().m_targetAddress = "kept";
    QVERIFY(!m_app->MainFrame()->OpenDocument(path));
    QCOMPARE(m_fixture->Prompts().messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(m_fixture->Prompts().messages[0]).contains(path));
    QCOMPARE(QString::fromStdString(m_app->Document().m_targetAddress), QString("kept"));
    QCOMPARE(ShownTitle(m_app->MainFrame()), QString("Untitled - Varnel"));
  }

  void openingSaysWhenTheSavedTargetIsNotOnTheNetwork() {
    const QString path = QString::fromStdString(test_support::MakeTempDir() + "/site.varn");
    std::string error;
    QVERIFY(SaveDocumentFile(m_app->Document(), path.toStdString(), error));
    QVERIFY(m_app->MainFrame()->OpenDocument(path));
    // The window is back before the roll call has ended; the message follows it.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Prompts().messages.size(), size_t(1), 5000);
    // The document never had a target chosen, so the message shows the placeholder it was saved
    // with in place of a name.
    QCOMPARE(QString::fromStdString(m_fixture->Prompts().messages[0]),
             QString("Cannot Find Target Device from saved file <none selected>"));
  }

  void aDocumentNamedAtStartUpDrawsThePanelLayout() {
    const std::string path = test_support::MakeTempDir() + "/site.varn";
    std::string error;
    QVERIFY(SaveDocumentFile(m_app->Document(), path, error));
    // The fixture's application has to be gone before a second one is built here. The saved file
    // stays, as only its path is needed from now on.
    m_fixture.reset();
    test_support::IsolateConfig();
    // Declared before the application, so it is destroyed after it and can still record what is
    // said while the application shuts down.
    CRecordingPrompts prompts;
    ScopedPrompts scope(prompts);
    CVarnelApp app;
    QVERIFY(app.InitInstance({QString::fromStdString(path)}));
    // The loop covers all panels of the opened document, not just the current one.
    for (const CPanel& panel : app.Document().m_panels)
      QCOMPARE(QString::fromStdString(panel.GetType()), QString("VELKOR_PANEL"));
    QCOMPARE(ShownTitle(app.MainFrame()), QString("site.varn - Varnel"));
  }

  void theMenuBarHoldsEveryCommandInOrder() {
    QStringList seen;
    for (QAction* menu : m_app->MainFrame()->menuBar()->actions()) {
      QStringList items;
      for (QAction* a : menu->menu()->actions()) {
        // Hidden commands are left out, while separators are kept even when hidden, so the
        // expected text shows each separator in the menu.
        if (!a->isVisible() && !a->isSeparator()) continue;
        items << (a->isSeparator() ? QString("-") : a->text());
      }
      // Each menu becomes one line, its title followed by its entries joined with |, for example
      // "System: System Info". A change of order, wording or shortcut letter then shows up as a
      // text difference.
      seen << menu->text() + ": " + items.join("|");
    }
    const QStringList expected = {
        "&File: &New|&Open...|&Save|Save &As...|-|Retrieve Configuration From Target|Send Configuration To "
        "Target|-|Import Target Configuration From File|Export Target Configuration To File|-|Import New "
        "Function Table File|Export Function Table|Change Function Table File|-|&Print...|Print Pre&view|P&rint "
        "Setup...|-|Sen&d...|-|Recent File|-|E&xit",
        "&Edit: Undo|Redo|-|Button Brightness|Chassis Connection Attributes|Monitor Wall Configuration|Miscellaneous "
        "Parameters",
        "System: System Info",
        "Communications: Select Target to Configure|Show Target Info|Specify Target IP Address|-|Compare with "
        "Target...|Verify after sending|Back Up All Panels...",
        "&Help: &Help Topics|-|&About Varnel...",
    };
    // The sizes are compared first, because the loop uses the index of one list in the other.
    QCOMPARE(seen.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(seen[i], expected[i]);
    QCOMPARE(m_app->MainFrame()->Action(CMainFrame::ID_FILE_NEW)->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(m_app->MainFrame()->Action(CMainFrame::ID_FILE_PRINT)->shortcut(), QKeySequence("Ctrl+P"));
  }

 private:
  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
