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
constexpr int32_t kBistroGroup = 40;
constexpr int kButton = 100;

// Latin-1 names, shown as "Caf\uFFFD" alike; the group name is Latin-1 too.
struct Added {
  const char* name;
  int32_t group;
  int32_t opcode;
  const char* label;
};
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
  void initTestCase() { test_support::IsolateConfig(); }
  void init() {
    m_prompts = std::make_unique<CRecordingPrompts>();
    m_scope = std::make_unique<ScopedPrompts>(*m_prompts);
  }
  void cleanup() {
    m_scope.reset();
    m_prompts.reset();
  }

  void okWithoutAChangeKeepsTheFunction_data() { AddedRows(); }
  void okWithoutAChangeKeepsTheFunction() {
    QFETCH(int, added);
    auto doc = DocumentWithLatin1Names();
    const Added& a = kAdded[added];
    const int function = doc->m_functions.FindFunction(a.opcode, a.group);
    CPanelButton& button = *doc->CurrentPanel().FindButton(kButton);
    button.SetFunction(function);

    CButtonEditorDlg editor(*doc, button, kButton);
    QCOMPARE(editor.CurrentFunction(), function);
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
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(editor.CurrentFunction(), function);
    editor.OkButton()->click();
    QCOMPARE(button.GetFunction(), function);
  }

 private:
  static void AddedRows() {
    QTest::addColumn<int>("added");
    for (int i = 0; i < int(std::size(kAdded)); ++i) {
      QTest::newRow(kAdded[i].label) << i;
    }
  }

  std::unique_ptr<CRecordingPrompts> m_prompts;
  std::unique_ptr<ScopedPrompts> m_scope;
};

QTEST_MAIN(ButtonEditorDlgTest)
#include "button_editor_dlg_test.moc"
