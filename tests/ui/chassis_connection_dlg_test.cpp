// SPDX-License-Identifier: GPL-3.0-or-later
// The chassis connection dialog on a document: filling, the enabling rule,
// the NMS/IP pair, OK and Cancel.
#include <QtTest>

#include "app/varnel_doc.h"
#include "test_support.h"
#include "ui/chassis_connection_dlg.h"

namespace {
// The seven controls that follow the Active box.
std::vector<QWidget*> RowControls(const CChassisConnectionDlg& dlg, int row) {
  // The Active box is left out because it stays enabled while the row is off.
  return {dlg.NmsBox(row),   dlg.IpBox(row),          dlg.NetworkIdEdit(row), dlg.IpAddressEdit(row),
          dlg.PortEdit(row), dlg.AutoConnectBox(row), dlg.AutoFillBox(row)};
}
}  // namespace

// Each test opens CChassisConnectionDlg on a document of its own. The dialog fills its rows from
// doc.m_chassis when constructed and writes them back on OK, so records must be prepared before
// the dialog is built. Row numbers equal record indices and start at 1; record 0 has no row. Boxes
// are clicked, not set, so that the rules linking Active, NMS and IP run as they do for a user.
class ChassisConnectionDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void aNewDocumentOpensWithInactiveNmsRows() {
    CVarnelDoc doc;
    CChassisConnectionDlg dlg(doc);
    QCOMPARE(dlg.windowTitle(), QString("Chassis Connection Attributes"));
    for (int row = 1; row <= CChassisConnectionDlg::kRowCount; ++row) {
      QVERIFY(!dlg.ActiveBox(row)->isChecked());
      QVERIFY(dlg.ActiveBox(row)->isEnabled());
      // NMS is the mode of a new record, and the pair is shown ticked even while the row is
      // inactive and locked.
      QVERIFY(dlg.NmsBox(row)->isChecked());
      QVERIFY(!dlg.IpBox(row)->isChecked());
      QCOMPARE(dlg.NetworkIdEdit(row)->text(), QString());
      QCOMPARE(QString::fromStdString(dlg.IpAddressEdit(row)->AddressText()), QString("0.0.0.0"));
      QCOMPARE(dlg.IpAddressEdit(row)->Field(0)->text(), QString("0"));
      QCOMPARE(dlg.PortEdit(row)->text(), QString("0"));
      QVERIFY(!dlg.AutoConnectBox(row)->isChecked());
      QVERIFY(!dlg.AutoFillBox(row)->isChecked());
      for (QWidget* w : RowControls(dlg, row)) QVERIFY(!w->isEnabled());
    }
  }

  void fillsEachRowFromItsRecord() {
    CVarnelDoc doc;
    CChassisConnection& c = doc.m_chassis[3];
    c.SetActive(1);
    c.SetConnectMode(CChassisConnection::kConnectModeIp);
    c.SetNetworkName("CHASSIS-3");
    // 300 does not fit an address field; its low byte is shown, 300 - 256 = 44, so the row reads
    // 10.1.44.4.
    c.SetIpAddress("10.1.300.4");
    // A negative port is shown as "-1", not as an empty field.
    c.SetPort(-1);
    c.SetAutoFill(1);
    doc.m_chassis[0].SetActive(1);  // record 0 is not shown
    CChassisConnectionDlg dlg(doc);
    // Record 0 is active, so a row 1 ticked here would mean that the rows are shifted by one.
    QVERIFY(!dlg.ActiveBox(1)->isChecked());
    QVERIFY(dlg.ActiveBox(3)->isChecked());
    QVERIFY(dlg.IpBox(3)->isChecked());
    QVERIFY(!dlg.NmsBox(3)->isChecked());
    QCOMPARE(dlg.NetworkIdEdit(3)->text(), QString("CHASSIS-3"));
    QCOMPARE(QString::fromStdString(dlg.IpAddressEdit(3)->AddressText()), QString("10.1.44.4"));
    QCOMPARE(dlg.PortEdit(3)->text(), QString("-1"));
    QVERIFY(dlg.AutoFillBox(3)->isChecked());
    QVERIFY(!dlg.AutoConnectBox(3)->isChecked());
    // Active and IP: the address and port are open, the network name is not.
    QVERIFY(!dlg.NetworkIdEdit(3)->isEnabled());
    QVERIFY(dlg.IpAddressEdit(3)->isEnabled());
    QVERIFY(dlg.PortEdit(3)->isEnabled());
  }

  void activeAndTheModeBoxesDriveTheRow() {
    CVarnelDoc doc;
    CChassisConnectionDlg dlg(doc);
    const int row = 2;
    // The row starts in NMS mode, so activating it opens the network name and leaves address and
    // port locked.
    dlg.ActiveBox(row)->click();
    QVERIFY(dlg.NmsBox(row)->isEnabled());
    QVERIFY(dlg.IpBox(row)->isEnabled());
    QVERIFY(dlg.AutoConnectBox(row)->isEnabled());
    QVERIFY(dlg.AutoFillBox(row)->isEnabled());
    QVERIFY(dlg.NetworkIdEdit(row)->isEnabled());
    QVERIFY(!dlg.IpAddressEdit(row)->isEnabled());
    QVERIFY(!dlg.PortEdit(row)->isEnabled());
    QVERIFY(!dlg.ActiveBox(row + 1)->isChecked());  // other rows untouched
    QVERIFY(!dlg.NmsBox(row + 1)->isEnabled());

    dlg.IpBox(row)->click();
    QVERIFY(dlg.IpBox(row)->isChecked());
    QVERIFY(!dlg.NmsBox(row)->isChecked());
    QVERIFY(!dlg.NetworkIdEdit(row)->isEnabled());
    QVERIFY(dlg.IpAddressEdit(row)->isEnabled());
    QVERIFY(dlg.PortEdit(row)->isEnabled());

    // Clicking the ticked IP box does not leave both boxes empty: NMS takes over, so exactly one
    // of the pair is on.
    dlg.IpBox(row)->click();
    QVERIFY(!dlg.IpBox(row)->isChecked());
    QVERIFY(dlg.NmsBox(row)->isChecked());
    QVERIFY(dlg.NetworkIdEdit(row)->isEnabled());

    dlg.NmsBox(row)->click();  // NMS off turns IP on
    QVERIFY(dlg.IpBox(row)->isChecked());
    QVERIFY(dlg.PortEdit(row)->isEnabled());

    // Switching the row off locks all seven controls, whichever mode is chosen.
    dlg.ActiveBox(row)->click();
    for (QWidget* w : RowControls(dlg, row)) QVERIFY(!w->isEnabled());
    QVERIFY(dlg.ActiveBox(row)->isEnabled());
  }

  void okWritesEveryRowBackDisabledControlsIncluded() {
    CVarnelDoc doc;
    doc.m_chassis[5].SetIpAddress("");  // an empty text a file can bring
    CChassisConnectionDlg dlg(doc);

    // Row 1: typed while active in IP mode, then switched off: all kept.
    dlg.ActiveBox(1)->click();
    dlg.IpBox(1)->click();
    dlg.IpAddressEdit(1)->SetAddressText("127.0.0.9");
    dlg.PortEdit(1)->setText("5581");
    dlg.AutoConnectBox(1)->click();
    // The name field is disabled in IP mode, but setText still works on it. The 33 characters must
    // come back uncut.
    dlg.NetworkIdEdit(1)->setText("a network name longer than twenty");
    // The row is inactive again when OK is pressed, so the checks on record 1 show that disabled
    // controls are read too.
    dlg.ActiveBox(1)->click();
    // Row 2: an emptied port and a blank address field.
    dlg.PortEdit(2)->clear();
    // Only three of the four fields are given; the blank last one is stored as 0, which makes
    // 10.0.0.0.
    dlg.IpAddressEdit(2)->SetAddressText("10.0.0");

    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(doc.IsModified());

    const CChassisConnection& r1 = doc.m_chassis[1];
    QCOMPARE(r1.GetActive(), 0);
    QCOMPARE(r1.GetConnectMode(), CChassisConnection::kConnectModeIp);
    QCOMPARE(QString::fromStdString(r1.GetIpAddress()), QString("127.0.0.9"));
    QCOMPARE(r1.GetPort(), 5581);
    QCOMPARE(r1.GetAutoConnect(), 1);
    QCOMPARE(r1.GetAutoFill(), 0);
    QCOMPARE(QString::fromStdString(r1.GetNetworkName()), QString("a network name longer than twenty"));

    const CChassisConnection& r2 = doc.m_chassis[2];
    // An empty port field is stored as kNoPort.
    QCOMPARE(r2.GetPort(), CChassisConnection::kNoPort);
    QCOMPARE(QString::fromStdString(r2.GetIpAddress()), QString("10.0.0.0"));
    QCOMPARE(r2.GetConnectMode(), CChassisConnection::kConnectModeNms);

    // Untouched rows come back unchanged, but for the dotted form of an
    // address that was not dotted.
    QCOMPARE(QString::fromStdString(doc.m_chassis[5].GetIpAddress()), QString("0.0.0.0"));
    CChassisConnection fresh;
    // OK writes addresses in dotted form, so the record to compare with gets that form too; row 5
    // began with an empty text.
    fresh.SetIpAddress("0.0.0.0");
    // Rows 1 and 2 were edited and are checked above; the others must match a new record in every
    // compared field.
    for (int row : {3, 4, 5, 6, 7, 8, 9, 10}) QVERIFY(doc.m_chassis[static_cast<size_t>(row)] == fresh);
    QVERIFY(doc.m_chassis[0] == fresh);
  }

  void okWithoutChangesKeepsTheRecords() {
    CVarnelDoc doc;
    // The remainders mix the settings from row to row: row 3 is active with mode 2, while row 4 is
    // inactive with mode 1, port -1 and AutoFill on. A value written to the wrong row or field
    // would show up in the comparison.
    for (int row = 1; row <= 10; ++row) {
      CChassisConnection& c = doc.m_chassis[static_cast<size_t>(row)];
      c.SetActive(row % 2);
      c.SetConnectMode(row % 3 == 0 ? 2 : 1);
      // The byte E9 is not valid UTF-8 here, so the name must survive the way through the text
      // field and back unchanged.
      c.SetNetworkName("NET\xE9" + std::to_string(row));  // a byte the locale may not show
      c.SetIpAddress("192.168.0." + std::to_string(row));
      // Row 4 checks that -1 makes the round trip as a number.
      c.SetPort(row == 4 ? -1 : 5000 + row);
      c.SetAutoFill(row % 4 == 0);
      c.SetAutoConnect(row % 5 == 0);
    }
    const auto before = doc.m_chassis;
    CChassisConnectionDlg dlg(doc);
    dlg.OkButton()->click();
    QVERIFY(doc.m_chassis == before);
    // OK marks the document as modified even when every record stayed the same.
    QVERIFY(doc.IsModified());
  }

  void cancelChangesNothing() {
    CVarnelDoc doc;
    const auto before = doc.m_chassis;
    CChassisConnectionDlg dlg(doc);
    // Active is clicked and a name typed, so there are real changes for Cancel to drop.
    dlg.ActiveBox(4)->click();
    dlg.NetworkIdEdit(4)->setText("changed");
    dlg.CancelButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(doc.m_chassis == before);
    // Unlike OK, Cancel must not mark the document as modified.
    QVERIFY(!doc.IsModified());
  }
};

QTEST_MAIN(ChassisConnectionDlgTest)
#include "chassis_connection_dlg_test.moc"
