// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI's send and retrieve paths against a real simulated panel on
// loopback, also while the background roll call of an opened document is
// still running.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "panel/panel_button.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"
#include "ui/button_editor_dlg.h"
#include "ui/main_frame.h"
#include "ui/target_description_dlg.h"
#include "ui/varnel_app.h"
#include "ui/wait_dlg.h"

namespace {
// Each test starts a simulated panel, fires menu actions of a fresh application and judges the
// outcome by the recorded prompts, the status bar, the document or the file the simulator stored.
// AddressTarget leads to the panel directly, while ListenTo and SaveDocumentTargeting prepare a
// look-up by name through the roll call. Opening a document starts such a roll call in the
// background, so those tests call AllowTheRollCallToEnd before they judge the messages.
constexpr const char* kPanelName = "Studio A Panel";
}

class TransferE2eTest : public QObject {
  Q_OBJECT
 private slots:
  // A fixed epoch stands in for the current time, so the text built for sending and the one built
  // again for the comparison do not differ by a date. It is set before init() builds the first
  // application.
  void initTestCase() { qputenv("SOURCE_DATE_EPOCH", "1700000000"); }

  // Qt Test calls init() and cleanup() around each test function, and once per row for those with
  // data, so no case sees another's directory or application. If the application does not start,
  // Qt skips the test function, which would otherwise use a null m_app.
  void init() {
    m_dir = QString::fromStdString(test_support::MakeTempDir());
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    // The application lives in the fixture, so the plain pointer to it is cleared before the
    // fixture goes.
    m_app = nullptr;
    m_fixture.reset();
  }

  void assignSendAndRetrieveThroughTheMenus() {
    test_programs::Sim sim;
    const QString stored = m_dir + "/stored.xpy";
    QVERIFY(sim.Start({"--store", stored.toStdString()}));
    CVarnelDoc& doc = m_app->Document();
    m_fixture->AddressTarget(sim.TcpPort());

    // Assign "Transition Take" to button 100 through the editor.
    CPanelButton* button = doc.CurrentPanel().FindButton(100);
    // A failing QVERIFY returns from the test at once, which keeps a null button from being
    // dereferenced below.
    QVERIFY(button);
    {
      CButtonEditorDlg editor(doc, *button, 100, m_app->MainFrame());
      editor.GroupChoice()->setCurrentIndex(editor.GroupChoice()->findText("Transition Control"));
      // findText() gives -1 for an entry that is not there, and setting that index clears the
      // choice without an error. The comparison with FindFunction(3, 6) after OK is where a
      // renamed group or function would show.
      editor.FunctionChoice()->setCurrentIndex(editor.FunctionChoice()->findText("Transition Take"));
      editor.OkButton()->click();
    }
    QCOMPARE(button->GetFunction(), doc.m_functions.FindFunction(3, 6));

    // trigger() returns only when the transfer is over, because the wait window runs its own event
    // loop inside the action. The stored file and the prompts can therefore be read straight away.
    m_app->MainFrame()->Action(CMainFrame::ID_SEND)->trigger();
    QVERIFY2(m_fixture->Prompts().messages.empty(),
             m_fixture->Prompts().messages.empty() ? "" : m_fixture->Prompts().messages[0].c_str());
    const std::string sent = test_support::ReadFile(stored.toStdString());
    QCOMPARE(sent, doc.BuildConfigText());
    // Two equal texts could both lack the assignment, so the function's name is looked for as
    // well.
    QVERIFY(sent.find("Transition Take") != std::string::npos);
    const QString target = QString("127.0.0.1 port %1").arg(sim.TcpPort());
    // Verify after sending is on by default: the panel's file was fetched back and matched.
    QCOMPARE(
        m_app->MainFrame()->statusBar()->currentMessage(),
        QString("Sent %1 bytes to %2. Verified: the panel holds this configuration.").arg(sent.size()).arg(target));

    // Change the button, then fetch the panel's file back.
    button->SetFunction(-1);
    m_app->MainFrame()->Action(CMainFrame::ID_RETRIEVE)->trigger();
    QVERIFY2(m_fixture->Prompts().messages.empty(),
             m_fixture->Prompts().messages.empty() ? "" : m_fixture->Prompts().messages[0].c_str());
    // The button was set to -1 before the retrieval, so the function can only have come from the
    // panel's file. The check reads through the pointer taken at the start, which means that a
    // retrieval has to refill the existing button and not replace it.
    QCOMPARE(button->GetFunction(), doc.m_functions.FindFunction(3, 6));
    QVERIFY(doc.IsModified());
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QString("Retrieved %1 bytes from %2").arg(sent.size()).arg(target));
  }

  // The send is started from this thread, and two timers show that its event loop still turns: one
  // counts ticks, the other cancels from within the modal wait window after 600 ms. Both must be
  // armed before trigger(), which does not return until the send has ended.
  void theWindowKeepsWorkingDuringAStalledSendAndCancelEndsIt() {
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--fault", "stall"}));
    m_fixture->AddressTarget(sim.TcpPort());

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);

    QElapsedTimer sinceCancel;
    QTimer::singleShot(600, [&] {
      // A QVERIFY that fails in here leaves only the lambda. In that case sinceCancel is never
      // started, and the isValid() check after trigger() fails the test in any event.
      auto* wait = qobject_cast<CWaitDlg*>(QApplication::activeModalWidget());
      QVERIFY(wait);
      QVERIFY(wait->isVisible());
      // Every byte went; the panel's answer is what the window waits for.
      QVERIFY2(wait->Text()->text().contains("Waiting for the panel"), qPrintable(wait->Text()->text()));
      // With a minimum of 0, a maximum of 0 turns a Qt progress bar into a busy indicator without
      // a percentage, which suits a wait of unknown length.
      QCOMPARE(wait->ProgressBar()->maximum(), 0);
      sinceCancel.start();
      wait->CancelButton()->click();
    });
    m_app->MainFrame()->Action(CMainFrame::ID_SEND)->trigger();
    QVERIFY(sinceCancel.isValid());
    // The time runs from the click to the return of trigger(), so the cancel has to break off the
    // wait for the panel within a second.
    QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QString::number(sinceCancel.elapsed())));
    // At 20 ms a tick, 600 ms have room for about 30. Asking for 20 leaves a slow machine some
    // slack but still fails if the GUI thread was blocked for most of the time.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    // One message: the cancel's own.
    QCOMPARE(m_fixture->Prompts().messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(m_fixture->Prompts().messages[0]).startsWith("Cancelled "));
  }

  void aCancelledRetrievalSaysOnlyThatItWasCancelled() {
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--fault", "stall"}));
    m_fixture->AddressTarget(sim.TcpPort());
    // The saved form serves as a snapshot: equal bytes afterwards show that the cancelled
    // retrieval changed nothing that a save would write.
    const std::string before = m_app->Document().SaveToBytes();
    // After 400 ms the request is out and only the answer is missing, which is the step named in
    // the expected message. A cancel in an earlier step could name a different one.
    QTimer::singleShot(400, [] {
      auto* wait = qobject_cast<CWaitDlg*>(QApplication::activeModalWidget());
      QVERIFY(wait);
      wait->CancelButton()->click();
    });
    m_app->MainFrame()->Action(CMainFrame::ID_RETRIEVE)->trigger();
    QCOMPARE(m_fixture->Prompts().messages,
             std::vector<std::string>{"Cancelled while waiting for the target to answer the request"});
    QVERIFY(m_app->Document().SaveToBytes() == before);
  }

  // A refused connection: the specified message, then the address, the port
  // and the cause.
  void aRefusedConnectionNamesAddressPortAndCause_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("send") << int(CMainFrame::ID_SEND) << "Error Sending configuration file to target";
    QTest::newRow("retrieve") << int(CMainFrame::ID_RETRIEVE) << "Error fetching configuration file from target";
  }
  void aRefusedConnectionNamesAddressPortAndCause() {
    QFETCH(int, command);
    QFETCH(QString, message);
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--fault", "refuse"}));
    m_fixture->AddressTarget(sim.TcpPort());
    m_app->MainFrame()->Action(command)->trigger();
    QVERIFY(!m_fixture->Prompts().messages.empty());
    // The expected cause comes from strerror() on the machine running the test, so the comparison
    // does not depend on one system's wording. Only the last prompt is compared; an earlier one
    // would not fail the test.
    QCOMPARE(QString::fromStdString(m_fixture->Prompts().messages.back()),
             message + QString("\n\nCould not connect to 127.0.0.1 port %1: %2.")
                           .arg(sim.TcpPort())
                           .arg(QString::fromLocal8Bit(std::strerror(ECONNREFUSED))));
    QVERIFY(m_app->MainFrame()->statusBar()->currentMessage().isEmpty());
  }

  // The roll call of File Open and the one of the send overlap; the saved
  // target answers both, so neither may say it is missing.
  void sendingStraightAfterOpeningFindsTheSavedTarget() {
    test_programs::Sim sim;
    const std::string stored = m_dir.toStdString() + "/stored.xpy";
    QVERIFY(sim.Start({"--name", kPanelName, "--store", stored}));
    ListenTo(sim);
    const QString document = SaveDocumentTargeting(kPanelName);

    // Which of the two roll calls ends first depends on timing, so a single pass could miss a bad
    // order.
    for (int attempt = 1; attempt <= 8; ++attempt) {
      m_fixture->Prompts() = CRecordingPrompts();
      // The stored file goes along with the old prompts, or a send that did nothing could pass on
      // what the previous attempt left behind.
      std::filesystem::remove(stored);
      QVERIFY(m_app->MainFrame()->OpenDocument(document));
      m_app->MainFrame()->Action(CMainFrame::ID_SEND)->trigger();
      // The roll call of File Open can outlast the send, and a prompt it raises late would be
      // missed if the messages were read right after trigger().
      AllowTheRollCallToEnd();

      const auto& messages = m_fixture->Prompts().messages;
      QVERIFY2(messages.empty(),
               qPrintable(QString("attempt %1: %2")
                              .arg(attempt)
                              .arg(QString::fromStdString(messages.empty() ? "" : messages.front()))));
      QVERIFY2(std::filesystem::exists(stored), qPrintable(QString("attempt %1").arg(attempt)));
      QCOMPARE(test_support::ReadFile(stored), m_app->Document().BuildConfigText());
    }
    // What the roll calls found is the program's device list afterwards.
    QVERIFY(m_app->Devices().FindDevice(kPanelName) >= 0);
  }

  // Show Target Info waits for the roll call still running and shows what
  // it found.
  void targetInfoStraightAfterOpeningShowsTheSavedTarget() {
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--name", kPanelName}));
    ListenTo(sim);
    const QString document = SaveDocumentTargeting(kPanelName);
    m_fixture->Prompts() = CRecordingPrompts();

    QStringList shown;
    // The modal window changes while the action runs, from the wait window to the description, so
    // the timer looks every 20 ms. It must also close the description, since trigger() does not
    // return while that is open.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      auto* info = qobject_cast<CTargetDescriptionDlg*>(QApplication::activeModalWidget());
      if (!info) return;  // still the wait window
      shown = {info->NameEdit()->text(), info->IpAddressEdit()->text(), info->PortEdit()->text()};
      // This dialog does not show its Cancel button, but click() needs only an enabled button, not
      // a visible one.
      info->CancelButton()->click();
    });
    closer.start(20);
    QVERIFY(m_app->MainFrame()->OpenDocument(document));
    // If the roll call had already ended here, the test would pass without ever making Show Target
    // Info wait.
    QVERIFY(m_app->RollCallRunner().IsRunning());
    m_app->MainFrame()->Action(CMainFrame::ID_SHOW_TARGET_INFO)->trigger();
    closer.stop();

    QCOMPARE(shown, QStringList({kPanelName, "127.0.0.1", QString::number(sim.TcpPort())}));
    AllowTheRollCallToEnd();
    QCOMPARE(m_fixture->Prompts().messages, std::vector<std::string>());
  }

  // The look-up is still made when nothing else is going on, and still says
  // when the saved target is not there.
  void openingAloneReportsOnlyAMissingTarget() {
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--name", kPanelName}));
    ListenTo(sim);

    struct Case {
      const char* target;
      std::vector<std::string> messages;
    };
    // Only "Studio A Panel" answers the roll call, so the first document opens silently and the
    // second one reports its target missing.
    const Case cases[] = {
        {kPanelName, {}},
        {"Studio B Panel", {"Cannot Find Target Device from saved file Studio B Panel"}},
    };
    for (const Case& c : cases) {
      const QString document = SaveDocumentTargeting(c.target);
      m_fixture->Prompts() = CRecordingPrompts();
      QVERIFY(m_app->MainFrame()->OpenDocument(document));
      AllowTheRollCallToEnd();
      QCOMPARE(m_fixture->Prompts().messages, c.messages);
    }
  }

 private:
  // Has to run before OpenDocument, whose roll call works with these settings. It changes a copy
  // of the current ones, so fields not named here keep their values.
  void ListenTo(const test_programs::Sim& sim) {
    CRollCallSettings settings = m_app->Devices().RollCallSettings();
    settings.udpPort = sim.UdpPort();
    settings.windowMs = 2000;
    settings.quietMs = 200;
    m_app->Devices().SetRollCallSettings(settings);
  }

  // Saves by way of the application's own document, which therefore keeps the new target name
  // afterwards. The name also becomes the file name, so it must not contain a slash.
  QString SaveDocumentTargeting(const std::string& name) {
    CVarnelDoc& doc = m_app->Document();
    doc.m_flashVersion.SetSystemName(name);
    m_app->Transfer().UseTargetName();
    const std::string path = m_dir.toStdString() + "/" + name + ".varn";
    std::string error;
    // QVERIFY contains a plain return, which a function with a result cannot use, so a failed save
    // aborts the whole run.
    if (!SaveDocumentFile(doc, path, error)) qFatal("%s", error.c_str());
    return QString::fromStdString(path);
  }

  // Lets a roll call still running end, and whatever it posted to the GUI
  // thread be handled.
  void AllowTheRollCallToEnd() {
    // Events are handled while this polls, and 5000 ms leaves ample room above the 2000 set in
    // ListenTo. A timeout is recorded as a failure but returns only from this helper, so the
    // caller goes on.
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->RollCallRunner().IsRunning(), 5000);
    QTest::qWait(100);
  }

  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
  QString m_dir;
};

QTEST_MAIN(TransferE2eTest)
#include "transfer_e2e_test.moc"
