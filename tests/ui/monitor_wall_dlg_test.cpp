// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor wall dialog on the monitor switcher section: enabling, the
// address rule, OK and Cancel, and the help line that follows the focus.
#include <QtTest>

#include "config/monitor_switcher_section.h"
#include "test_support.h"
#include "ui/dark_palette.h"
#include "ui/monitor_wall_dlg.h"

#include <QApplication>
#include <QStyle>

using Section = CMonitorSwitcherSection;

class MonitorWallDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void theHelpLineIsLegibleOnEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << DarkPalette();
  }
  void theHelpLineIsLegibleOnEveryPalette() {
    QFETCH(QPalette, palette);
    Section section;
    CMonitorWallDlg dlg(section);
    dlg.setPalette(palette);
    dlg.ActiveBox()->setFocus();
    const QLabel* help = dlg.HelpLine();
    const QColor textColour = help->palette().color(help->foregroundRole());
    const QColor background = dlg.palette().color(QPalette::Window);
    // Contrast of relative luminances as for readable text: at least 3:1.
    const auto luminance = [](const QColor& c) {
      const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double a = luminance(textColour), b = luminance(background);
    const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    QVERIFY2(contrast >= 3.0,
             qPrintable(QString("%1 on %2: %3").arg(textColour.name(), background.name()).arg(contrast)));
  }

  void aDefaultRecordOpensWithEverythingButActiveDisabled() {
    Section section;
    CMonitorWallDlg dlg(section);
    QCOMPARE(dlg.windowTitle(), QString("Monitor Wall Configuration"));
    QVERIFY(!dlg.ActiveBox()->isChecked());
    QVERIFY(dlg.ActiveBox()->isEnabled());
    // IP is the default mode and is already chosen while the radio buttons are still disabled.
    QVERIFY(dlg.IpRadio()->isChecked());
    QVERIFY(!dlg.NmsRadio()->isChecked());
    QCOMPARE(QString::fromStdString(dlg.IpAddressEdit()->AddressText()), QString("0.0.0.0"));
    QCOMPARE(dlg.PortEdit()->text(), QString("0"));
    // The element type is spelled out because the controls have different classes, and a plain
    // braced list would not deduce a common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.IpRadio(), dlg.NmsRadio(), dlg.NetworkIdEdit(),
                                                      dlg.IpAddressEdit(), dlg.PortEdit(), dlg.AutoConnectBox()})
      QVERIFY(!w->isEnabled());
    for (int c = 1; c <= 8; ++c) {
      QVERIFY(!dlg.ChannelBox(c)->isChecked());
      QVERIFY(!dlg.ChannelBox(c)->isEnabled());
      // Each route has an in, an out and a level edit, so the loop covers all the edits of a
      // channel.
      for (int g = 0; g < Section::kRouteCount; ++g) {
        QVERIFY(!dlg.InEdit(c, g)->isEnabled());
        QVERIFY(!dlg.OutEdit(c, g)->isEnabled());
        QVERIFY(!dlg.LevelEdit(c, g)->isEnabled());
      }
    }
  }

  void activeEnablesTheConnectionAndTheChannelBoxes() {
    Section section;
    Section::Channel channel;
    channel.active = 1;
    section.SetChannel(2, channel);  // channel 3
    CMonitorWallDlg dlg(section);
    // The section's controller is inactive at first, so this click switches it on.
    dlg.ActiveBox()->click();
    QVERIFY(dlg.IpRadio()->isEnabled());
    QVERIFY(dlg.NmsRadio()->isEnabled());
    QVERIFY(dlg.AutoConnectBox()->isEnabled());
    QVERIFY(dlg.IpAddressEdit()->isEnabled());
    QVERIFY(dlg.PortEdit()->isEnabled());
    // The default mode is IP, so the network name stays closed although the connection group has
    // just opened.
    QVERIFY(!dlg.NetworkIdEdit()->isEnabled());
    for (int c = 1; c <= 8; ++c) {
      QVERIFY(dlg.ChannelBox(c)->isEnabled());
      // Only channel 3 was stored as active, so only its edits open; for the other seven the
      // expected value is false. One in edit and one level edit stand for the rest here.
      QCOMPARE(dlg.InEdit(c, Section::kPstAudio)->isEnabled(), c == 3);
      QCOMPARE(dlg.LevelEdit(c, Section::kPgmVideo)->isEnabled(), c == 3);
    }

    // A channel box opens and closes its twelve edits.
    dlg.ChannelBox(5)->click();
    for (int g = 0; g < Section::kRouteCount; ++g) {
      QVERIFY(dlg.InEdit(5, g)->isEnabled());
      QVERIFY(dlg.OutEdit(5, g)->isEnabled());
      QVERIFY(dlg.LevelEdit(5, g)->isEnabled());
    }
    dlg.ChannelBox(5)->click();
    QVERIFY(!dlg.OutEdit(5, Section::kPgmAudio)->isEnabled());

    // NMS: the network name instead of address and port.
    dlg.NmsRadio()->click();
    QVERIFY(dlg.NetworkIdEdit()->isEnabled());
    QVERIFY(!dlg.IpAddressEdit()->isEnabled());
    QVERIFY(!dlg.PortEdit()->isEnabled());
    dlg.IpRadio()->click();
    QVERIFY(!dlg.NetworkIdEdit()->isEnabled());
    QVERIFY(dlg.PortEdit()->isEnabled());

    // Off again: all but Active closed, whatever the channel boxes say.
    dlg.ActiveBox()->click();
    QVERIFY(!dlg.ChannelBox(3)->isEnabled());
    QVERIFY(!dlg.InEdit(3, Section::kPgmVideo)->isEnabled());
    QVERIFY(!dlg.IpAddressEdit()->isEnabled());
    QVERIFY(!dlg.NetworkIdEdit()->isEnabled());
  }

  void fillsFromTheRecordAndWritesItBack() {
    Section section;
    // The arguments are the active flag, mode, network name, address, port and auto-connect flag.
    // Address and port are set although the mode is NMS, because the dialog has to show and keep
    // the unused pair as well.
    section.SetController(1, Section::kConnectModeNms, "WALL-CTRL", "127.0.0.5", 4000, 1);
    Section::Channel channel;
    channel.active = 1;
    // The three texts are in, out and level, in that order: 12, 34 and 2.
    channel.routes[Section::kPstVideo] = {"12", "34", "2"};
    section.SetChannel(7, channel);  // channel 8
    // The other channels as a file read leaves them: values derived from the texts.
    for (int i = 0; i < 7; ++i) {
      Section::Channel empty;
      // OK stores all eight channels. Reading each of the other seven and storing it again gives
      // it the values that OK will derive too; without this the final comparison could fail on
      // channels that nobody touched.
      section.GetChannel(i, empty);
      section.SetChannel(i, empty);
    }
    CMonitorWallDlg dlg(section);
    QVERIFY(dlg.ActiveBox()->isChecked());
    QVERIFY(dlg.NmsRadio()->isChecked());
    QVERIFY(dlg.NetworkIdEdit()->isEnabled());
    QCOMPARE(dlg.NetworkIdEdit()->text(), QString("WALL-CTRL"));
    QCOMPARE(QString::fromStdString(dlg.IpAddressEdit()->AddressText()), QString("127.0.0.5"));
    QCOMPARE(dlg.PortEdit()->text(), QString("4000"));
    QVERIFY(dlg.AutoConnectBox()->isChecked());
    QVERIFY(dlg.ChannelBox(8)->isChecked());
    QCOMPARE(dlg.InEdit(8, Section::kPstVideo)->text(), QString("12"));
    QCOMPARE(dlg.OutEdit(8, Section::kPstVideo)->text(), QString("34"));
    QCOMPARE(dlg.LevelEdit(8, Section::kPstVideo)->text(), QString("2"));

    // OK untouched gives the same record.
    const Section before = section;
    dlg.OkButton()->click();
    QVERIFY(section == before);
  }

  void okStoresWhatTheControlsHold() {
    Section section;
    CMonitorWallDlg dlg(section);
    dlg.ActiveBox()->click();
    dlg.NmsRadio()->click();
    dlg.NetworkIdEdit()->setText("ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters
    dlg.IpRadio()->click();                                     // the network name is now disabled and still stored
    dlg.PortEdit()->clear();
    dlg.IpAddressEdit()->SetAddressText("127.0.0.1");
    dlg.AutoConnectBox()->click();
    dlg.ChannelBox(1)->click();
    dlg.InEdit(1, Section::kPgmVideo)->setText("120");
    dlg.OutEdit(1, Section::kPgmVideo)->setText("7");
    dlg.LevelEdit(1, Section::kPgmVideo)->setText("16");
    dlg.OutEdit(1, Section::kPgmAudio)->setText("");
    // Channel 2 stays unchecked, its edits disabled: what they hold is still stored.
    dlg.InEdit(2, Section::kPstAudio)->setText("55");
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    int32_t mode = 0, port = -5;
    std::string name, address;
    section.GetController(mode, name, address, port);
    QCOMPARE(section.GetControllerActive(), 1);
    QCOMPARE(mode, Section::kConnectModeIp);
    QCOMPARE(QString::fromStdString(name), QString("ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(QString::fromStdString(address), QString("127.0.0.1"));
    QCOMPARE(port, 0);
    QCOMPARE(section.GetControllerAutoConnect(), 1);

    Section::Channel one, two;
    QVERIFY(section.GetChannel(0, one));
    QCOMPARE(one.active, 1);
    QCOMPARE(one.routes[Section::kPgmVideo].inValue, 120);
    QCOMPARE(one.routes[Section::kPgmVideo].outValue, 7);
    QCOMPARE(one.routes[Section::kPgmVideo].levValue, 16);
    QCOMPARE(one.routes[Section::kPgmAudio].outValue, -1);
    QVERIFY(section.GetChannel(1, two));
    QCOMPARE(two.active, 0);
    QCOMPARE(QString::fromStdString(two.routes[Section::kPstAudio].inText), QString("55"));
  }

  void cancelChangesNothing() {
    Section section;
    // Copied before the dialog exists, so a change made while opening it would be noticed as well.
    const Section before = section;
    CMonitorWallDlg dlg(section);
    dlg.ActiveBox()->click();
    dlg.PortEdit()->setText("99");
    dlg.CancelButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(section == before);
  }

  void theHelpLineExplainsTheFocusedControl() {
    Section section;
    section.SetController(1, Section::kConnectModeIp, "", "0.0.0.0", 0, 0);
    Section::Channel channel;
    channel.active = 1;
    section.SetChannel(0, channel);
    CMonitorWallDlg dlg(section);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));

    const struct {
      QWidget* control;
      const char* text;
    } cases[] = {
        {dlg.InEdit(1, Section::kPstVideo),
         "Enter a number from 0 to 2000 for the source.  Typical source numbers are less than 200."},
        {dlg.OutEdit(1, Section::kPgmVideo),
         "Enter a number from 0 to 2000 for the destination. Typical destination numbers are less than 200."},
        {dlg.LevelEdit(1, Section::kPgmAudio), "Enter a number from 1 to 16 for the level."},
        {dlg.CancelButton(), " "},
        {dlg.ActiveBox(), "Check this field to enable Monitor Wall configuration."},
        {dlg.IpRadio(), "Select this option to use an IP address  to specify the network address."},
        {dlg.IpAddressEdit()->Field(2), "Enter an IP Address."},
        {dlg.PortEdit(), "Enter a port number."},
        {dlg.AutoConnectBox(), "Check this box to automatically connect at startup."},
        {dlg.ChannelBox(4), "Check a channel box to enable the channel."},
        {dlg.OkButton(), " "},
    };
    for (const auto& c : cases) {
      c.control->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(dlg.HelpLine()->text(), QString(c.text));
    }
    // Drawn in the palette's link colour (blue on the standard palette).
    QCOMPARE(dlg.HelpLine()->palette().color(dlg.HelpLine()->foregroundRole()), dlg.palette().color(QPalette::Link));

    dlg.NmsRadio()->click();
    const struct {
      QWidget* control;
      const char* text;
    } nmsCases[] = {
        {dlg.NmsRadio(), "Select this option to use a network name to specify the network address."},
        {dlg.NetworkIdEdit(), "Enter the Network Name."},
    };
    for (const auto& c : nmsCases) {
      c.control->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(dlg.HelpLine()->text(), QString(c.text));
    }
  }
};

QTEST_MAIN(MonitorWallDlgTest)
#include "monitor_wall_dlg_test.moc"
