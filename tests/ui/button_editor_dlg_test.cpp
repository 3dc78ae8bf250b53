// SPDX-License-Identifier: GPL-3.0-or-later
// The button editor on names whose bytes are not UTF-8: two such names look
// alike on screen, yet each is found, kept and stored by its own bytes.
#include <QAbstractItemView>
#include <QCompleter>
#include <QtTest>

#include "app/varnel_doc.h"
#include "new_document.h"
#include "panel/panel_button.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/button_editor_dlg.h"

namespace {
// Checks that CButtonEditorDlg tells functions apart by identity and not by the text on screen.
// The document gets an extra group and four functions whose names hold Latin-1 bytes; tests find a
// function's index by opcode and group, open the editor on one button, work its fields and read
// the index back from the button after OK. The typing tests use the ordinary names that
// NewDocument brings and check how the two choices complete what is typed.
constexpr int32_t kBistroGroup = 40;
constexpr int kButton = 100;

// Latin-1 names, shown as "Caf\uFFFD" alike; the group name is Latin-1 too.
struct Added {
  const char* name;
  int32_t group;
  int32_t opcode;
  const char* label;
};
// The bytes E9 and E8 are each invalid UTF-8 at the end of a name, so the two names look the same.
// The pair appears in group 6 and again in group 40, so even the exact name does not identify a
// row; opcode with group does, and so does the label.
const Added kAdded[] = {
    {"Caf\xE9", 6, 90, "CAFE9"},
    {"Caf\xE8", 6, 91, "CAFE8"},
    {"Caf\xE9", kBistroGroup, 1, "BISTRO9"},
    {"Caf\xE8", kBistroGroup, 2, "BISTRO8"},
};

std::unique_ptr<CVarnelDoc> DocumentWithLatin1Names() {
  auto doc = test_support::NewDocument();
  doc->m_functionGroups.AddGroup(kBistroGroup, "Bistr\xF3");
  for (const Added& a : kAdded) doc->m_functions.AddFunction(a.name, a.opcode, a.group, a.label, 0, 0xFFFFFF);
  return doc;
}
}  // namespace

class ButtonEditorDlgTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first test, so documents are built with the isolated configuration in
  // place.
  void initTestCase() { test_support::IsolateConfig(); }
  void init() {
    m_prompts = std::make_unique<CRecordingPrompts>();
    m_scope = std::make_unique<ScopedPrompts>(*m_prompts);
  }
  void cleanup() {
    // The scope was built on the prompts object, so it is released first, in reverse of init.
    m_scope.reset();
    m_prompts.reset();
  }

  void okWithoutAChangeKeepsTheFunction_data() { AddedRows(); }
  void okWithoutAChangeKeepsTheFunction() {
    QFETCH(int, added);
    auto doc = DocumentWithLatin1Names();
    const Added& a = kAdded[added];
    // The lookup uses opcode and group because a name occurs twice in the table.
    const int function = doc->m_functions.FindFunction(a.opcode, a.group);
    CPanelButton& button = *doc->CurrentPanel().FindButton(kButton);
    button.SetFunction(function);

    CButtonEditorDlg editor(*doc, button, kButton);
    QCOMPARE(editor.CurrentFunction(), function);
    // OK writes the selection back; had it been resolved from the shown text, the look-alike
    // function could have been stored instead.
    editor.OkButton()->click();
    QCOMPARE(button.GetFunction(), function);
  }

  void theSearchFieldPicksTheNameByItsBytes_data() { AddedRows(); }
  void theSearchFieldPicksTheNameByItsBytes() {
    QFETCH(int, added);
    auto doc = DocumentWithLatin1Names();
    const Added& a = kAdded[added];
    const int function = doc->m_functions.FindFunction(a.opcode, a.group);
    CPanelButton& button = *doc->CurrentPanel().FindButton(kButton);

    CButtonEditorDlg editor(*doc, button, kButton);
    editor.show();
    QTest::keyClicks(editor.FilterField(), a.label);  // each label is one match
    QCompleter* completer = editor.FilterField()->completer();
    QCOMPARE(completer->completionCount(), 1);
    // completionModel() holds only the filtered entries, so its row 0 is the single match; Return
    // then accepts it as a user would.
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(editor.CurrentFunction(), function);
    editor.OkButton()->click();
    QCOMPARE(button.GetFunction(), function);
  }

  // Both choices take typing: it selects the first entry beginning with the
  // text, letter case ignored; text that begins no entry selects nothing new
  // (a function choice refilled for a group starts without a selection).
  void typingInAChoicePicksTheMatchingEntry_data() {
    QTest::addColumn<QString>("groupTyped");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("functionTyped");
    QTest::addColumn<QString>("function");
    QTest::newRow("prefixes") << "transition c"
                              << "Transition Control"
                              << "transition t"
                              << "Transition Take";
    QTest::newRow("letter case") << "PVW R"
                                 << "PVW Router"
                                 << "PREVIEW 0"
                                 << "Preview 01";
    // "trans" and "transition" each begin several entries; the first in the list's order wins, so
    // Transition Backup is picked before Transition Take.
    QTest::newRow("first match") << "trans"
                                 << "Transition Control"
                                 << "transition"
                                 << "Transition Backup";
    // "zz" begins no entry, and the group change has just refilled the functions, so no function
    // is selected or stored.
    QTest::newRow("no match keeps") << "transition c"
                                    << "Transition Control"
                                    << "zz"
                                    << "";
  }
  void typingInAChoicePicksTheMatchingEntry() {
    QFETCH(QString, groupTyped);
    QFETCH(QString, group);
    QFETCH(QString, functionTyped);
    QFETCH(QString, function);
    auto doc = DocumentWithLatin1Names();
    CPanelButton& button = *doc->CurrentPanel().FindButton(kButton);
    // Starting without a function means that whatever is selected later comes from the typing.
    button.SetFunction(-1);
    CButtonEditorDlg editor(*doc, button, kButton);
    editor.show();
    QVERIFY(editor.GroupChoice()->isEditable());
    QVERIFY(editor.FunctionChoice()->isEditable());
    // The text is sent key by key, so completion runs after each letter as it does for a user.
    QTest::keyClicks(editor.GroupChoice()->lineEdit(), groupTyped);
    QCOMPARE(editor.GroupChoice()->itemText(editor.GroupChoice()->currentIndex()), group);
    QCOMPARE(editor.GroupChoice()->currentText(), group);  // completed in the field
    QTest::keyClicks(editor.FunctionChoice()->lineEdit(), functionTyped);
    // With nothing selected the index is -1 and itemText gives an empty string, which is what the
    // "no match" row expects.
    QCOMPARE(editor.FunctionChoice()->itemText(editor.FunctionChoice()->currentIndex()), function);
    editor.OkButton()->click();
    const int stored = button.GetFunction();
    // A negative index means no function and has no name to look up, so it is compared as empty
    // text.
    QCOMPARE(QString::fromStdString(stored < 0 ? "" : doc->m_functions.GetName(stored)), function);
  }

  void erasingInAChoiceDoesNotCompleteAgain() {
    auto doc = DocumentWithLatin1Names();
    CPanelButton& button = *doc->CurrentPanel().FindButton(kButton);
    CButtonEditorDlg editor(*doc, button, kButton);
    editor.show();
    QLineEdit* edit = editor.GroupChoice()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "pvw");
    QCOMPARE(edit->text(), QString("PVW Audio Preview"));
    // The completed tail is selected, so the first Backspace removes only that and leaves "PVW";
    // the second leaves "PV". Completing again after an erase would put the tail back and make
    // erasing impossible.
    QTest::keyClick(edit, Qt::Key_Backspace);  // the completed part
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString("PV"));
    // Typing on from "PV" gives "PVw r", which matches PVW Router with letter case ignored.
    QTest::keyClicks(edit, "w r");
    QCOMPARE(editor.GroupChoice()->currentText(), QString("PVW Router"));
  }

 private:
  // Shared by the two tests over kAdded. Rows carry an index into the table and are named by
  // label, as the names themselves would look alike in the output.
  static void AddedRows() {
    QTest::addColumn<int>("added");
    for (int i = 0; i < int(std::size(kAdded)); ++i) {
      QTest::newRow(kAdded[i].label) << i;
    }
  }

  // Declared before m_scope, so that it is also destroyed after it.
  std::unique_ptr<CRecordingPrompts> m_prompts;
  std::unique_ptr<ScopedPrompts> m_scope;
};

QTEST_MAIN(ButtonEditorDlgTest)
#include "button_editor_dlg_test.moc"
