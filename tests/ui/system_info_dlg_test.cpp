// SPDX-License-Identifier: GPL-3.0-or-later
// The system information dialog on the flash version section.
#include <QtTest>

#include "config/flash_version_section.h"
#include "test_support.h"
#include "ui/system_info_dlg.h"

// Drives the dialog without ever showing it: the tests set the edits through the accessors, click
// a button and read the result back from the section handed to the constructor. OK writes the five
// texts into that section as they stand, while Cancel leaves it equal to a newly built one.
class SystemInfoDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void aNewDocumentShowsTheDefaultsAndTodayForAnEmptyDate() {
    CFlashVersionSection section;
    CSystemInfoDlg dlg(section);
    QCOMPARE(dlg.windowTitle(), QString("System Information"));
    QCOMPARE(dlg.CustomerNameEdit()->text(), QString("<not specified>"));
    QCOMPARE(dlg.SystemNameEdit()->text(), QString("<none selected>"));
    QCOMPARE(dlg.FileDateEdit()->text(), QString("<today>"));
    QCOMPARE(dlg.FileFormatEdit()->text(), QString("00.01"));
    QCOMPARE(dlg.FileRevisionEdit()->text(), QString("01"));

    // OK without an edit stores the placeholders themselves: "<today>" stays that text, and no
    // calendar date is put in its place.
    dlg.OkButton()->click();
    QCOMPARE(QString::fromStdString(section.GetFileDate()), QString("<today>"));
    QCOMPARE(QString::fromStdString(section.GetSystemName()), QString("<none selected>"));
  }

  void okStoresTheFiveFieldsAsTyped() {
    CFlashVersionSection section;
    section.SetFileDate("2024-03-01");
    CSystemInfoDlg dlg(section);
    QCOMPARE(dlg.FileDateEdit()->text(), QString("2024-03-01"));
    dlg.CustomerNameEdit()->setText("Channel 9");
    dlg.SystemNameEdit()->setText("MCR-A Panel");
    // An emptied date has to come back empty, not as "<today>", and the blanks around " 00.02 "
    // have to survive, so nothing is trimmed or filled in on the way.
    dlg.FileDateEdit()->setText("");
    dlg.FileFormatEdit()->setText(" 00.02 ");
    dlg.FileRevisionEdit()->setText("07");
    dlg.OkButton()->click();
    QCOMPARE(QString::fromStdString(section.GetCustomerName()), QString("Channel 9"));
    QCOMPARE(QString::fromStdString(section.GetSystemName()), QString("MCR-A Panel"));
    QCOMPARE(QString::fromStdString(section.GetFileDate()), QString());
    QCOMPARE(QString::fromStdString(section.GetFileFormat()), QString(" 00.02 "));
    QCOMPARE(QString::fromStdString(section.GetFileRevision()), QString("07"));
  }

  void cancelChangesNothing() {
    CFlashVersionSection section;
    CSystemInfoDlg dlg(section);
    dlg.SystemNameEdit()->setText("other");
    dlg.CancelButton()->click();
    // A fresh section can serve as the reference because nothing was set before the dialog opened.
    QVERIFY(section == CFlashVersionSection());
  }
};

QTEST_MAIN(SystemInfoDlgTest)
#include "system_info_dlg_test.moc"
