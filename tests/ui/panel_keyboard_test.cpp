// SPDX-License-Identifier: GPL-3.0-or-later
// The panel from the keyboard: the focus frame, arrow keys, Enter, Space,
// Delete, copy and paste; and what a screen reader is told about it.
#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "panel/panel_button.h"
#include "ui/button_editor_dlg.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"
#include "ui/varnel_view.h"

// Sends key events to the panel view of a running GuiTestApp and checks what they change: the
// framed button, the document, the undo action and the accessibility tree. Before each case, and
// before each data row of a case, init builds a new application, fixes the view's size, and gives
// it focus in an active window. The cases then choose a starting button with SetKeyboardButton,
// press keys and compare. The raw pointers they share lead into the fixture, which cleanup
// destroys last.
class PanelKeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
    m_view = m_app->MainFrame()->View();
    // The frame gets 40 pixels more height than the view. The view is then sized directly, so its
    // size does not rest on how the frame divides its own.
    m_app->MainFrame()->resize(1590, 881 + 40);
    m_view->resize(1590, 881);
    m_view->grab();  // lays the panel out at the size the cases are written for
    m_app->MainFrame()->activateWindow();
    // A widget holds the keyboard focus only while its window is active, so this wait has to come
    // before setFocus; otherwise the hasFocus check could fail.
    QVERIFY(QTest::qWaitForWindowActive(m_app->MainFrame()));
    m_view->setFocus();
    QVERIFY(m_view->hasFocus());
  }
  void cleanup() {
    m_view = nullptr;
    m_app = nullptr;
    m_fixture.reset();
  }

  void theFocusStartsTopLeftAndIsFramed() {
    QCOMPARE(m_view->KeyboardButton(), 100);
    const QColor highlight = m_view->palette().color(QPalette::Highlight);
    const CRect r = m_app->Document().CurrentPanel().FindButton(100)->GetRect();
    // The frame is drawn outside the button, so the probe sits 3 pixels left of its edge at half
    // height, clear of the corners.
    const QPoint onFrame(r.left - 3, (r.top + r.bottom) / 2);
    QCOMPARE(m_view->grab().toImage().pixelColor(onFrame), highlight);
    // The same pixel must lose the highlight colour once the focus goes, which also shows that the
    // panel itself does not paint that colour there.
    m_view->clearFocus();
    QVERIFY(m_view->grab().toImage().pixelColor(onFrame) != highlight);
  }

  void arrowsGoToTheNearestButtonThatWay_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("keys");  // L, R, U, D
    QTest::addColumn<int>("to");
    QTest::newRow("along a row") << 100 << "RRR" << 103;
    QTest::newRow("down a column") << 100 << "DD" << 132;
    QTest::newRow("there and back") << 110 << "RDLU" << 110;
    // At an edge the frame stays where it is; it does not wrap to the far side.
    QTest::newRow("nothing further left") << 100 << "L" << 100;
    QTest::newRow("across the gap to the right block") << 115 << "R" << 161;
    // The second step leaves the buttons numbered from 100 for those numbered from 0, so the
    // target has to come from positions on the panel, not from arithmetic on the numbers.
    QTest::newRow("from the bus rows up to the top rows") << 116 << "UU" << 10;
    QTest::newRow("take to the right column") << 160 << "R" << 177;
    QTest::newRow("nothing below the bottom row") << 157 << "D" << 157;
    QTest::newRow("bottom row up to the preset row") << 157 << "U" << 142;
  }
  void arrowsGoToTheNearestButtonThatWay() {
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(int, to);
    m_view->SetKeyboardButton(from);
    for (QChar k : keys) {
      // Whatever is not L, R or U is pressed as Down, so a data row should hold only the four
      // letters.
      const Qt::Key key = k == 'L' ? Qt::Key_Left : k == 'R' ? Qt::Key_Right : k == 'U' ? Qt::Key_Up : Qt::Key_Down;
      QTest::keyClick(m_view, key);
    }
    QCOMPARE(m_view->KeyboardButton(), to);
  }

  void enterAndSpaceOpenTheEditorOfTheFramedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void enterAndSpaceOpenTheEditorOfTheFramedButton() {
    QFETCH(int, key);
    m_view->SetKeyboardButton(100);
    // One step moves the frame from 100 to 101. The editor must then show 101, which proves that
    // it follows the arrow keys and not just the number set from code.
    QTest::keyClick(m_view, Qt::Key_Right);
    QString shownNumber;
    // The editor is modal, so the key click below returns only after it closes. The timer is
    // queued first and fires inside the editor's event loop, where it reads the number and
    // cancels.
    QTimer::singleShot(0, [&shownNumber] {
      auto* editor = qobject_cast<CButtonEditorDlg*>(QApplication::activeModalWidget());
      QVERIFY(editor);
      shownNumber = editor->ButtonIdField()->text();
      editor->CancelButton()->click();
    });
    // The keypad's Enter key arrives with the keypad modifier set, so the event carries it too.
    QTest::keyClick(m_view, static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(shownNumber, QString("101"));
  }

  void deleteClearsTheFramedButtonAsOneStep() {
    CPanelButton* button = m_app->Document().CurrentPanel().FindButton(157);
    const int before = button->GetFunction();
    // A button without a function holds -1. This makes sure that 157 starts with one, or clearing
    // it would prove nothing.
    QVERIFY(before >= 0);
    m_view->SetKeyboardButton(157);
    QTest::keyClick(m_view, Qt::Key_Delete);
    QCOMPARE(button->GetFunction(), -1);
    QAction* undo = m_app->MainFrame()->Action(CMainFrame::ID_EDIT_UNDO);
    QCOMPARE(undo->text(), QString("Undo Clear button 157"));
    undo->trigger();
    QCOMPARE(button->GetFunction(), before);
    // A single undo leaves nothing more to undo, so the deletion was recorded as exactly one step.
    QVERIFY(!undo->isEnabled());
  }

  void copyAndPasteActOnTheFramedButtonNotTheMouse() {
    CPanel& panel = m_app->Document().CurrentPanel();
    const int backup = panel.FindButton(157)->GetFunction();
    const int underMouseBefore = panel.FindButton(160)->GetFunction();
    // The mouse rests over the take button all along.
    const CRect take = panel.FindButton(160)->GetRect();
    // If the shortcuts went by the mouse, the copy would read button 160 and the paste would land
    // there. The two comparisons at the end rule out both.
    QCursor::setPos(m_view->mapToGlobal(QPoint((take.left + take.right) / 2, (take.top + take.bottom) / 2)));
    m_view->SetKeyboardButton(157);
    QTest::keyClick(m_view, Qt::Key_C, Qt::ControlModifier);
    m_view->SetKeyboardButton(100);
    QTest::keyClick(m_view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(panel.FindButton(100)->GetFunction(), backup);
    QCOMPARE(panel.FindButton(160)->GetFunction(), underMouseBefore);
  }

  void eachButtonIsAnAccessibleChildOfTheView_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("transition") << 157 << "Button 157, Transition Backup";
    QTest::newRow("take") << 160 << "Button 160, Transition Take";
    QTest::newRow("unassigned") << 8 << "Button 8, No function";
    QTest::newRow("channel select") << 16 << "Button 16, Channel Select 1";
  }
  void eachButtonIsAnAccessibleChildOfTheView() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_view);
    QVERIFY(view);
    const CRect r = m_app->Document().CurrentPanel().FindButton(number)->GetRect();
    // Accessibility rectangles are in screen coordinates, while the panel's are relative to the
    // view, hence the mapping.
    const QRect global(m_view->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
    QAccessibleInterface* found = nullptr;
    for (int i = 0; i < view->childCount(); ++i) {
      QAccessibleInterface* child = view->child(i);
      QVERIFY(child);
      // Every child has to lead back to the view and to its own index, so that a screen reader can
      // walk the tree in both directions.
      QCOMPARE(child->parent(), view);
      QCOMPARE(view->indexOfChild(child), i);
      // The child is looked up by name, so the case does not depend on the order of the children.
      if (child->text(QAccessible::Name) == name) found = child;
    }
    QVERIFY2(found, qPrintable(name));
    QCOMPARE(found->role(), QAccessible::Button);
    QCOMPARE(found->rect(), global);
    QCOMPARE(view->childAt(global.center().x(), global.center().y()), found);
    // The keyboard's button is the focused child.
    m_view->SetKeyboardButton(number);
    QCOMPARE(view->focusChild(), found);
    QVERIFY(found->state().focused);
  }

  void theViewListsEveryDrawnButtonOnce() {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_view);
    // Equal names collapse in a set, so a size equal to the child count means no button is listed
    // twice.
    QSet<QString> names;
    for (int i = 0; i < view->childCount(); ++i) names.insert(view->child(i)->text(QAccessible::Name));
    QCOMPARE(names.size(), view->childCount());
    // The default panel: buttons 0 to 41 and 100 to 184.
    QCOMPARE(view->childCount(), 42 + 85);
  }

  void theNameFollowsAnEdit() {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_view);
    m_view->SetKeyboardButton(157);
    // This child is fetched before the edit and asked for its name after it, so the name must come
    // from the current document and not from a copy made earlier.
    QAccessibleInterface* child = view->focusChild();
    QVERIFY(child);
    QTest::keyClick(m_view, Qt::Key_Delete);
    QCOMPARE(child->text(QAccessible::Name), QString("Button 157, No function"));
  }

 private:
  // Owns the application. The two pointers below are borrowed from it and are valid only between
  // init and cleanup.
  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
  CVarnelView* m_view = nullptr;
};

QTEST_MAIN(PanelKeyboardTest)
#include "panel_keyboard_test.moc"
