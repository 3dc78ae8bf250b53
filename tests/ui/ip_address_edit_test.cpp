// SPDX-License-Identifier: GPL-3.0-or-later
// The IPv4 address field: reading dotted texts, writing the four fields back
// and typing into it.
#include <QClipboard>
#include <QtTest>
#include <memory>

#include "app/varnel_doc.h"
#include "test_support.h"
#include "ui/chassis_connection_dlg.h"
#include "ui/ip_address_edit.h"
#include "ui/target_address_dlg.h"

namespace {
// Plays a sequence of what a person does on the keyboard and with the mouse,
// each step sent to the widget that has the focus at that moment:
//   t:TEXT        types the characters one by one
//   k:KEY         Backspace, Tab, Left or Right
//   c:N:WHERE     clicks field N at its left, mid or right
//   p:TEXT        puts TEXT on the clipboard and presses the paste keys
void Play(CIpAddressEdit& edit, const QString& steps) {
  for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
    const QStringList parts = step.split(':');
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, qPrintable(step));
    if (parts[0] == "t") {
      for (const QChar c : parts[1]) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    } else if (parts[0] == "k") {
      const QMap<QString, Qt::Key> keys = {
          {"Backspace", Qt::Key_Backspace}, {"Tab", Qt::Key_Tab}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}};
      QVERIFY2(keys.contains(parts[1]), qPrintable(step));
      QTest::keyClick(focus, keys[parts[1]]);
    } else if (parts[0] == "c") {
      QLineEdit* field = edit.Field(parts[1].toInt());
      const QRect r = field->rect();
      const QPoint at = parts[2] == "left"    ? QPoint(r.left() + 1, r.center().y())
                        : parts[2] == "right" ? QPoint(r.right() - 1, r.center().y())
                                              : r.center();
      QTest::mouseClick(field, Qt::LeftButton, {}, at);
    } else if (parts[0] == "p") {
      QGuiApplication::clipboard()->setText(parts[1]);
      QTest::keySequence(focus, QKeySequence::Paste);
    } else {
      QFAIL(qPrintable("unknown step " + step));
    }
  }
}
}  // namespace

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

  // What a person types into the address field of a dialog, starting from
  // the focus the dialog opens with, must be the address it then holds.
  void everyAddressFieldGivesWhatIsTyped_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("address");
    // "Specify Target IP Address" on a new document: 1.1.1.1, focus on the address.
    QTest::newRow("target: typed in one go") << "target"
                                             << "t:127.0.0.1"
                                             << "127.0.0.1";
    QTest::newRow("target: two-digit first") << "target"
                                             << "t:10.1.2.3"
                                             << "10.1.2.3";
    QTest::newRow("target: full numbers") << "target"
                                          << "t:192.168.100.200"
                                          << "192.168.100.200";
    QTest::newRow("target: pasted") << "target"
                                    << "p:127.0.0.1"
                                    << "127.0.0.1";
    QTest::newRow("target: pasted after a click") << "target"
                                                  << "c:2:mid p:127.0.0.9"
                                                  << "127.0.0.9";
    QTest::newRow("target: last digit corrected") << "target"
                                                  << "t:127.0.0.2 k:Backspace t:1"
                                                  << "127.0.0.1";
    QTest::newRow("target: back into the third") << "target"
                                                 << "t:127.0.0. k:Backspace k:Backspace t:1.1"
                                                 << "127.0.1.1";
    QTest::newRow("target: click, erase, type") << "target"
                                                << "c:0:right k:Backspace t:27.0.0.1"
                                                << "27.0.0.1";
    QTest::newRow("target: Tab between parts") << "target"
                                               << "t:10 k:Tab t:1 k:Tab t:2 k:Tab t:3"
                                               << "10.1.2.3";
    QTest::newRow("target: Left back a part") << "target"
                                              << "t:10.1.2.3 k:Left k:Left k:Backspace t:9"
                                              << "10.1.9.3";
    QTest::newRow("target: Right into a part") << "target"
                                               << "t:10 k:Right k:Right t:5"
                                               << "10.15.1.1";
    // "Chassis Connection Attributes", row 1 active in IP mode at 0.0.0.0.
    QTest::newRow("chassis: click left of 0") << "chassis"
                                              << "c:0:left t:10.1.2.3"
                                              << "10.1.2.3";
    QTest::newRow("chassis: click right of 0") << "chassis"
                                               << "c:0:right t:10.1.2.3"
                                               << "10.1.2.3";
    QTest::newRow("chassis: click the last part") << "chassis"
                                                  << "c:3:mid t:9"
                                                  << "0.0.0.9";
    QTest::newRow("chassis: click the second part") << "chassis"
                                                    << "c:1:mid t:20.30"
                                                    << "0.20.30.0";
    QTest::newRow("chassis: pasted") << "chassis"
                                     << "c:1:mid p:127.0.0.1"
                                     << "127.0.0.1";
  }
  void everyAddressFieldGivesWhatIsTyped() {
    QFETCH(QString, dialog);
    QFETCH(QString, steps);
    QFETCH(QString, address);
    CVarnelDoc doc;
    std::unique_ptr<QDialog> shown;
    CIpAddressEdit* edit = nullptr;
    if (dialog == "target") {
      auto target = std::make_unique<CTargetAddressDlg>(doc.m_targetAddress, 5580);
      edit = target->IpAddressEdit();
      shown = std::move(target);
    } else {
      doc.m_chassis[1].SetActive(1);
      doc.m_chassis[1].SetConnectMode(CChassisConnection::kConnectModeIp);
      doc.m_chassis[1].SetIpAddress("0.0.0.0");
      auto chassis = std::make_unique<CChassisConnectionDlg>(doc);
      edit = chassis->IpAddressEdit(1);
      shown = std::move(chassis);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));
    Play(*edit, steps);
    QCOMPARE(QString::fromStdString(edit->AddressText()), address);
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
