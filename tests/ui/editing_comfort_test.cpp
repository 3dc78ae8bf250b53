// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo, copy and paste of button functions, the editor's filter and
// the button tooltips.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QTimer>
#include <QtTest>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "new_document.h"
#include "panel/panel_button.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/button_editor_dlg.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"
#include "ui/varnel_view.h"

// Drives the button editing commands on a running application and reads the results from the
// document, the Edit menu and the window title. Each test gets its own GuiTestApp from init(), so
// history, clipboard function and modified flag do not carry over through the application object.
// Tests reach a button through At(), which lays out the view and looks the button up by position,
// as a click would. The editor is tested both through the view, as a modal dialog, and as an
// object built directly on a button.
class EditingComfortTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    // m_app points into the fixture, so it is cleared before the fixture goes.
    m_app = nullptr;
    m_fixture.reset();
  }

  void assignUndoRedoAcrossASave() {
    CVarnelDoc& doc = m_app->Document();
    CMainFrame* frame = m_app->MainFrame();
    CVarnelView* view = frame->View();
    const CVarnelView::ButtonAt at = At(100);
    const int original = at.button->GetFunction();
    // The operation code comes first and the group second: code 3 in group 6 is "Transition Take".
    const int take = doc.m_functions.FindFunction(3, 6);

    // Assign through the editor, as a click does.
    QTimer::singleShot(0, [] {
      // This runs inside the editor's own event loop, which EditButton() starts below. It has to
      // be queued before that call, because nothing after the call runs until the dialog is
      // closed.
      auto* editor = qobject_cast<CButtonEditorDlg*>(QApplication::activeModalWidget());
      QVERIFY(editor);
      editor->GroupChoice()->setCurrentIndex(editor->GroupChoice()->findText("Transition Control"));
      editor->FunctionChoice()->setCurrentIndex(editor->FunctionChoice()->findText("Transition Take"));
      editor->OkButton()->click();
    });
    view->EditButton(at);
    QCOMPARE(at.button->GetFunction(), take);
    // The menu text uses the function's label, TAKE, while the editor's list uses its name,
    // "Transition Take".
    QCOMPARE(frame->Action(CMainFrame::ID_EDIT_UNDO)->text(), QString("Undo Assign TAKE to button 100"));
    QVERIFY(doc.IsModified());
    QCOMPARE(ShownTitle(frame), QString("Untitled* - Varnel"));

    // Save: the history stays, the document is clean.
    const std::string path = test_support::MakeTempDir() + "/saved.varn";
    // An untitled document has no path yet, so saving asks the file chooser, and this is its
    // answer.
    m_fixture->Prompts().chooserAnswers = {path};
    QVERIFY(frame->SaveDocument());
    QVERIFY(!doc.IsModified());
    QVERIFY(frame->Action(CMainFrame::ID_EDIT_UNDO)->isEnabled());

    frame->Action(CMainFrame::ID_EDIT_UNDO)->trigger();
    QCOMPARE(At(100).button->GetFunction(), original);
    // Undo now leads away from what is on disk, so the document counts as modified although it was
    // just saved.
    QVERIFY(doc.IsModified());
    QCOMPARE(ShownTitle(frame), QString("saved.varn* - Varnel"));

    frame->Action(CMainFrame::ID_EDIT_REDO)->trigger();
    QCOMPARE(At(100).button->GetFunction(), take);
    QVERIFY2(!doc.IsModified(), "redo back to the saved state clears the modified flag");
    QCOMPARE(ShownTitle(frame), QString("saved.varn - Varnel"));
  }

  void pasteOntoAnotherButtonAndUndo() {
    CVarnelView* view = m_app->MainFrame()->View();
    const int source = At(157).button->GetFunction();
    const int before = At(100).button->GetFunction();
    // If both buttons had the same function, the paste would change nothing and the checks below
    // would prove nothing.
    QVERIFY(source != before);
    view->CopyFunction(At(157));
    view->PasteFunction(At(100));
    QCOMPARE(At(100).button->GetFunction(), source);
    QCOMPARE(m_app->MainFrame()->Action(CMainFrame::ID_EDIT_UNDO)->text(),
             QString("Undo Assign ") + QString::fromStdString(m_app->Document().m_functions.GetLabel(source)) +
                 " to button 100");
    m_app->MainFrame()->Action(CMainFrame::ID_EDIT_UNDO)->trigger();
    QCOMPARE(At(100).button->GetFunction(), before);
    // Undoing the only change brings back the state the document started in, so the modified flag
    // clears without a save.
    QVERIFY(!m_app->Document().IsModified());

    view->ClearFunction(At(100));
    // -1 stands for a button without a function.
    QCOMPARE(At(100).button->GetFunction(), -1);
    QCOMPARE(m_app->MainFrame()->Action(CMainFrame::ID_EDIT_UNDO)->text(), QString("Undo Clear button 100"));
  }

  // Copy keeps the function's identity: after opening a document with
  // another function table, Paste applies the same function or none.
  void pasteFindsTheCopiedFunctionInTheOpenedDocument_data() {
    QTest::addColumn<QString>("otherTable");
    QTest::addColumn<bool>("found");
    QTest::newRow("at another index") << "spare first" << true;
    QTest::newRow("missing") << "without it" << false;
    QTest::newRow("same codes, other name") << "renamed" << false;
  }
  void pasteFindsTheCopiedFunctionInTheOpenedDocument() {
    QFETCH(QString, otherTable);
    QFETCH(bool, found);
    CVarnelView* view = m_app->MainFrame()->View();
    const int copied = At(157).button->GetFunction();
    // A copy, not a reference: after OpenDocument() the document holds the other table, and the
    // comparisons below still need the first one.
    const CFunctionList original = m_app->Document().m_functions;
    const std::string name = original.GetName(copied);
    view->CopyFunction(At(157));

    // The other document: the same table but for the change the row names.
    auto other = test_support::NewDocument();
    CFunctionList& table = other->m_functions;
    table.Reset(false);
    // One entry in front moves the others up by one, so a copied function at index n is now at n +
    // 1. A paste that kept only the index would assign its neighbour.
    if (otherTable == "spare first") table.AddFunction("Spare", 99, 1, "SPARE", 0, 0xFFFFFF);
    for (int i = 0; i < original.GetCount(); ++i) {
      std::string n = original.GetName(i);
      if (i == copied && otherTable == "without it") continue;
      // Group and operation code stay the same and only the name differs. The row expects no
      // match, so the name is part of a function's identity.
      if (i == copied && otherTable == "renamed") n += " 2";
      table.AddFunction(n, original.GetOpcode(i), original.GetGroupNumber(i), original.GetLabel(i),
                        original.GetTextColour(i), original.GetButtonColour(i));
    }
    const QString path = QString::fromStdString(test_support::MakeTempDir() + "/other.varn");
    std::string error;
    QVERIFY(SaveDocumentFile(*other, path.toStdString(), error));
    QVERIFY(m_app->MainFrame()->OpenDocument(path));
    // The opened document's target check has its say first.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Prompts().messages.size(), size_t(1), 5000);
    // Cleared so that the counts below cover only what PasteFunction() says.
    m_fixture->Prompts().messages.clear();

    const CFunctionList& now = m_app->Document().m_functions;
    // Taken before the paste, so that a refused paste can be shown to leave every saved byte as it
    // was.
    const std::string before = m_app->Document().SaveToBytes();
    view->PasteFunction(At(100));
    const int pasted = At(100).button->GetFunction();
    if (found) {
      QVERIFY(m_fixture->Prompts().messages.empty());
      QCOMPARE(QString::fromStdString(now.GetName(pasted)), QString::fromStdString(name));
      QCOMPARE(now.GetGroupNumber(pasted), original.GetGroupNumber(copied));
      QCOMPARE(now.GetOpcode(pasted), original.GetOpcode(copied));
      QVERIFY(m_app->Document().IsModified());
    } else {
      QCOMPARE(m_fixture->Prompts().messages.size(), size_t(1));
      // The user is told which function is missing by the name it had when it was copied.
      QVERIFY(QString::fromStdString(m_fixture->Prompts().messages[0]).contains(QString::fromStdString(name)));
      QVERIFY(m_app->Document().SaveToBytes() == before);
      QVERIFY(!m_app->Document().IsModified());
      // A refused paste must not leave a step in the history either.
      QVERIFY(!m_app->MainFrame()->Action(CMainFrame::ID_EDIT_UNDO)->isEnabled());
    }
  }

  void theFilterFindsTransitionTakeByTypingTake() {
    CVarnelDoc& doc = m_app->Document();
    // The editor works on this button of the document itself, so after OK the result can be read
    // through the same pointer.
    CPanelButton* button = doc.CurrentPanel().FindButton(100);
    CButtonEditorDlg editor(doc, *button, 100);
    editor.show();
    QTest::keyClicks(editor.FilterField(), "take");
    QCompleter* completer = editor.FilterField()->completer();
    QVERIFY(completer->completionCount() >= 2);  // "Transition Abort Take" and "Transition Take"
    int row = -1;
    for (int i = 0; i < completer->completionCount(); ++i) {
      completer->setCurrentRow(i);
      // The entries go on after the function's name, hence the space at the end of the text looked
      // for. "Transition Abort Take" also matches the filter but does not start this way.
      if (completer->currentCompletion().startsWith("Transition Take ")) row = i;
    }
    QVERIFY(row >= 0);
    QAbstractItemView* popup = completer->popup();
    // The popup shows the filtered list, so the row must become an index of completionModel(). The
    // same row in the unfiltered model would be another entry.
    popup->setCurrentIndex(completer->completionModel()->index(row, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(editor.GroupChoice()->currentText(), QString("Transition Control"));
    QCOMPARE(editor.FunctionChoice()->currentText(), QString("Transition Take"));
    // Choosing from the filter only sets the two choice boxes; the button gets its function at OK.
    QCOMPARE(editor.CurrentFunction(), doc.m_functions.FindFunction(3, 6));
    // The specified controls still decide: OK stores the function shown.
    editor.OkButton()->click();
    QCOMPARE(button->GetFunction(), doc.m_functions.FindFunction(3, 6));
  }

  void theSearchMatchesWordsInAnyOrder_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("group");  // of a function that must be found; -1: nothing is found
    QTest::addColumn<int>("opcode");
    QTest::addColumn<QString>("inEvery");  // a text every entry found holds
    // The first number is the group and the second the operation code. The dash in the last column
    // ties the text to the group part of an entry, so a function that merely has these words in
    // its name would not pass.
    QTest::newRow("group words and a number") << "pvw router 1" << 0 << 0 << QString::fromUtf8("\u2014 PVW Router");
    QTest::newRow("the same words reordered") << "1 router PVW" << 0 << 0 << QString::fromUtf8("\u2014 PVW Router");
    QTest::newRow("name words reordered") << "take transition" << 6 << 3 << "Take";
    QTest::newRow("a label") << "TAKE" << 6 << 3 << "";
    QTest::newRow("a word that nothing holds") << "pvw zebra" << -1 << -1 << "";
  }
  void theSearchMatchesWordsInAnyOrder() {
    QFETCH(QString, typed);
    QFETCH(int, group);
    QFETCH(int, opcode);
    QFETCH(QString, inEvery);
    CVarnelDoc& doc = m_app->Document();
    CButtonEditorDlg editor(doc, *doc.CurrentPanel().FindButton(100), 100);
    const auto matches = editor.MatchingFunctions(typed);
    // A negative group marks a row that expects no result, so there is no function to look up and
    // the row ends here.
    if (group < 0) {
      QVERIFY(matches.isEmpty());
      return;
    }
    const int wanted = doc.m_functions.FindFunction(opcode, group);
    QVERIFY(wanted >= 0);
    bool found = false;
    for (const auto& [text, index] : matches) {
      // Once true, found stays true. The loop still runs to the end, because each entry has to
      // pass the text check as well.
      found = found || index == wanted;
      QVERIFY2(text.contains(inEvery), qPrintable(text));
    }
    QVERIFY(found);
  }

  void theTooltipOfButton157() {
    CVarnelView* view = m_app->MainFrame()->View();
    const CVarnelDoc& doc = m_app->Document();
    const CVarnelView::ButtonAt at = At(157);
    QVERIFY(at.button);
    const int f = at.button->GetFunction();
    // The expected tooltip rests on what a new document assigns to button 157. This check fails
    // first if that assignment changes.
    QCOMPARE(QString::fromStdString(doc.m_functions.GetName(f)), QString("Transition Backup"));
    QCOMPARE(view->ToolTipFor(at),
             QString("Button 157\nTransition Backup (Transition Control)\nGroup 6, operation code 0"));
  }

 private:
  // The button with that number as the view finds it under its centre.
  CVarnelView::ButtonAt At(int number) {
    // Looks the button up afresh on each call, so the tests can call it again after an undo or a
    // paste. The view gets a fixed size first, which keeps the button positions the same from call
    // to call.
    CVarnelView* view = m_app->MainFrame()->View();
    view->resize(1590, 881);
    view->grab();  // lays the panel out for this size
    const CRect r = m_app->Document().CurrentPanel().FindButton(number)->GetRect();
    const auto at = view->FindButtonAt(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // QVERIFY returns without a value and so cannot be used in a function that returns one. A miss
    // is only logged, and the caller receives whatever was found.
    if (!at.button || at.number != number) qWarning("button %d not found under its centre", number);
    return at;
  }

  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
};

QTEST_MAIN(EditingComfortTest)
#include "editing_comfort_test.moc"
