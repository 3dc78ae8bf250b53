// SPDX-License-Identifier: GPL-3.0-or-later
// The target IP address dialog: what it offers and what it hands back. It
// only reads and writes values; nothing here connects anywhere.
#include <QtTest>

#include "app/varnel_doc.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/target_address_dlg.h"

// Treats the dialog as a function that takes an address text and a port and gives back a pair of
// the same kind. The constructor fills the fields, the tests change them, and AddressText() and
// Port() are read after a click. Both keep the constructor's values until OK succeeds, so a
// cancelled dialog and a refused OK answer alike.
class TargetAddressDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void aNewDocumentIsOffered1111AndPort5580() {
    CVarnelDoc doc;
    CTargetAddressDlg dlg(doc.m_targetAddress, CTargetAddressDlg::PortToOffer(doc.m_targetPort));
    QCOMPARE(dlg.windowTitle(), QString("Target IP Address"));
    QCOMPARE(QString::fromStdString(dlg.IpAddressEdit()->AddressText()), QString("1.1.1.1"));
    QCOMPARE(dlg.PortEdit()->text(), QString("5580"));
    // A stored port of 0 is replaced by 5580, while a port such as 6000 passes through.
    QCOMPARE(CTargetAddressDlg::PortToOffer(0), 5580);
    QCOMPARE(CTargetAddressDlg::PortToOffer(6000), 6000);
  }

  void opensOnTheNumbersOfTheAddressText() {
    // Parts that are missing or no number are shown as 1, so "10.5" becomes 10.5.1.1. A part above
    // 255 keeps its low byte: 300 - 256 = 44.
    const struct {
      const char* text;
      const char* shown;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"10.5", "10.5.1.1"},
        {"300.2.3.4", "44.2.3.4"},
        {"name", "1.1.1.1"},
    };
    for (const auto& c : cases) {
      CTargetAddressDlg dlg(c.text, 5580);
      QCOMPARE(QString::fromStdString(dlg.IpAddressEdit()->AddressText()), QString(c.shown));
    }
  }

  void okHandsBackTheAddressAndAnyIntegerPort() {
    CTargetAddressDlg dlg("", 5580);
    dlg.IpAddressEdit()->SetAddressText("127.0.0.1");
    dlg.IpAddressEdit()->Field(3)->clear();  // an empty part counts as 0
    // 70000 lies above 65535, the largest TCP port, and is still handed back: the test asks for an
    // integer, not for a usable port.
    dlg.PortEdit()->setText("70000");
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(dlg.AddressText()), QString("127.0.0.0"));
    QCOMPARE(dlg.Port(), 70000);

    CTargetAddressDlg negative("127.0.0.1", 1);
    negative.PortEdit()->setText(" -3 ");
    negative.OkButton()->click();
    QCOMPARE(negative.Port(), -3);
  }

  void aPortThatIsNoIntegerKeepsTheDialogOpen() {
    CRecordingPrompts prompts;
    ScopedPrompts scoped(prompts);
    // The texts fail in different ways: nothing at all, letters after the digits, a value beyond a
    // 32-bit int (its maximum is 2147483647) and two numbers.
    for (const char* port : {"", "12ab", "99999999999", "1 2"}) {
      prompts.messages.clear();
      CTargetAddressDlg dlg("127.0.0.1", 5580);
      dlg.show();
      dlg.PortEdit()->setText(port);
      dlg.OkButton()->click();
      // click() runs its handlers before it returns, so an accepted dialog would already be hidden
      // here.
      QVERIFY2(dlg.isVisible(), port);
      QCOMPARE(prompts.messages, std::vector<std::string>{"Please enter an integer."});
      QCOMPARE(dlg.Port(), 5580);
      QCOMPARE(QString::fromStdString(dlg.AddressText()), QString("127.0.0.1"));
    }
  }

  void cancelKeepsTheGivenValues() {
    CTargetAddressDlg dlg("127.0.0.2", 81);
    dlg.IpAddressEdit()->SetAddressText("127.0.0.3");
    dlg.PortEdit()->setText("82");
    dlg.CancelButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(QString::fromStdString(dlg.AddressText()), QString("127.0.0.2"));
    QCOMPARE(dlg.Port(), 81);
  }
};

QTEST_MAIN(TargetAddressDlgTest)
#include "target_address_dlg_test.moc"
