// SPDX-License-Identifier: GPL-3.0-or-later
// The target description dialog for a device found by a roll call to a
// simulated panel on loopback.
#include <QtTest>

#include "net/device_directory.h"
#include "platform/prompts.h"
#include "program_runner.h"
#include "test_support.h"
#include "ui/target_description_dlg.h"

// Follows one device along the whole path: a simulated panel answers the roll call, the directory
// records it, and ForTarget builds the dialog from that record. The roll call has to come first,
// since ForTarget looks the name up in the directory it is given.
class TargetDescriptionDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void describesAFoundDeviceAndTellsOfAMissingOne() {
    test_programs::Sim sim;
    QVERIFY(sim.Start({"--name", "Studio B", "--model", "VPS-9", "--type", "7", "--family", "3", "--port", "6123"}));
    CDeviceDirectory directory;
    directory.ReadNetworkingFile();
    QCOMPARE(QString::fromStdString(directory.GetBroadcastAddress()), QString("127.255.255.255"));
    // The roll call has to be aimed at the simulator's own UDP port before it runs, or the one
    // device expected below would not be found.
    directory.SetRollCallSettings({sim.UdpPort(), 2000, 300});
    QCOMPARE(directory.RollCall(), 1);

    CRecordingPrompts prompts;
    ScopedPrompts scoped(prompts);
    // Without an exact match the result is null, and the prompt, quoting the name as it was asked
    // for, is raised inside ForTarget.
    QVERIFY(!CTargetDescriptionDlg::ForTarget(directory, "studio b"));  // letter case counts
    QCOMPARE(prompts.messages, std::vector<std::string>{"Cannot Find Target studio b"});

    const auto dlg = CTargetDescriptionDlg::ForTarget(directory, "Studio B");
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), QString("Target Description"));
    QCOMPARE(dlg->NameEdit()->text(), QString("Studio B"));
    QCOMPARE(dlg->IpAddressEdit()->text(), QString("127.0.0.1"));
    QCOMPARE(dlg->PortEdit()->text(), QString("6123"));
    QCOMPARE(dlg->ModelEdit()->text(), QString("VPS-9"));
    // Type 7 has no name and falls back to a text with its number, while family 3 has one, so both
    // outcomes are covered.
    QCOMPARE(dlg->TypeEdit()->text(), QString("Unknown device type 7"));
    QCOMPARE(dlg->FamilyEdit()->text(), QString("Machine Control"));
    for (QLineEdit* e : {dlg->NameEdit(), dlg->IpAddressEdit(), dlg->ModelEdit(), dlg->TypeEdit(), dlg->FamilyEdit()})
      QVERIFY(e->isReadOnly());
    QVERIFY(!dlg->PortEdit()->isReadOnly());

    // Only OK is offered; a port field without an integer keeps it open.
    dlg->show();
    // The children of a hidden dialog count as not visible, so this check means something only
    // after show().
    QVERIFY(!dlg->CancelButton()->isVisible());
    QVERIFY(dlg->OkButton()->isVisible());
    prompts.messages.clear();
    dlg->PortEdit()->setText("port");
    dlg->OkButton()->click();
    QVERIFY(dlg->isVisible());
    QCOMPARE(prompts.messages, std::vector<std::string>{"Please enter an integer."});
    dlg->PortEdit()->setText("1");
    dlg->OkButton()->click();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(directory.PortOf("Studio B"), 6123);  // what was typed is not used
  }
};

QTEST_MAIN(TargetDescriptionDlgTest)
#include "target_description_dlg_test.moc"
