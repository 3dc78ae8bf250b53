// The button illumination dialog on the DSP PWM section.
#include <QtTest>

#include "config/dsp_pwm_section.h"
#include "test_support.h"
#include "ui/button_illumination_dlg.h"

class ButtonIlluminationDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void showsTheDefaultsInHexBesideTheirDescriptions() {
    CDspPwmSection section;
    CButtonIlluminationDlg dlg(section);
    QCOMPARE(dlg.windowTitle(), QString("Button Illumination Characteristics"));
    // Values appear as lower-case hex without prefix or padding: 0x4F shows as 4f, and 12 as c.
    const char* shown[] = {"4f", "780", "7fff", "640", "7fff", "c", "63"};
    for (int row = 0; row < CButtonIlluminationDlg::kRowCount; ++row) {
      QCOMPARE(dlg.ValueEdit(row)->text(), QString(shown[row]));
      std::string comment;
      int32_t value = 0;
      QVERIFY(section.GetPwm(CButtonIlluminationDlg::kRowEntries[static_cast<size_t>(row)], comment, value));
      QCOMPARE(dlg.Description(row)->text(), QString::fromStdString(comment));
    }
    QCOMPARE(dlg.Description(0)->text(), QString("Button Back Light:\t\tRange = 0x0000 - 0x7FFF"));
    QCOMPARE(dlg.Description(6)->text(), QString("Small Displays Green (New Style):\tRange = 0x0000 - 0x0063"));

    // OK reads the texts back into the section, so equality shows that the trip from number to hex
    // text and back loses nothing.
    const CDspPwmSection before = section;
    dlg.OkButton()->click();
    QVERIFY(section == before);
  }

  void okReadsHexFromTheStartOfEachValue() {
    // Reading stops at the first character that is not a hex digit: 12zz gives 0x12, and 0xzz
    // keeps only its leading 0. A leading blank and either case of the prefix are accepted.
    // FFFFFFFF fills all 32 bits and is stored as -1.
    const struct {
      const char* typed;
      int32_t stored;
    } cases[] = {
        {"0x7FFF", 0x7FFF}, {"7fff", 0x7FFF}, {"12zz", 0x12},   {"0X1a", 0x1A},
        {" 10", 0x10},      {"0", 0},         {"0xzz", 0},      {"FFFFFFFF", -1},
    };
    for (const auto& c : cases) {
      CDspPwmSection section;
      CButtonIlluminationDlg dlg(section);
      dlg.ValueEdit(2)->setText(c.typed);
      dlg.OkButton()->click();
      std::string comment;
      // No case expects -7, so a lookup that leaves the variable alone cannot pass.
      int32_t value = -7;
      section.GetPwm(2, comment, value);
      QVERIFY2(value == c.stored, c.typed);
      QCOMPARE(QString::fromStdString(comment), QString("Button Bright:\t\t\tRange = 0x0000 - 0x7FFF"));
    }
  }

  void aValueThatIsNoNumberKeepsTheEntry() {
    CDspPwmSection section;
    // Row 6 shows entry 8, so rows and entries are not numbered alike. 0x21 differs from the
    // default 0x63, which tells a kept entry from one reset to its default.
    section.SetPwm(8, 0x21, "green");
    CButtonIlluminationDlg dlg(section);
    // Neither zz nor an empty text starts with a hex digit, so both entries keep their numbers,
    // whereas 0xzz in the test above stores 0. The valid edit in row 5 must still be stored beside
    // them.
    dlg.ValueEdit(6)->setText("zz");
    dlg.ValueEdit(0)->clear();
    dlg.ValueEdit(5)->setText("1f");  // entry 7
    dlg.OkButton()->click();
    std::string comment;
    int32_t value = 0;
    section.GetPwm(8, comment, value);
    QCOMPARE(value, 0x21);
    QCOMPARE(QString::fromStdString(comment), QString("green"));
    section.GetPwm(0, comment, value);
    QCOMPARE(value, 0x4F);
    section.GetPwm(7, comment, value);
    QCOMPARE(value, 0x1F);
  }

  void cancelChangesNothing() {
    CDspPwmSection section;
    const CDspPwmSection before = section;
    CButtonIlluminationDlg dlg(section);
    dlg.ValueEdit(1)->setText("1234");
    dlg.CancelButton()->click();
    QVERIFY(section == before);
  }
};

QTEST_MAIN(ButtonIlluminationDlgTest)
#include "button_illumination_dlg_test.moc"
