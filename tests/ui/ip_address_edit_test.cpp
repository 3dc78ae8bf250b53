// The IPv4 address field: reading dotted texts, writing the four fields back
// and typing into it.
#include <QtTest>

#include "test_support.h"
#include "ui/ip_address_edit.h"

class IpAddressEditTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void showsDottedTextsModulo256() {
    struct Case {
      const char* text;
      std::optional<int32_t> missing;
      const char* shown[4];  // field texts
      const char* written;   // AddressText
    };
    const Case cases[] = {
        {"192.168.1.255", std::nullopt, {"192", "168", "1", "255"}, "192.168.1.255"},
        {"0.0.0.0", std::nullopt, {"0", "0", "0", "0"}, "0.0.0.0"},
        {"300.256.-1.7", std::nullopt, {"44", "0", "255", "7"}, "44.0.255.7"},
        {"10.5", std::nullopt, {"10", "5", "", ""}, "10.5.0.0"},
        {"", std::nullopt, {"", "", "", ""}, "0.0.0.0"},
        {"", 1, {"1", "1", "1", "1"}, "1.1.1.1"},
        {"10.x.3.4", 1, {"10", "1", "1", "1"}, "10.1.1.1"},
        {"host.example", std::nullopt, {"", "", "", ""}, "0.0.0.0"},
        {" 1. 2. 3. 4", std::nullopt, {"1", "2", "3", "4"}, "1.2.3.4"},
        {"1.2.3.4.5", std::nullopt, {"1", "2", "3", "4"}, "1.2.3.4"},
    };
    CIpAddressEdit edit;
    for (const Case& c : cases) {
      edit.SetAddressText(c.text, c.missing);
      for (int i = 0; i < CIpAddressEdit::kFieldCount; ++i) QCOMPARE(edit.Field(i)->text(), QString(c.shown[i]));
      QCOMPARE(QString::fromStdString(edit.AddressText()), QString(c.written));
    }
  }

  void typingFillsTheFieldsAndRefusesValuesAbove255() {
    CIpAddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.activateWindow();
    edit.setFocus();
    QTRY_VERIFY(edit.Field(0)->hasFocus());

    // Three digits move on by themselves; "." moves on after fewer.
    QTest::keyClicks(edit.Field(0), "192");
    QVERIFY(edit.Field(1)->hasFocus());
    QTest::keyClicks(edit.Field(1), "16.");
    QVERIFY(edit.Field(2)->hasFocus());
    QTest::keyClicks(edit.Field(2), "1.");
    QTest::keyClicks(edit.Field(3), "256");  // the 6 does not fit
    QCOMPARE(edit.Field(3)->text(), QString("25"));
    QCOMPARE(QString::fromStdString(edit.AddressText()), QString("192.16.1.25"));

    // Backspace in an emptied field goes back to the one before.
    edit.Field(3)->clear();
    QTest::keyClick(edit.Field(3), Qt::Key_Backspace);
    QVERIFY(edit.Field(2)->hasFocus());

    // Letters are not taken.
    QTest::keyClicks(edit.Field(2), "a");
    QCOMPARE(edit.Field(2)->text(), QString("1"));
  }

  void anAddressTypedInOneGoLandsInItsFields() {
    // A "." right after three digits closes that number; it does not skip
    // the next field as well.
    CIpAddressEdit edit;
    edit.SetAddressText("1.1.1.1");
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.activateWindow();
    edit.Field(0)->setFocus();
    edit.Field(0)->selectAll();
    QTRY_VERIFY(edit.Field(0)->hasFocus());
    for (const char c : std::string("127.0.0.1")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QCOMPARE(QString::fromStdString(edit.AddressText()), QString("127.0.0.1"));
  }
};

QTEST_MAIN(IpAddressEditTest)
#include "ip_address_edit_test.moc"
