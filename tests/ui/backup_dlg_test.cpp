// SPDX-License-Identifier: GPL-3.0-or-later
// The backup window: rows that follow the work's reports from its worker,
// Cancel that asks the work to stop, and the outcome that stays on show.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "gui_test_app.h"
#include "ui/backup_dlg.h"
#include "ui/main_frame.h"

namespace {
using Panel = CPanelBackup::Panel;
using State = CPanelBackup::State;

// Tests CBackupDlg with scripted work in place of real panels. Run executes the given function on
// a worker thread while timers on the test's own thread read and click the window from its event
// loop. One test holds the work back with an atomic flag to look at the rows in mid-run, the other
// lets it wait for the cancel flag. Run hands back the function's panels once Close has been
// clicked.
QStringList Row(const CBackupDlg& dialog, int row) {
  QStringList cells;
  for (int column = 0; column < CBackupDlg::kColumnCount; ++column) cells << dialog.Table()->item(row, column)->text();
  return cells;
}
}  // namespace

class BackupDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
  }
  void cleanup() { m_fixture.reset(); }

  // Reports made on the worker reach the rows while it runs; the window
  // waits for Close once it has ended.
  void rowsFollowTheWorkAndTheOutcomeStays() {
    const std::vector<Panel> start = {{"MCR 1", "127.0.0.1:5581", State::Waiting, ""},
                                      {"MCR 2", "127.0.0.1:5582", State::Waiting, ""},
                                      {"MCR 3", "127.0.0.1:5583", State::Waiting, ""}};
    CBackupDlg dialog(QString("/srv/panels"), start, m_fixture->App().MainFrame());
    // Set by a timer on the window's thread and read by the worker, hence atomic.
    std::atomic<bool> mayEnd{false};
    QStringList whileRunning;
    bool closeWhileRunning = true;
    // The work cannot end before this fires, so the snapshot shows a running backup; the delay
    // gives the first reports time to arrive.
    QTimer::singleShot(300, [&] {
      whileRunning = Row(dialog, 0) + Row(dialog, 1);
      closeWhileRunning = dialog.CloseButton()->isEnabled();
      mayEnd = true;
    });
    QStringList afterwards;
    QString summary;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      // Close is disabled while the work runs, so its becoming enabled marks the end.
      if (!dialog.CloseButton()->isEnabled()) return;
      poll.stop();
      for (int row = 0; row < 3; ++row) afterwards << Row(dialog, row).join('|');
      summary = dialog.Summary()->text();
      // The bar counts finished panels whatever their outcome, so one new, one unchanged and one
      // failed make 3.
      QCOMPARE(dialog.ProgressBar()->value(), 3);
      QVERIFY(!dialog.CancelButton()->isEnabled());
      dialog.CloseButton()->click();
    });
    poll.start(20);
    const auto outcome = dialog.Run([&](const CPanelBackup::Progress& progress, const CCancelFlag&) {
      std::vector<Panel> panels = start;
      panels[0].state = State::New;
      // Reported as a full path, but shown relative to the window's folder: the row reads "MCR
      // 1/20261218T230000.125Z.xpy".
      panels[0].detail = "/srv/panels/MCR 1/20261218T230000.125Z.xpy";
      progress(0, panels[0]);
      panels[1].state = State::Fetching;
      progress(1, panels[1]);
      while (!mayEnd) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // The states from here on are not reported through progress; they reach the rows by way of
      // the returned list.
      panels[1].state = State::Unchanged;
      panels[1].detail = "/srv/panels/MCR 2/20261217T230000.000Z.xpy";
      panels[2].state = State::Failed;
      panels[2].detail = "Error establishing connection to Target";
      return panels;
    });
    // Two rows of four cells each; the last cell is empty because a panel still being fetched has
    // no detail yet.
    QCOMPARE(whileRunning, (QStringList{"MCR 1", "127.0.0.1:5581", "new", "MCR 1/20261218T230000.125Z.xpy", "MCR 2",
                                        "127.0.0.1:5582", "fetching", ""}));
    QVERIFY(!closeWhileRunning);
    QCOMPARE(afterwards, (QStringList{"MCR 1|127.0.0.1:5581|new|MCR 1/20261218T230000.125Z.xpy",
                                      "MCR 2|127.0.0.1:5582|unchanged|MCR 2/20261217T230000.000Z.xpy",
                                      "MCR 3|127.0.0.1:5583|failed|Error establishing connection to Target"}));
    QCOMPARE(summary, QString("Backed up 3 panels into /srv/panels: 1 new, 1 unchanged, 1 failed"));
    QCOMPARE(outcome.size(), size_t(3));
  }

  // Cancel (and closing the window) only asks the work to stop; the window
  // stays until the work has ended and the user closes it.
  void cancelAsksTheWorkToStop() {
    CBackupDlg dialog(QString("/srv/panels"), {{"MCR 1", "", State::Waiting, ""}}, m_fixture->App().MainFrame());
    bool visibleAfterCancel = false;
    QTimer::singleShot(200, [&] {
      dialog.CancelButton()->click();
      // Escape normally closes a dialog, so this covers closing the window while the work still
      // runs.
      QTest::keyClick(&dialog, Qt::Key_Escape);
      // Lets events still queued from the click and the key take effect before visibility is read.
      QApplication::processEvents();
      visibleAfterCancel = dialog.isVisible();
    });
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (dialog.CloseButton()->isEnabled()) dialog.CloseButton()->click();
    });
    poll.start(20);
    // This work ends only through the cancel flag, so a Cancel that failed to set it would leave
    // the test hanging.
    const auto outcome = dialog.Run([](const CPanelBackup::Progress&, const CCancelFlag& cancel) {
      while (!cancel.IsCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return std::vector<Panel>{{"MCR 1", "", State::Failed, "Cancelled while connecting"}};
    });
    QVERIFY(visibleAfterCancel);
    QCOMPARE(outcome.size(), size_t(1));
    // The dialog object outlives Run, so its table can still be read after closing.
    QCOMPARE(Row(dialog, 0), (QStringList{"MCR 1", "", "failed", "Cancelled while connecting"}));
  }

 private:
  std::unique_ptr<GuiTestApp> m_fixture;
};

QTEST_MAIN(BackupDlgTest)
#include "backup_dlg_test.moc"
