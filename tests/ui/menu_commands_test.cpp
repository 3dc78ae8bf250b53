// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands that open the editors and target dialogs: what they do
// with the result, and that each is one undoable step.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "app/varnel_doc.h"
#include "gui_test_app.h"
#include "platform/prompts.h"
#include "test_support.h"
#include "ui/button_illumination_dlg.h"
#include "ui/ip_address_edit.h"
#include "ui/main_frame.h"
#include "ui/misc_parameters_dlg.h"
#include "ui/monitor_wall_dlg.h"
#include "ui/qt_prompts.h"
#include "ui/system_info_dlg.h"
#include "ui/target_address_dlg.h"
#include "ui/varnel_app.h"

namespace {
// Runs `act` on the next modal dialog of type D once the command has opened it.
template <typename D, typename F>
void OnNextDialog(F act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    act(dialog);
  });
}

// Changes one field of whichever editor is open.
void Edit(COkCancelDlg* dialog) {
  if (auto* d = qobject_cast<CButtonIlluminationDlg*>(dialog)) d->ValueEdit(0)->setText("1234");
  if (auto* d = qobject_cast<CMonitorWallDlg*>(dialog)) d->NetworkIdEdit()->setText("WALL");
  if (auto* d = qobject_cast<CMiscParametersDlg*>(dialog)) d->PasswordEdit()->setText("1234");
  if (auto* d = qobject_cast<CSystemInfoDlg*>(dialog)) d->CustomerNameEdit()->setText("Channel 9");
}
}  // namespace

class MenuCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // By the usual convention for this variable, a fixed current time in seconds since 1970. It is
    // set before the application is created, so the whole run sees the same value.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    m_app = nullptr;
    m_fixture.reset();
  }

  void anEditorIsOneUndoableStepAndCancelRecordsNothing() {
    CMainFrame* frame = m_app->MainFrame();
    CMiscSection& misc = m_app->Document().m_misc;
    OnNextDialog<CMiscParametersDlg>([](CMiscParametersDlg* d) { d->CancelButton()->click(); });
    frame->Action(CMainFrame::ID_MISC_PARAMETERS)->trigger();
    QVERIFY(!frame->Action(CMainFrame::ID_EDIT_UNDO)->isEnabled());

    OnNextDialog<CMiscParametersDlg>([](CMiscParametersDlg* d) {
      d->PasswordEdit()->setText("1234");
      d->OkButton()->click();
    });
    frame->Action(CMainFrame::ID_MISC_PARAMETERS)->trigger();
    QCOMPARE(QString::fromStdString(misc.GetPassword()), QString("1234"));
    QCOMPARE(frame->Action(CMainFrame::ID_EDIT_UNDO)->text(), QString("Undo Miscellaneous Parameters"));
    frame->Action(CMainFrame::ID_EDIT_UNDO)->trigger();
    QCOMPARE(QString::fromStdString(misc.GetPassword()), QString(""));
  }

  void specifyTargetAddressSwitchesToAddressingByIp() {
    CMainFrame* frame = m_app->MainFrame();
    CVarnelDoc& doc = m_app->Document();
    // Port 0 makes the dialog offer its default. OK then stores 5580, while Undo has to bring back
    // the 0 and not the offered value.
    doc.m_targetPort = 0;
    OnNextDialog<CTargetAddressDlg>([](CTargetAddressDlg* d) {
      QCOMPARE(d->PortEdit()->text(), QString("5580"));  // port 0 offers 5580
      d->IpAddressEdit()->SetAddressText("127.0.0.1");
      d->OkButton()->click();
    });
    frame->Action(CMainFrame::ID_SPECIFY_TARGET_ADDRESS)->trigger();
    QCOMPARE(QString::fromStdString(doc.m_targetAddress), QString("127.0.0.1"));
    QCOMPARE(doc.m_targetPort, 5580);
    // The mode is held by the transfer object and not by the document, so restoring the document
    // alone would not undo the command. The enumerator is cast because QCOMPARE wants both sides
    // of one type.
    QCOMPARE(m_app->Transfer().TargetAddressingMode(), int32_t(CConfigTransfer::kAddressByIp));
    QVERIFY(doc.IsModified());

    // Undo puts the addressing mode back with the address.
    frame->Action(CMainFrame::ID_EDIT_UNDO)->trigger();
    QCOMPARE(m_app->Transfer().TargetAddressingMode(), int32_t(CConfigTransfer::kAddressByName));
    QCOMPARE(doc.m_targetPort, 0);
  }

  void systemInfoStoresTodayAsAChange() {
    CMainFrame* frame = m_app->MainFrame();
    OnNextDialog<CSystemInfoDlg>([](CSystemInfoDlg* d) { d->accept(); });
    frame->Action(CMainFrame::ID_SYSTEM_INFO)->trigger();
    QCOMPARE(QString::fromStdString(m_app->Document().m_flashVersion.GetFileDate()), QString("<today>"));
    QVERIFY(m_app->Document().IsModified());
  }

  // Every editor of the Edit and System menus: OK that changes the document
  // marks it modified and is one undoable step; OK without a change and
  // Cancel leave the flag and the history alone. Undo back to the saved
  // state clears the flag again, redo sets it.
  void theModifiedFlagFollowsTheHistoryForEveryEditor_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("ok");
    const std::pair<const char*, int> commands[] = {
        {"Button Brightness", CMainFrame::ID_BUTTON_BRIGHTNESS},
        {"Monitor Wall Configuration", CMainFrame::ID_MONITOR_WALL},
        {"Miscellaneous Parameters", CMainFrame::ID_MISC_PARAMETERS},
        {"System Info", CMainFrame::ID_SYSTEM_INFO},
    };
    for (const auto& [name, command] : commands) {
      QTest::addRow("%s: OK after an edit", name) << command << true << true;
      QTest::addRow("%s: OK without an edit", name) << command << false << true;
      QTest::addRow("%s: Cancel after an edit", name) << command << true << false;
    }
  }
  void theModifiedFlagFollowsTheHistoryForEveryEditor() {
    QFETCH(int, command);
    QFETCH(bool, edit);
    QFETCH(bool, ok);
    CMainFrame* frame = m_app->MainFrame();
    CVarnelDoc& doc = m_app->Document();
    // A stored file date: an empty one is stored as "<today>" by any OK.
    doc.m_flashVersion.SetFileDate("01/02/2026");
    const std::string before = doc.SaveToBytes();
    QVERIFY(!doc.IsModified());

    QTimer::singleShot(0, [edit, ok] {
      auto* dialog = qobject_cast<COkCancelDlg*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      if (edit) Edit(dialog);
      (ok ? dialog->OkButton() : dialog->CancelButton())->click();
    });
    frame->Action(command)->trigger();

    const bool changed = edit && ok;
    QCOMPARE(doc.SaveToBytes() != before, changed);
    QCOMPARE(doc.IsModified(), changed);
    QCOMPARE(frame->Action(CMainFrame::ID_EDIT_UNDO)->isEnabled(), changed);
    QCOMPARE(ShownTitle(frame), QString(changed ? "Untitled* - Varnel" : "Untitled - Varnel"));
    if (!changed) return;
    frame->Action(CMainFrame::ID_EDIT_UNDO)->trigger();
    QVERIFY(doc.SaveToBytes() == before);
    QVERIFY(!doc.IsModified());
    frame->Action(CMainFrame::ID_EDIT_REDO)->trigger();
    QVERIFY(doc.SaveToBytes() != before);
    QVERIFY(doc.IsModified());
  }

  void exportWithACancelledChooserWritesTheSendFileAndAddsTheExtension() {
    CMainFrame* frame = m_app->MainFrame();
    CVarnelDoc& doc = m_app->Document();
    QFile::remove(QString::fromStdString(doc.m_sendFilePath));
    frame->Action(CMainFrame::ID_EXPORT_CONFIG)->trigger();
    QVERIFY(QFile::exists(QString::fromStdString(doc.m_sendFilePath)));
    QCOMPARE(QString::fromStdString(m_fixture->Prompts().chooserRequests.at(0).title),
             QString("Export to Configuration File"));

    const std::string dir = test_support::MakeTempDir();
    m_fixture->Prompts().chooserAnswers = {dir + "/site1"};
    frame->Action(CMainFrame::ID_EXPORT_CONFIG)->trigger();
    const QString written = QString::fromStdString(dir + "/site1.xpy");
    QVERIFY(QFile::exists(written));
    QCOMPARE(frame->statusBar()->currentMessage(),
             QString("Exported the configuration to %1 (%2 bytes)").arg(written).arg(QFileInfo(written).size()));

    // Importing it back says where from.
    m_fixture->Prompts().chooserAnswers = {written.toStdString()};
    frame->Action(CMainFrame::ID_IMPORT_CONFIG)->trigger();
    QCOMPARE(frame->statusBar()->currentMessage(), QString("Imported the configuration from %1").arg(written));
  }

  // The choosers as shown: the filters read as written, without the pattern
  // a second time, and they start in the current directory.
  void theImportAndExportChoosersShowTheirFiltersAsWritten_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("import") << int(CMainFrame::ID_IMPORT_CONFIG);
    QTest::newRow("export") << int(CMainFrame::ID_EXPORT_CONFIG);
  }
  void theImportAndExportChoosersShowTheirFiltersAsWritten() {
    QFETCH(int, command);
    const QString start = QDir::currentPath();
    const QString folder = QString::fromStdString(test_support::MakeTempDir());
    QVERIFY(QDir::setCurrent(folder));
    m_app->MainFrame()->Action(command)->trigger();  // the recording chooser cancels
    QDir::setCurrent(start);
    QCOMPARE(m_fixture->Prompts().chooserRequests.size(), size_t(1));
    const FileChooserRequest request = m_fixture->Prompts().chooserRequests[0];
    QCOMPARE(QString::fromStdString(request.startFolder), folder);

    QStringList shown;
    QString directory;
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(chooser);
      auto* types = chooser->findChild<QComboBox*>("fileTypeCombo");
      QVERIFY(types);
      for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
      directory = chooser->directory().absolutePath();
      chooser->reject();
    });
    QVERIFY(!CQtPrompts::RunFileChooser(m_app->MainFrame(), request));
    QCOMPARE(shown, QStringList({"Data file(*.dat)", "All files(*.*)"}));
    QCOMPARE(directory, folder);
  }

  void importWithACancelledChooserReadsNothing() {
    CMainFrame* frame = m_app->MainFrame();
    CVarnelDoc& doc = m_app->Document();
    // A received file that would change the panel if it were read.
    doc.WriteConfigFile(doc.m_receiveFilePath);
    doc.CurrentPanel().FindButton(100)->SetFunction(-1);
    const std::string before = doc.SaveToBytes();
    frame->Action(CMainFrame::ID_IMPORT_CONFIG)->trigger();
    QCOMPARE(m_fixture->Prompts().chooserRequests.size(), size_t(1));
    QVERIFY(doc.SaveToBytes() == before);
    QVERIFY(m_fixture->Prompts().messages.empty());
  }

 private:
  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
};

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
