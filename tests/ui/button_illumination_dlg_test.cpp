// SPDX-License-Identifier: GPL-3.0-or-later
// The button illumination dialog on the DSP PWM section.
#include <QtTest>

#include "config/dsp_pwm_section.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/button_illumination_dlg.h"

// Checks CButtonIlluminationDlg against a local CDspPwmSection. The dialog shows the section's
// values as hex text and writes to the section on OK; several tests copy the section beforehand
// and compare it as a whole afterwards. A dialog row is not the same as an entry number:
// kRowEntries translates, for example row 5 to entry 7 and row 6 to entry 8. Where OK may ask
// about a value out of range, recorded prompts supply the answer and keep the question.
class ButtonIlluminationDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void showsTheDefaultsInHexBesideTheirDescriptions() {
    CDspPwmSection section;
    CButtonIlluminationDlg dlg(section);
    QCOMPARE(dlg.windowTitle(), QString("Button Illumination Characteristics"));
    // Defaults in row order, in lower case without a prefix; "63" is 0x63, or 99.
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

    const CDspPwmSection before = section;
    // OK without an edit must write back the same values and descriptions.
    dlg.OkButton()->click();
    QVERIFY(section == before);
  }

  void okReadsHexFromTheStartOfEachValue() {
    // Reading skips a leading blank and an optional 0x, then stops at the first character that is
    // no hex digit: "12zz" gives 0x12. "0xzz" still gives 0, from its leading zero. FFFFFFFF fills
    // all 32 bits, which is -1 as an int32_t.
    const struct {
      const char* typed;
      int32_t stored;
    } cases[] = {
        {"0x7FFF", 0x7FFF}, {"7fff", 0x7FFF}, {"12zz", 0x12}, {"0X1a", 0x1A},
        {" 10", 0x10},      {"0", 0},         {"0xzz", 0},    {"FFFFFFFF", -1},
    };
    for (const auto& c : cases) {
      // A value beyond the stated range is stored once the user confirms it.
      CRecordingPrompts prompts;
      // Only FFFFFFFF lies beyond 0x7FFF here; for the other cases the answer stays unused.
      prompts.questionAnswers = {IPrompts::Answer::Yes};
      ScopedPrompts scope(prompts);
      CDspPwmSection section;
      CButtonIlluminationDlg dlg(section);
      dlg.ValueEdit(2)->setText(c.typed);
      dlg.OkButton()->click();
      std::string comment;
      // No case expects -7, so a value that was never fetched cannot pass for a result.
      int32_t value = -7;
      section.GetPwm(2, comment, value);
      QVERIFY2(value == c.stored, c.typed);
      QCOMPARE(QString::fromStdString(comment), QString("Button Bright:\t\t\tRange = 0x0000 - 0x7FFF"));
    }
  }

  void aValueThatIsNoNumberKeepsTheEntry() {
    CDspPwmSection section;
    // Both the value and the text differ from the defaults, so keeping the entry can be told from
    // resetting it.
    section.SetPwm(8, 0x21, "green");
    CButtonIlluminationDlg dlg(section);
    dlg.ValueEdit(6)->setText("zz");
    // An emptied field counts as no number, so entry 0 keeps its default 0x4F.
    dlg.ValueEdit(0)->clear();
    // A valid row is stored even though other rows hold no number.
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

  void aValueOutsideItsRangeIsConfirmedFirst_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("question");  // empty: none asked
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("stored");
    // Both ends belong to the range: 7fff and 0 are stored without a question.
    QTest::newRow("top of the range") << 1 << "7fff"
                                      << "" << false << true;
    QTest::newRow("bottom of the range") << 6 << "0"
                                         << "" << false << true;
    // 0x8000 is one above the upper limit; the same input is answered Yes here and No in the next
    // row.
    QTest::newRow("above, kept after all")
        << 1 << "8000"
        << "The value 8000 for Button Dim lies outside its range 0x0000 - 0x7FFF. Store it anyway?" << true << true;
    QTest::newRow("above, corrected")
        << 1 << "8000"
        << "The value 8000 for Button Dim lies outside its range 0x0000 - 0x7FFF. Store it anyway?" << false << false;
    // The limit comes from the row's own description: 0x64 is fine for the wide rows but one above
    // 0x0063 here.
    QTest::newRow("small display above its lower range")
        << 5 << "64"
        << "The value 64 for Small Displays Red (New Style) lies outside its range 0x0000 - 0x0063. Store it anyway?"
        << false << false;
  }
  void aValueOutsideItsRangeIsConfirmedFirst() {
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    QFETCH(bool, stored);
    CRecordingPrompts prompts;
    // The rows that expect no question queue a No, so an unexpected question would also keep the
    // value from being stored.
    prompts.questionAnswers = {answer ? IPrompts::Answer::Yes : IPrompts::Answer::No};
    ScopedPrompts scope(prompts);
    CDspPwmSection section;
    const CDspPwmSection before = section;
    CButtonIlluminationDlg dlg(section);
    dlg.show();
    dlg.ValueEdit(row)->setText(typed);
    dlg.ValueEdit(0)->setText("50");  // another row's change waits for the answer too
    dlg.OkButton()->click();
    QCOMPARE(prompts.questions.size(), size_t(question.isEmpty() ? 0 : 1));
    if (!question.isEmpty()) QCOMPARE(QString::fromStdString(prompts.questions[0]), question);
    // Answering No must leave the dialog open instead of accepting it.
    QCOMPARE(dlg.result() == QDialog::Accepted, stored);
    std::string comment;
    int32_t value = 0;
    section.GetPwm(CButtonIlluminationDlg::kRowEntries[static_cast<size_t>(row)], comment, value);
    // The typed values differ from the rows' defaults, so equality shows whether the value was
    // really written.
    QCOMPARE(value == static_cast<int32_t>(typed.toUInt(nullptr, 16)), stored);
    if (!stored) {
      // Comparing the whole section also covers row 0: its valid 50 must not be stored while
      // another row is refused.
      QVERIFY(section == before);
      QVERIFY(dlg.isVisible());
    }
  }

  void theStatedRangeIsReadFromTheDescription_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("low");  // -1: no range
    QTest::addColumn<int>("high");
    QTest::newRow("wide") << "LEDs:\t\t\t\tRange = 0x0000 - 0x7FFF" << 0 << 0x7FFF;
    QTest::newRow("narrow") << "Small Displays Green (New Style):\tRange = 0x0000 - 0x0063" << 0 << 0x63;
    QTest::newRow("own text") << "green" << -1 << -1;
  }
  void theStatedRangeIsReadFromTheDescription() {
    QFETCH(QString, description);
    QFETCH(int, low);
    QFETCH(int, high);
    const auto range = CButtonIlluminationDlg::StatedRange(description.toStdString());
    // The data uses -1 for "no range", so a low of 0 or more means that one must be found.
    QCOMPARE(range.has_value(), low >= 0);
    if (range) {
      QCOMPARE(int(range->first), low);
      QCOMPARE(int(range->second), high);
    }
  }

  void cancelChangesNothing() {
    CDspPwmSection section;
    const CDspPwmSection before = section;
    CButtonIlluminationDlg dlg(section);
    // 1234 is a valid value within range, so only Cancel keeps it from being stored.
    dlg.ValueEdit(1)->setText("1234");
    dlg.CancelButton()->click();
    QVERIFY(section == before);
  }
};

QTEST_MAIN(ButtonIlluminationDlgTest)
#include "button_illumination_dlg_test.moc"
