// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare with Target..." and verify after Send against a simulated panel
// on loopback.
#include <QApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "platform/paths.h"
#include "program_runner.h"
#include "test_support.h"
#include "ui/compare_commands.h"
#include "ui/differences_dlg.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"
#include "ui/wait_dlg.h"

namespace {

using Rows = QList<QStringList>;

// What a differences window showed, and the button the test pressed in it.
struct ShownDifferences {
  bool shown = false;
  QString title;
  QString summary;
  bool tableVisible = false;
  // One list per table row with its cells in column order, so it compares directly with the
  // literal rows of a test case.
  Rows rows;
};

enum class Press { Close, Send };

// Reads and answers the first differences window that opens while `command`
// runs; a window that does not open leaves `shown` false.
ShownDifferences RunAndAnswer(QAction* command, Press press = Press::Close) {
  // Declared before the timer, so it outlives it; the lambda below holds both by reference.
  ShownDifferences seen;
  // trigger() does not return while a modal window is up, so the window has to be answered from a
  // timer that fires inside that window's event loop.
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<CDifferencesDlg*>(QApplication::activeModalWidget());
    // Another modal window, such as the wait window during the fetch, fails the cast, and the
    // timer goes on polling.
    if (!dialog) return;
    // Stopped before the click: left running, the timer could fire again while the click is still
    // being handled and append the rows of a second window to `seen`.
    poll.stop();
    seen.shown = true;
    seen.title = dialog->windowTitle();
    seen.summary = dialog->Summary()->text();
    // isHidden() tells whether the table itself was hidden, apart from the state of the window
    // around it.
    seen.tableVisible = !dialog->Table()->isHidden();
    for (int row = 0; row < dialog->Table()->rowCount(); ++row) {
      QStringList cells;
      // item() returns null for a cell that was never set, so this relies on the window filling
      // each column of a row.
      for (int column = 0; column < dialog->Table()->columnCount(); ++column)
        cells << dialog->Table()->item(row, column)->text();
      seen.rows << cells;
    }
    (press == Press::Send ? dialog->SendButton() : dialog->CloseButton())->click();
  });
  poll.start();
  command->trigger();
  return seen;
}

}  // namespace

// Drives the real menu actions of a running application against a simulator on a loopback port. A
// test starts the simulator, points the application at its port with AddressTarget, triggers the
// action, mostly through RunAndAnswer, and then reads the differences window, the status bar, the
// recorded prompts or the simulator's stored file. init and cleanup run around each test function,
// but the cases of a loop inside one share the application, so the loop resets what it depends on.
class CompareCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  // By convention, code that honours this variable stamps the given time instead of the clock. The
  // tests compare configuration texts built at different moments, which a running clock could make
  // differ.
  void initTestCase() { qputenv("SOURCE_DATE_EPOCH", "1700000000"); }

  void init() {
    m_dir = QString::fromStdString(test_support::MakeTempDir());
    m_fixture = std::make_unique<GuiTestApp>();
    // A failure in init() makes Qt Test skip the test function, so the tests can use m_app without
    // checking it.
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    // Cleared first, because it points to the application that goes away with the fixture.
    m_app = nullptr;
    m_fixture.reset();
  }

  // The panel serves a file of its own; the open document is compared with
  // it and never changed by it.
  void compareListsWhatDiffersAndNeverAPassword() {
    struct Case {
      const char* name;
      std::function<void(CVarnelDoc&)> panel;  // what the panel holds, from the open document
      std::function<void(CVarnelDoc&)> open;   // then the open document's own edits
      QString count;
      // Cells in order: what differs, the open document's value, the panel's value. In the second
      // case the document alone assigns (6, 3) to button 100, so that stands in the middle and the
      // panel's (0, 0) last.
      Rows rows;
    };
    const auto nothing = [](CVarnelDoc&) {};
    const QList<Case> cases = {
        {"equal", nothing, nothing, "No differences", {}},
        {"a button assigned in the document",
         nothing,
         [](CVarnelDoc& d) { d.AssignButtonFunction(100, 6, 3, ""); },
         "1 difference",
         {{"button 100", "Transition Take (group 6, opcode 3)", "Preview 01 (group 0, opcode 0)"}}},
        {"passwords and a customer",
         [](CVarnelDoc& d) {
           // The two sides get different passwords so that the row must appear, yet both its cells
           // say only "changed". The loop over the shown rows looks for either value in the other
           // rows too.
           d.m_misc.SetPassword("4711");
           d.m_flashVersion.SetCustomerName("Channel 9");
         },
         [](CVarnelDoc& d) {
           d.m_misc.SetPassword("1234");
           d.m_chassis[3].SetIpAddress("127.0.0.3");
         },
         "3 differences",
         {{"flash version CUSTOMER_NAME", "<not specified>", "Channel 9"},
          {"chassis 3 IP ADDRESS", "127.0.0.3", "0.0.0.0"},
          {"misc PASSWORD_MAINT", "changed", "changed"}}},
    };
    // Taken once before the edits of the first case; loading it again at the start of each case
    // undoes those of the case before.
    const std::string base = m_app->Document().SaveToBytes();
    for (const Case& c : cases) {
      qInfo() << c.name;
      CVarnelDoc& doc = m_app->Document();
      std::string error;
      QVERIFY(doc.LoadFromBytes(base, error));
      // Copied before the document's own edits, so each side carries just its own changes.
      auto held = std::make_unique<CVarnelDoc>(doc);
      c.panel(*held);
      const std::string served = (m_dir + "/served.xpy").toStdString();
      test_support::WriteFile(served, held->BuildConfigText());
      c.open(doc);
      test_programs::Sim sim;
      QVERIFY(sim.Start({"--serve", served}));
      // The port is known only from the running simulator, and each case starts a new one, so the
      // application is addressed anew each time.
      m_fixture->AddressTarget(sim.TcpPort());
      // Taken after the case's edits, so a difference at the end can come only from the command.
      const std::string before = doc.SaveToBytes();

      const ShownDifferences seen = RunAndAnswer(m_app->MainFrame()->Action(CMainFrame::ID_COMPARE_WITH_TARGET));
      QVERIFY2(m_fixture->Prompts().messages.empty(), Messages());
      QVERIFY(seen.shown);
      QCOMPARE(seen.title, QString("Compare with Target"));
      const QString target = QString("127.0.0.1 port %1").arg(sim.TcpPort());
      QCOMPARE(seen.summary, QString("This document compared with %1: %2").arg(target, c.count));
      QCOMPARE(seen.rows, c.rows);
      QCOMPARE(seen.tableVisible, !c.rows.isEmpty());
      for (const QStringList& row : seen.rows) {
        QVERIFY2(!row.join('|').contains("4711") && !row.join('|').contains("1234"), qPrintable(row.join('|')));
      }
      QVERIFY(doc.SaveToBytes() == before);
      // Holds only if neither the direct edits above nor the command sets the flag.
      QVERIFY(!doc.IsModified());
      QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
               QString("Compared this document with %1").arg(target));
    }
  }

  // Send in the differences window is the Send command: the panel then holds
  // the document, which the verification after it confirms.
  void sendFromTheDifferencesGoesOnToSendAndVerify() {
    test_programs::Sim sim;
    const QString stored = m_dir + "/stored.xpy";
    QVERIFY(sim.Start({"--store", stored.toStdString()}));
    m_fixture->AddressTarget(sim.TcpPort());
    CVarnelDoc& doc = m_app->Document();
    doc.AssignButtonFunction(100, 6, 3, "");

    // The simulator serves nothing until it is sent something.
    const ShownDifferences first = RunAndAnswer(m_app->MainFrame()->Action(CMainFrame::ID_COMPARE_WITH_TARGET));
    QVERIFY(!first.shown);
    // The whole list is compared, so the order of the two prompts counts and an extra one fails.
    QCOMPARE(m_fixture->Prompts().messages,
             (std::vector<std::string>{"The configuration fetched from the target could not be read",
                                       "Error fetching configuration file from target"}));
    // The later checks require an empty list and would otherwise trip over these two prompts.
    m_fixture->Prompts().messages.clear();

    // Gives the simulator a file to serve, with button 100 as (6, 3). Nothing answers a
    // differences window here, so the step relies on the panel keeping exactly what it is sent.
    m_app->MainFrame()->Action(CMainFrame::ID_SEND)->trigger();
    QVERIFY2(m_fixture->Prompts().messages.empty(), Messages());
    // The document now says (0, 1) while the panel still holds (6, 3): one row, whose panel cell
    // shows the earlier function.
    doc.AssignButtonFunction(100, 0, 1, "");
    const ShownDifferences seen =
        RunAndAnswer(m_app->MainFrame()->Action(CMainFrame::ID_COMPARE_WITH_TARGET), Press::Send);
    QVERIFY(seen.shown);
    QCOMPARE(seen.rows.size(), 1);
    QCOMPARE(seen.rows[0][CDifferencesDlg::kWhat], QString("button 100"));
    QCOMPARE(seen.rows[0][CDifferencesDlg::kThePanel], QString("Transition Take (group 6, opcode 3)"));
    QVERIFY2(m_fixture->Prompts().messages.empty(), Messages());
    // The document has not changed since the edit, so the file must hold (0, 1) from the second
    // send and no longer (6, 3).
    QCOMPARE(test_support::ReadFile(stored.toStdString()), doc.BuildConfigText());
    QVERIFY2(
        m_app->MainFrame()->statusBar()->currentMessage().endsWith("Verified: the panel holds this configuration."),
        qPrintable(m_app->MainFrame()->statusBar()->currentMessage()));
  }

  // After each Send the panel's file is fetched back: a panel that keeps
  // what it was sent is verified, one that keeps something else shows what.
  void verifyAfterSending() {
    struct Case {
      const char* name;
      std::vector<std::string> simOptions;
      bool verifyOn;
      QString statusEnd;  // after "Sent N bytes to ADDRESS"
      Rows rows;          // of the differences window; none when empty
    };
    // The mangling simulator returns the customer name with "MANGLED " before it. The last case
    // uses it again with verification off: the mismatch is there, but no window may open and
    // nothing may follow the address in the status bar.
    const QList<Case> cases = {
        {"a panel that keeps what it is sent", {}, true, ". Verified: the panel holds this configuration.", {}},
        {"a panel that mangles it",
         {"--mangle"},
         true,
         ". Not verified: the panel holds another configuration.",
         {{"flash version CUSTOMER_NAME", "<not specified>", "MANGLED <not specified>"}}},
        {"verification turned off", {"--mangle"}, false, "", {}},
    };
    for (const Case& c : cases) {
      qInfo() << c.name;
      m_fixture->Prompts().messages.clear();
      QAction* setting = m_app->MainFrame()->Action(CMainFrame::ID_VERIFY_AFTER_SENDING);
      // Sets the state outright instead of toggling it, since the setting carries over from one
      // case to the next.
      setting->setChecked(c.verifyOn);
      test_programs::Sim sim;
      const QString stored = m_dir + "/stored.xpy";
      std::vector<std::string> options = {"--store", stored.toStdString()};
      options.insert(options.end(), c.simOptions.begin(), c.simOptions.end());
      QVERIFY(sim.Start(options));
      m_fixture->AddressTarget(sim.TcpPort());

      const ShownDifferences seen = RunAndAnswer(m_app->MainFrame()->Action(CMainFrame::ID_SEND));
      QVERIFY2(m_fixture->Prompts().messages.empty(), Messages());
      CVarnelDoc& doc = m_app->Document();
      // Built again after the send, not captured from it. Its size is the byte count expected in
      // the status bar, which holds because the send leaves the document as it was.
      const std::string sent = doc.BuildConfigText();
      QVERIFY(!test_support::ReadFile(stored.toStdString()).empty());
      QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
               QString("Sent %1 bytes to 127.0.0.1 port %2%3").arg(sent.size()).arg(sim.TcpPort()).arg(c.statusEnd));
      QCOMPARE(seen.shown, !c.rows.isEmpty());
      QCOMPARE(seen.rows, c.rows);
      if (seen.shown) {
        QCOMPARE(seen.title, QString("Verify after sending"));
        QCOMPARE(seen.summary,
                 QString("127.0.0.1 port %1 does not hold what was sent: 1 difference").arg(sim.TcpPort()));
      }
    }
  }

  // On by default; the menu item's state is the stored setting.
  void theVerifySettingIsAStoredMenuItem() {
    QAction* setting = m_app->MainFrame()->Action(CMainFrame::ID_VERIFY_AFTER_SENDING);
    QVERIFY(setting);
    QCOMPARE(setting->text(), QString("Verify after sending"));
    QVERIFY(setting->isCheckable());
    QVERIFY(setting->isChecked());
    setting->setChecked(false);
    const QString file = QString::fromStdString(paths::ConfigDir() + "/varnel.conf");
    // Opened by path and key, so the check does not go through the menu item or the application's
    // own settings object.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(CCompareCommands::kVerifySettingKey).toBool(), false);
    // A missing key also reads as false through toBool(), so it is the true value that shows the
    // key is really written.
    setting->setChecked(true);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(CCompareCommands::kVerifySettingKey).toBool(), true);
    QCOMPARE(m_app->MainFrame()->Action(CMainFrame::ID_COMPARE_WITH_TARGET)->text(), QString("Compare with Target..."));
  }

  void aCancelledComparisonSaysOnlyThatItWasCancelled() {
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--fault", "stall"}));
    m_fixture->AddressTarget(sim.TcpPort());
    // Fires inside the event loop of the wait window, which the stalled simulator keeps open. The
    // delay gives that window time to appear. A failing QVERIFY here leaves only the lambda, not
    // the test.
    QTimer::singleShot(400, [] {
      auto* wait = qobject_cast<CWaitDlg*>(QApplication::activeModalWidget());
      QVERIFY(wait);
      wait->CancelButton()->click();
    });
    const ShownDifferences seen = RunAndAnswer(m_app->MainFrame()->Action(CMainFrame::ID_COMPARE_WITH_TARGET));
    QVERIFY(!seen.shown);
    // A failed fetch raises two prompts; a cancelled one must raise this one alone.
    QCOMPARE(m_fixture->Prompts().messages,
             std::vector<std::string>{"Cancelled while waiting for the target to answer the request"});
  }

 private:
  const char* Messages() {
    // Built in a member so that the returned pointer stays valid after the return, until the next
    // call.
    m_messages.clear();
    for (const auto& m : m_fixture->Prompts().messages) m_messages += m + "\n";
    return m_messages.c_str();
  }

  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
  QString m_dir;
  std::string m_messages;
};

// Supplies main(), which runs the private slots as tests. The class is declared in a source file,
// so moc's output has to be included after it.
QTEST_MAIN(CompareCommandsTest)
#include "compare_commands_test.moc"
