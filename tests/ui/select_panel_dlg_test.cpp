// SPDX-License-Identifier: GPL-3.0-or-later
// The select-panel dialog against simulated devices on loopback: the roll
// call goes to 127.255.255.255 on a port of the test's own. Other broadcast
// addresses are only written to the networking file and read back; the
// roll call is replaced for them, so nothing is sent there.
#include <QtTest>

#include "net/device_directory.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"
#include "ui/select_panel_dlg.h"
#include "ui/target_description_dlg.h"

namespace {
// Runs the select-panel dialog against a device directory and checks its list, its selection, the
// device fields and the networking file. Opening the dialog starts a roll call, and ListRefreshed
// tells when the list is ready, so each case waits for that signal before it looks at the entries.
// The first cases get their answers from simulated devices or from silence; the last one supplies
// the names itself. OK and Cancel are judged by what Selection returns afterwards.
QStringList Entries(const CSelectPanelDlg& dlg) {
  QStringList entries;
  for (int i = 0; i < dlg.PanelList()->count(); ++i) entries << dlg.PanelList()->item(i)->text();
  return entries;
}

// Gives an empty string when nothing is selected, so a case can compare against that directly.
QString SelectedEntry(const CSelectPanelDlg& dlg) {
  const auto selected = dlg.PanelList()->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

// Shows the dialog and waits for the roll call it runs on opening.
bool OpenAndWaitForTheList(CSelectPanelDlg& dlg) {
  // The spy has to exist before the dialog is shown, or a quick roll call could finish unnoticed.
  // The wait gives up after ten seconds and returns false.
  QSignalSpy refreshed(&dlg, &CSelectPanelDlg::ListRefreshed);
  dlg.show();
  return refreshed.wait(10000);
}
}  // namespace

class SelectPanelDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }
  // Repeated before every case because a refresh writes the networking file, and each case reads
  // that file at its start.
  void init() { test_support::IsolateConfig(); }

  void listsOnlyThePanelsThatAnswerSorted() {
    // All three simulators listen on this one port, so a single roll call reaches them all.
    const int udpPort = test_programs::FreeUdpPort();
    const std::string port = std::to_string(udpPort);
    test_programs::Sim studio, alpha, router;
    QVERIFY(studio.Start({"--udp-port", port, "--name", "studio B", "--model", "VPS-2"}));
    QVERIFY(alpha.Start({"--udp-port", port, "--name", "Alpha", "--model", "VPS-1"}));
    QVERIFY(router.Start({"--udp-port", port, "--name", "Router Ctl", "--type", "1", "--family", "1"}));

    CDeviceDirectory directory;
    directory.ReadNetworkingFile();
    directory.SetRollCallSettings({udpPort, 3000, 500});
    // The target name differs from the entry in case and is only its beginning, yet "studio B"
    // must end up selected below.
    CSelectPanelDlg dlg(directory, "STUDIO");
    QCOMPARE(dlg.windowTitle(), QString("Select Panel To Configure"));
    QCOMPARE(QString::fromStdString(dlg.SubnetMaskEdit()->AddressText()), QString("127.255.255.255"));
    QVERIFY(OpenAndWaitForTheList(dlg));

    QCOMPARE(directory.GetDeviceCount(), 3);  // the controller answered but is no panel
    QCOMPARE(Entries(dlg), QStringList({"Alpha", "studio B"}));
    // The current target is selected; the device fields are not filled by that.
    QCOMPARE(SelectedEntry(dlg), QString("studio B"));
    for (QLabel* field :
         {dlg.TargetNameText(), dlg.IpAddressText(), dlg.PortText(), dlg.ModelText(), dlg.TypeText(), dlg.FamilyText()})
      QCOMPARE(field->text(), QString());
    // Opening the dialog has already written the file, without any press of Refresh. The line ends
    // are CR LF, and none follows the last line.
    QCOMPARE(QString::fromStdString(test_support::ReadFile(directory.NetworkingFilePath())),
             QString("[NETWORKING]\r\n\r\nFILE_FORMAT:   @127.255.255.255"));
    QVERIFY(!dlg.DeviceInfoButton()->isVisible());

    // Choosing an entry describes its device.
    dlg.PanelList()->setCurrentRow(0);
    QCOMPARE(dlg.TargetNameText()->text(), QString("Alpha"));
    QCOMPARE(dlg.IpAddressText()->text(), QString("127.0.0.1"));
    QCOMPARE(dlg.PortText()->text(), QString::number(alpha.TcpPort()));
    QCOMPARE(dlg.ModelText()->text(), QString("VPS-1"));
    QCOMPARE(dlg.TypeText()->text(), QString("Panel"));
    QCOMPARE(dlg.FamilyText()->text(), QString("Master Control"));

    // Typing moves the selection to the first entry it begins.
    QCOMPARE(dlg.NameEdit()->text(), QString("Alpha"));
    // Selecting the old text first makes the typed letters replace "Alpha" instead of being added
    // to it.
    dlg.NameEdit()->selectAll();
    QTest::keyClicks(dlg.NameEdit(), "stu");
    // The field keeps just what was typed. Only the selection in the list moves on to the full
    // name.
    QCOMPARE(dlg.NameEdit()->text(), QString("stu"));
    QCOMPARE(SelectedEntry(dlg), QString("studio B"));
    QCOMPARE(dlg.ModelText()->text(), QString("VPS-2"));

    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // OK returns the selected entry, "studio B", not the "stu" in the name field.
    QCOMPARE(QString::fromStdString(dlg.Selection()), QString("studio B"));
  }

  void doubleClickDescribesTheEntry() {
    const int udpPort = test_programs::FreeUdpPort();
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--udp-port", std::to_string(udpPort), "--name", "MCR Panel", "--model", "VPS-7"}));
    CDeviceDirectory directory;
    directory.ReadNetworkingFile();
    directory.SetRollCallSettings({udpPort, 3000, 300});
    CSelectPanelDlg dlg(directory, "nothing like it");
    QVERIFY(OpenAndWaitForTheList(dlg));
    QCOMPARE(Entries(dlg), QStringList({"MCR Panel"}));
    QCOMPARE(SelectedEntry(dlg), QString());  // the target name matches no entry

    CRecordingPrompts prompts;
    ScopedPrompts scoped(prompts);
    // With nothing selected the dialog only complains. The recording prompts take the message, so
    // no box opens and waits for a click.
    dlg.OnDeviceInfo();
    QCOMPARE(prompts.messages, std::vector<std::string>{"You must select a device to show information for"});

    QString shownName;
    // The description dialog is modal, so this is queued before the double click that opens it. If
    // a different window is active, the name stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
      if (auto* description = qobject_cast<CTargetDescriptionDlg*>(QApplication::activeModalWidget())) {
        shownName = description->NameEdit()->text();
        description->OkButton()->click();
      }
    });
    QListWidgetItem* item = dlg.PanelList()->item(0);
    // The item's rectangle is in viewport coordinates, and the list receives its mouse events
    // there, so the clicks go to the viewport and not to the list widget.
    const QRect rect = dlg.PanelList()->visualItemRect(item);
    QTest::mouseClick(dlg.PanelList()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(dlg.PanelList()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(shownName, QString("MCR Panel"));
    QVERIFY(dlg.isVisible());
    dlg.CancelButton()->click();
    // Cancel gives back the name passed in at the start, although an entry was selected in the
    // meantime.
    QCOMPARE(QString::fromStdString(dlg.Selection()), QString("nothing like it"));
  }

  void withNoPanelTheListIsEmptyAndOkKeepsTheTarget() {
    CDeviceDirectory directory;
    directory.ReadNetworkingFile();
    // No simulator is started on this port, so the roll call ends without an answer.
    directory.SetRollCallSettings({test_programs::FreeUdpPort(), 500, 200});
    CSelectPanelDlg dlg(directory, "<none selected>");
    QVERIFY(OpenAndWaitForTheList(dlg));
    QCOMPARE(dlg.PanelList()->count(), 0);
    dlg.OkButton()->click();
    // With an empty list there is nothing to choose, so OK hands back the original target
    // unchanged.
    QCOMPARE(QString::fromStdString(dlg.Selection()), QString("<none selected>"));
  }

  void refreshWritesTheSubnetMaskToTheNetworkingFile() {
    CDeviceDirectory directory;
    directory.ReadNetworkingFile();
    CSelectPanelDlg dlg(directory, "zed");
    std::vector<std::string> rollCallAddresses;
    // Takes the place of the roll call and notes the broadcast address in force at each call. It
    // must be set before the dialog opens, as opening already fills the list once.
    dlg.SetPanelListFiller([&](std::vector<std::string>& names, const CCancelFlag&) {
      rollCallAddresses.push_back(directory.GetBroadcastAddress());
      names = {"Zed", "alpha", "Mid"};
      return true;
    });
    QVERIFY(OpenAndWaitForTheList(dlg));
    // The order ignores case: by character code, "alpha" would come after "Mid" and "Zed".
    QCOMPARE(Entries(dlg), QStringList({"alpha", "Mid", "Zed"}));
    QCOMPARE(SelectedEntry(dlg), QString("Zed"));

    dlg.SubnetMaskEdit()->SetAddressText("192.168.1.255");
    // A new spy starts at zero, so the signal from opening the dialog is not counted as this
    // refresh.
    QSignalSpy refreshed(&dlg, &CSelectPanelDlg::ListRefreshed);
    dlg.RefreshButton()->click();
    QTRY_COMPARE(refreshed.count(), 1);
    // The first address is from opening, the second from the button. The edited address must
    // therefore reach the directory before the list is filled, not after.
    QCOMPARE(rollCallAddresses, (std::vector<std::string>{"127.255.255.255", "192.168.1.255"}));
    QCOMPARE(QString::fromStdString(test_support::ReadFile(directory.NetworkingFilePath())),
             QString("[NETWORKING]\r\n\r\nFILE_FORMAT:   @192.168.1.255"));

    // The next run starts with it.
    CDeviceDirectory nextRun;
    // A separate directory object knows the new address only by reading the file, so this proves
    // that it was stored and not merely kept in memory.
    nextRun.ReadNetworkingFile();
    QCOMPARE(QString::fromStdString(nextRun.GetBroadcastAddress()), QString("192.168.1.255"));
    CSelectPanelDlg next(nextRun, "");
    QCOMPARE(QString::fromStdString(next.SubnetMaskEdit()->AddressText()), QString("192.168.1.255"));
  }
};

QTEST_MAIN(SelectPanelDlgTest)
#include "select_panel_dlg_test.moc"
