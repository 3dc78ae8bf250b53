// SPDX-License-Identifier: GPL-3.0-or-later
// The function table file dialog on the run's function definition file.
#include <QtTest>

#include "functions/function_def_file.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/function_table_file_dlg.h"

// Checks when the dialog writes to the CFunctionDefFile it was opened on. Clear touches only the
// text field until OK is clicked, while Change writes the chosen name to the file object at once.
// The tests therefore compare the field and the object separately after each click.
class FunctionTableFileDlgTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void showsTheFileNameReadOnly() {
    CFunctionDefFile file;
    file.SetFileName("/opt/varnel/VarnelFunctionDef.txt");
    CFunctionTableFileDlg dlg(file);
    QCOMPARE(dlg.windowTitle(), QString("Function Table File"));
    QCOMPARE(dlg.FileNameEdit()->text(), QString("/opt/varnel/VarnelFunctionDef.txt"));
    QVERIFY(dlg.FileNameEdit()->isReadOnly());
  }

  void clearThenOkEmptiesTheFileName() {
    CFunctionDefFile file;
    file.SetFileName("/tmp/a.txt");
    CFunctionTableFileDlg dlg(file);
    dlg.ClearButton()->click();
    QCOMPARE(dlg.FileNameEdit()->text(), QString());
    QCOMPARE(QString::fromStdString(file.GetFileName()), QString("/tmp/a.txt"));  // only the field
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(file.GetFileName()), QString());
  }

  void changeTakesEffectAtOnceEvenWhenCancelled() {
    CRecordingPrompts prompts;
    ScopedPrompts scoped(prompts);
    CFunctionDefFile file;
    file.SetFileName("/tmp/a.txt");
    CFunctionTableFileDlg dlg(file);

    // One answer for two clicks on Change: the first click uses it up, and the second finds none
    // left, which counts as a cancelled chooser.
    prompts.chooserAnswers = {std::string("/tmp/chosen functions.txt")};
    dlg.ChangeButton()->click();
    QCOMPARE(prompts.chooserRequests.size(), size_t(1));
    QCOMPARE(QString::fromStdString(prompts.chooserRequests[0].title), QString("Function Table File Export"));
    QCOMPARE(dlg.FileNameEdit()->text(), QString("/tmp/chosen functions.txt"));
    QCOMPARE(QString::fromStdString(file.GetFileName()), QString("/tmp/chosen functions.txt"));

    // A cancelled chooser changes nothing.
    dlg.ChangeButton()->click();
    QCOMPARE(dlg.FileNameEdit()->text(), QString("/tmp/chosen functions.txt"));

    dlg.ClearButton()->click();
    dlg.CancelButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Cancel drops the pending Clear but does not undo the earlier Change, so the name is neither
    // empty nor back to /tmp/a.txt.
    QCOMPARE(QString::fromStdString(file.GetFileName()), QString("/tmp/chosen functions.txt"));
  }
};

QTEST_MAIN(FunctionTableFileDlgTest)
#include "function_table_file_dlg_test.moc"
