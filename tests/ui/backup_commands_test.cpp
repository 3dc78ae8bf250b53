// SPDX-License-Identifier: GPL-3.0-or-later
// "Back Up All Panels..." against a simulated room of panels on loopback.
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "program_runner.h"
#include "test_support.h"
#include "ui/backup_dlg.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"

// Drives the backup command through the application's main window, with a new GuiTestApp for each
// test. The main test lets a simulator play three panels, one of them refusing connections, and
// runs the backup twice into the same folder. BackUp queues the folder as the chooser's answer,
// triggers the command and collects the result rows with a timer while the modal window is open.
// The tests then compare rows, stored files, status bar text and recorded prompts.
class BackupCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_dir = QString::fromStdString(test_support::MakeTempDir());
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    // The raw pointer refers into the fixture, so it is cleared before the fixture goes.
    m_app = nullptr;
    m_fixture.reset();
  }

  // Every panel of the room is kept in a folder of its own; a panel that
  // refuses fails with its reason, the others are stored all the same, and
  // a second backup stores nothing new.
  void everyPanelIsKeptOnceAndAFailureIsNamed() {
    const std::string served = (m_dir + "/served").toStdString();
    QCOMPARE(::mkdir(served.c_str(), 0700), 0);
    CVarnelDoc& doc = m_app->Document();
    for (const char* file : {"/panel-01.xpy", "/panel-02.xpy", "/panel-03.xpy"}) {
      // All three panels serve the same text, so any stored copy can be compared with
      // BuildConfigText() below.
      test_support::WriteFile(served + file, doc.BuildConfigText());
    }
    test_programs::Sim room;
    // The faulty device is counted from one: device 2 is "Rack 02", which is row 1 of the results.
    QVERIFY(room.Start(
        {"--devices", "3", "--name", "Rack", "--serve", served, "--fault", "refuse", "--faulty-device", "2"}));
    // The current settings are read first so that only the port and the window change.
    CRollCallSettings rollCall = m_app->Devices().RollCallSettings();
    rollCall.udpPort = room.UdpPort();
    rollCall.windowMs = 1500;
    m_app->Devices().SetRollCallSettings(rollCall);
    const QString folder = m_dir + "/backups";
    QVERIFY(QDir().mkpath(folder));
    const std::vector<int> ports = room.PanelTcpPorts();
    QCOMPARE(ports.size(), size_t(3));
    const auto address = [&](int panel) { return QString("127.0.0.1:%1").arg(ports[size_t(panel)]); };

    QList<QStringList> first = BackUp(folder);
    QCOMPARE(m_fixture->Prompts().chooserRequests.back().kind, FileChooserRequest::Kind::Folder);
    QCOMPARE(first.size(), 3);
    // Only name, address and state are compared here, since the fourth cell holds a file name that
    // is not known beforehand.
    QCOMPARE(first[0].mid(0, 3), (QStringList{"Rack 01", address(0), "new"}));
    QCOMPARE(first[1].mid(0, 3), (QStringList{"Rack 02", address(1), "failed"}));
    // The reason is built with strerror because its wording depends on the system and locale.
    QCOMPARE(first[1][CBackupDlg::kDetail], QString("Could not connect to 127.0.0.1 port %1: %2.")
                                                .arg(ports[1])
                                                .arg(QString::fromLocal8Bit(std::strerror(ECONNREFUSED))));
    QCOMPARE(first[2].mid(0, 3), (QStringList{"Rack 03", address(2), "new"}));
    for (int panel : {0, 2}) {
      const QString file = first[panel][CBackupDlg::kDetail];
      // The detail is a path relative to the chosen folder and begins with the panel's name, as in
      // "Rack 01/...Z.xpy".
      QVERIFY2(file.startsWith(first[panel][CBackupDlg::kPanel] + "/") && file.endsWith("Z.xpy"), qPrintable(file));
      QCOMPARE(test_support::ReadFile((folder + "/" + file).toStdString()), doc.BuildConfigText());
    }
    // The failed panel is included in the 3, so two new files and one failure read as "3 panels, 1
    // failed".
    QCOMPARE(m_app->MainFrame()->statusBar()->currentMessage(),
             QString("Backed up 3 panels into %1, 1 failed").arg(folder));
    // A panel's failure shows in its row and the status bar, not in a message box.
    QCOMPARE(m_fixture->Prompts().messages, std::vector<std::string>{});

    const QList<QStringList> second = BackUp(folder);
    QCOMPARE(second.size(), 3);
    // An unchanged panel names the file of the first run, which shows that the earlier copy was
    // recognised.
    QCOMPARE(second[0].mid(0, 4), (QStringList{"Rack 01", address(0), "unchanged", first[0][CBackupDlg::kDetail]}));
    QCOMPARE(second[2].mid(0, 4), (QStringList{"Rack 03", address(2), "unchanged", first[2][CBackupDlg::kDetail]}));
    QCOMPARE(QDir(folder + "/Rack 01").entryList(QDir::Files).size(), 1);
    // The refused panel may have a folder or not, but no file may be left in it.
    QVERIFY(!QDir(folder + "/Rack 02").exists() || QDir(folder + "/Rack 02").entryList(QDir::Files).isEmpty());
  }

  void aCancelledChooserBacksNothingUp() {
    m_app->MainFrame()->Action(CMainFrame::ID_BACKUP_ALL_PANELS)->trigger();
    // No chooser answer was queued, which stands for a cancelled chooser; the one request shows
    // that the command got as far as asking.
    QCOMPARE(m_fixture->Prompts().chooserRequests.size(), size_t(1));
    QVERIFY(m_fixture->Prompts().messages.empty());
    QVERIFY(m_app->MainFrame()->statusBar()->currentMessage().isEmpty());
  }

  void aRoomWithoutPanelsSaysSo() {
    CRollCallSettings rollCall = m_app->Devices().RollCallSettings();
    rollCall.udpPort = test_programs::FreeUdpPort();
    m_app->Devices().SetRollCallSettings(rollCall);
    m_fixture->Prompts().chooserAnswers = {m_dir.toStdString()};
    m_app->MainFrame()->Action(CMainFrame::ID_BACKUP_ALL_PANELS)->trigger();
    QCOMPARE(m_fixture->Prompts().messages, std::vector<std::string>{"No panel answered the roll call."});
  }

 private:
  // Runs the command into `folder` and returns the rows of its window once
  // the backup has ended, closing it.
  QList<QStringList> BackUp(const QString& folder) {
    // The answer must be queued before the trigger, because the chooser is asked during that call.
    m_fixture->Prompts().chooserAnswers = {folder.toStdString()};
    QList<QStringList> rows;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<CBackupDlg*>(QApplication::activeModalWidget());
      // Early ticks find no backup window or one still at work; Close becomes enabled when the
      // work has ended.
      if (!dialog || !dialog->CloseButton()->isEnabled()) return;
      poll.stop();
      for (int row = 0; row < dialog->Table()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < CBackupDlg::kColumnCount; ++column)
          cells << dialog->Table()->item(row, column)->text();
        rows << cells;
      }
      dialog->CloseButton()->click();
    });
    poll.start(20);
    // This call returns after the window has closed, and the timer fires inside the window's event
    // loop, so the rows are filled by then.
    m_app->MainFrame()->Action(CMainFrame::ID_BACKUP_ALL_PANELS)->trigger();
    return rows;
  }

  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
  QString m_dir;
};

QTEST_MAIN(BackupCommandsTest)
#include "backup_commands_test.moc"
