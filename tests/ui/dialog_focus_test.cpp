// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog from the keyboard and for screen readers: Tab runs in reading
// order through every control, and every input field has a name.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "panel/panel_button.h"
#include "ui/button_editor_dlg.h"
#include "ui/button_illumination_dlg.h"
#include "ui/chassis_connection_dlg.h"
#include "ui/dialog_focus.h"
#include "ui/function_table_file_dlg.h"
#include "ui/misc_parameters_dlg.h"
#include "ui/monitor_wall_dlg.h"
#include "ui/select_panel_dlg.h"
#include "ui/system_info_dlg.h"
#include "ui/target_address_dlg.h"
#include "ui/target_description_dlg.h"

using DialogFactory = std::function<std::unique_ptr<QDialog>(CVarnelApp&)>;
// Lets a factory travel in a QVariant, which the data columns of Qt Test need. The macro has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(DialogFactory)

namespace {
// Puts controls from different containers into one coordinate system, so their positions can be
// compared. mapTo() needs `dialog` to be an ancestor of `w`.
QRect InDialog(const QWidget* w, const QWidget* dialog) { return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()); }

// The widget that owns the focus of `w` (a combo box for its edit field).
QWidget* Owner(QWidget* w) {
  while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w) w = w->parentWidget();
  // The climb goes on only while the parent names `w` as its focus proxy, so a plain control comes
  // back unchanged and null stays null.
  return w;
}

// What a screen reader announces for a field: its name, or for a drop-down
// list (whose name is its value on this platform) the label that labels it.
QString SpokenName(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return {};
  if (iface->role() != QAccessible::ComboBox) return iface->text(QAccessible::Name);
  // The first label found wins. Without one the result is empty, which the caller reports as a
  // field without a name.
  for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
    if (label) return label->text(QAccessible::Name);
  }
  return {};
}

// Text for failure messages, such as "QLineEdit 'Port' at 120,40", with the position counted from
// the dialog's top left corner.
QString Describe(const QWidget* w, const QWidget* dialog) {
  const QRect r = InDialog(w, dialog);
  return QString("%1 '%2' at %3,%4").arg(w->metaObject()->className(), w->accessibleName()).arg(r.left()).arg(r.top());
}
}  // namespace

// Opens each dialog in turn in one application that is started once for the whole class. The data
// rows carry factories instead of dialogs, because a _data function fills in its whole table
// before the first row runs; the test function then builds its own dialog and destroys it when the
// row ends.
class DialogFocusTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
  }
  void cleanupTestCase() { m_fixture.reset(); }

  void tabRunsInReadingOrderAndFieldsAreNamed_data() {
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<QStringList>("someNames");  // names that some field must carry
    QTest::newRow("Button Editor") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      CVarnelDoc& doc = app.Document();
      // The result of FindButton() is dereferenced at once, so the current panel must contain
      // button 157.
      return std::make_unique<CButtonEditorDlg>(doc, *doc.CurrentPanel().FindButton(157), 157);
    }) << QStringList{"Button ID", "Find function", "Function Group", "Function"};
    // With an empty list only the general rule applies: each visible input field has some name.
    QTest::newRow("Button Illumination Characteristics")
        << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
             return std::make_unique<CButtonIlluminationDlg>(app.Document().m_dspPwm);
           })
        << QStringList{};
    // The names are samples of numbered series. An address is entered in four fields, and each
    // part needs a name that tells it from the others.
    QTest::newRow("Chassis Connection Attributes") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      return std::make_unique<CChassisConnectionDlg>(app.Document());
    }) << QStringList{"Network ID 1", "IP Address 1, part 1 of 4", "Port 3"};
    QTest::newRow("Function Table File") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      return std::make_unique<CFunctionTableFileDlg>(app.FunctionDefFile());
    }) << QStringList{"The Curent Function File Name"};
    QTest::newRow("Miscellaneous Parameters") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      return std::make_unique<CMiscParametersDlg>(app.Document().m_misc);
    }) << QStringList{};
    QTest::newRow("Monitor Wall Configuration") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      return std::make_unique<CMonitorWallDlg>(app.Document().m_monitorSwitcher);
    }) << QStringList{"Network ID", "IP Address, part 4 of 4", "Port", "Program Video In, Channel 1"};
    QTest::newRow("Select Panel To Configure") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      return std::make_unique<CSelectPanelDlg>(app.Devices(), "<none selected>");
    }) << QStringList{"Subnet Mask, part 1 of 4", "Panel name"};
    QTest::newRow("System Information") << DialogFactory([](CVarnelApp& app) -> std::unique_ptr<QDialog> {
      return std::make_unique<CSystemInfoDlg>(app.Document().m_flashVersion);
    }) << QStringList{};
    QTest::newRow("Target IP Address") << DialogFactory([](CVarnelApp&) -> std::unique_ptr<QDialog> {
      return std::make_unique<CTargetAddressDlg>("127.0.0.1", 5580);
    }) << QStringList{"Enter Target IP Address, part 1 of 4", "Target IP Port"};
    QTest::newRow("Target Description") << DialogFactory([](CVarnelApp&) -> std::unique_ptr<QDialog> {
      CTargetDescriptionDlg::Description description;
      description.name = "studio-a";
      return std::make_unique<CTargetDescriptionDlg>(description);
    }) << QStringList{};
  }

  void tabRunsInReadingOrderAndFieldsAreNamed() {
    QFETCH(DialogFactory, make);
    QFETCH(QStringList, someNames);
    std::unique_ptr<QDialog> dialog = make(m_fixture->App());
    dialog->show();
    dialog->activateWindow();
    // (Select Panel To Configure first runs its roll call behind a wait window.)
    QTRY_VERIFY((dialog->activateWindow(), QApplication::activeWindow() == dialog.get()));

    // Walk Tab from the first control round to where it started.
    QList<QWidget*> expected;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      // Tab does not stop at hidden or disabled widgets. One with a focus proxy hands the focus
      // on, so the proxy is counted instead, and Owner turns it back into the outer control.
      if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled()) {
        expected << Owner(w);
      }
    }
    QVERIFY(!expected.isEmpty());
    expected.first()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> walk;
    // Read back from the application, so the walk starts at the control that really received the
    // focus.
    QWidget* start = Owner(QApplication::focusWidget());
    QVERIFY(start);
    // The bound lets a Tab chain that never returns to the start come to an end. With 5 expected
    // controls the walk stops at 6 entries, and the size comparison below fails.
    for (QWidget* w = start; walk.size() <= expected.size();) {
      walk << w;
      // The key goes to the widget that has the focus, which may be an inner field, while the list
      // records its owner.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      w = Owner(QApplication::focusWidget());
      if (w == start) break;
    }
    QCOMPARE(QSet<QWidget*>(walk.begin(), walk.end()), QSet<QWidget*>(expected.begin(), expected.end()));
    // The sets above ignore repeats; the size catches a control that Tab reaches twice.
    QCOMPARE(walk.size(), expected.size());
    // Round the cycle, every step goes on in reading order but one: the
    // step from the last control back to the first.
    QStringList backSteps;
    for (qsizetype i = 0; i < walk.size(); ++i) {
      QWidget* from = walk[i];
      // The modulo adds the step from the last control to the first. In a dialog with a single
      // control that step leads back to itself and counts as the one back step.
      QWidget* to = walk[(i + 1) % walk.size()];
      const QRect a = InDialog(from, dialog.get()), b = InDialog(to, dialog.get());
      // Controls of different heights on one line can have different tops, so half the smaller
      // height is allowed. For heights 20 and 30 that is 10: tops at 100 and 108 share a row and
      // the left edges decide, while 100 and 112 are two rows.
      const bool sameRow = std::abs(b.top() - a.top()) <= std::min(a.height(), b.height()) / 2;
      const bool readingOrder = sameRow ? b.left() > a.left() : b.top() > a.top();
      if (!readingOrder) backSteps << Describe(from, dialog.get()) + " then " + Describe(to, dialog.get());
    }
    // The starting point does not matter. A walk that begins at the third of five controls runs 3,
    // 4, 5, 1, 2 and still turns back once, from 5 to 1.
    QVERIFY2(backSteps.size() == 1, qPrintable(backSteps.join("; ")));

    QStringList names;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      // Unlike the Tab walk, this keeps disabled fields: they are still on view and need a name.
      if (!dialog_focus::IsInputField(w) || !w->isVisible()) continue;
      const QString name = SpokenName(w);
      QVERIFY2(!name.isEmpty(), qPrintable(Describe(w, dialog.get())));
      names << name;
    }
    for (const QString& name : someNames) QVERIFY2(names.contains(name), qPrintable(name + " in " + names.join(" | ")));
  }

  // Qt Test pairs a test with the function of the same name plus _data, so this hands over the
  // same rows. The names column is simply not fetched.
  void everyDialogOpensWithinTheScreen_data() { tabRunsInReadingOrderAndFieldsAreNamed_data(); }
  void everyDialogOpensWithinTheScreen() {
    QFETCH(DialogFactory, make);
    std::unique_ptr<QDialog> dialog = make(m_fixture->App());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The available area leaves out what the desktop reserves, such as a task bar, so it can be
    // smaller than the screen.
    const QRect available = dialog->screen()->availableGeometry();
    QVERIFY2(dialog->width() <= available.width() && dialog->height() <= available.height(),
             qPrintable(QString("%1x%2 on %3x%4")
                            .arg(dialog->width())
                            .arg(dialog->height())
                            .arg(available.width())
                            .arg(available.height())));
    // Shrunk or not, every control lies whole inside the dialog.
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // A child that is a window of its own has its geometry in screen coordinates. For the others
      // it is relative to the parent, which is why only direct children can be held against the
      // dialog's rectangle.
      if (w->isWindow() || !w->isVisible()) continue;
      QVERIFY2(dialog->rect().contains(w->geometry()), qPrintable(Describe(w, dialog.get())));
    }
  }

 private:
  std::unique_ptr<GuiTestApp> m_fixture;
};

QTEST_MAIN(DialogFocusTest)
#include "dialog_focus_test.moc"
