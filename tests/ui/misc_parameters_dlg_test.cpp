// SPDX-License-Identifier: GPL-3.0-or-later
// The miscellaneous parameters dialog on the miscellaneous section.
#include <QtTest>

#include "config/misc_section.h"
#include "test_support.h"
#include "ui/misc_parameters_dlg.h"

namespace {
// Gives the section as the text it writes to a configuration file. The tests use it to check the
// stored form, which can differ from what the getters return: an empty password is written as
// "@0".
QString Written(const CMiscSection& section) {
  std::string out;
  section.Write(out);
  return QString::fromStdString(out);
}
}  // namespace

// The dialog edits the section passed to its constructor. It is never shown or executed here: the
// tests fill the controls directly and click OK or Cancel.
class MiscParametersDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void aNewDocumentShowsEmptyFieldsAndOkKeepsThem() {
    CMiscSection section;
    CMiscParametersDlg dlg(section);
    QCOMPARE(dlg.windowTitle(), QString("Miscellaneous Parameters"));
    QCOMPARE(dlg.PasswordEdit()->text(), QString());
    QCOMPARE(dlg.PasswordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(dlg.SyslogServerEdit()->text(), QString());
    QVERIFY(dlg.AudioPotLinkedChoice()->isEditable());
    QStringList entries;
    for (int i = 0; i < dlg.AudioPotLinkedChoice()->count(); ++i) entries << dlg.AudioPotLinkedChoice()->itemText(i);
    QCOMPARE(entries, QStringList({"", "Both", "Ratio", "Vari-Level"}));
    // The blank entry at index 0 stands for no choice, so a new section selects it and the named
    // entries start at 1.
    QCOMPARE(dlg.AudioPotLinkedChoice()->currentIndex(), 0);

    dlg.OkButton()->click();
    // OK must not turn blank fields into stored values: the section still equals a default one,
    // and the "0" appears only in the written text.
    QVERIFY(section == CMiscSection());
    QVERIFY(Written(section).contains("PASSWORD_MAINT:   @0"));
  }

  void fillsFromTheSection() {
    CMiscSection section;
    section.SetPassword("s3cret");
    section.SetSyslogServerId("LOGHOST");
    section.SetAudioPotLinked("Both");
    CMiscParametersDlg dlg(section);
    QCOMPARE(dlg.PasswordEdit()->text(), QString("s3cret"));
    QCOMPARE(dlg.SyslogServerEdit()->text(), QString("LOGHOST"));
    QCOMPARE(dlg.AudioPotLinkedChoice()->currentText(), QString("Both"));
    QCOMPARE(dlg.AudioPotLinkedChoice()->currentIndex(), 1);
  }

  void okStoresTheFields() {
    const struct {
      const char* password;
      const char* linking;  // the combination box's text
      const char* fileLine;
      const char* passwordLine;
    } cases[] = {
        {"1234", "Vari-Level", "AUDIO_POT_LINKED: @VARI", "PASSWORD_MAINT:   @1234"},
        {"", "Ratio", "AUDIO_POT_LINKED: @RATIO", "PASSWORD_MAINT:   @0"},
        {"x", "vari-level", "AUDIO_POT_LINKED: @\r\n", "PASSWORD_MAINT:   @x"},  // not exactly an entry
        {"0", "", "AUDIO_POT_LINKED: @\r\n", "PASSWORD_MAINT:   @0"},
    };
    for (const auto& c : cases) {
      CMiscSection section;
      // Both fields start with values that no case expects, so a field that OK failed to store
      // would show up, above all in the rows with empty text.
      section.SetPassword("old");
      section.SetAudioPotLinked("Both");
      CMiscParametersDlg dlg(section);
      dlg.PasswordEdit()->setText(c.password);
      dlg.SyslogServerEdit()->setText("syslog-1");
      // findText matches whole entries and respects case by default. "Ratio" gives index 2 and ""
      // gives 0, but "vari-level" gives -1 and is typed into the box as free text, which is then
      // written as an empty value.
      const int entry = dlg.AudioPotLinkedChoice()->findText(c.linking);
      if (entry >= 0) {
        dlg.AudioPotLinkedChoice()->setCurrentIndex(entry);
      } else {
        dlg.AudioPotLinkedChoice()->setEditText(c.linking);
      }
      dlg.OkButton()->click();
      const QString written = Written(section);
      // The rows with an empty value include the line end in the expected text. "AUDIO_POT_LINKED:
      // @" alone would also be found in a line ending in "@VARI".
      QVERIFY2(written.contains(c.fileLine), qPrintable(written));
      QVERIFY2(written.contains(c.passwordLine), qPrintable(written));
      QCOMPARE(QString::fromStdString(section.GetSyslogServerId()), QString("syslog-1"));
    }
  }

  void cancelChangesNothing() {
    CMiscSection section;
    CMiscParametersDlg dlg(section);
    dlg.PasswordEdit()->setText("typed");
    // Index 3 is "Vari-Level". Both edits must stay in the controls, since only OK copies them
    // into the section.
    dlg.AudioPotLinkedChoice()->setCurrentIndex(3);
    dlg.CancelButton()->click();
    QVERIFY(section == CMiscSection());
  }
};

QTEST_MAIN(MiscParametersDlgTest)
#include "misc_parameters_dlg_test.moc"
