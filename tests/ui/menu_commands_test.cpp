// The menu commands that open the editors and target dialogs: what they do
// with the result, and that each is one undoable step.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/varnel_doc.h"
#include "platform/prompts.h"
#include "gui_test_app.h"
#include "test_support.h"
#include "ui/ip_address_edit.h"
#include "ui/main_frame.h"
#include "ui/misc_parameters_dlg.h"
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
}  // namespace

class MenuCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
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
    doc.m_targetPort = 0;
    OnNextDialog<CTargetAddressDlg>([](CTargetAddressDlg* d) {
      QCOMPARE(d->PortEdit()->text(), QString("5580"));  // port 0 offers 5580
      d->IpAddressEdit()->SetAddressText("127.0.0.1");
      d->OkButton()->click();
    });
    frame->Action(CMainFrame::ID_SPECIFY_TARGET_ADDRESS)->trigger();
    QCOMPARE(QString::fromStdString(doc.m_targetAddress), QString("127.0.0.1"));
    QCOMPARE(doc.m_targetPort, 5580);
    QCOMPARE(m_app->Transfer().TargetAddressingMode(), int32_t(CConfigTransfer::kAddressByIp));
    QVERIFY(doc.IsModified());

    // Undo puts the addressing mode back with the address.
    frame->Action(CMainFrame::ID_EDIT_UNDO)->trigger();
    QCOMPARE(m_app->Transfer().TargetAddressingMode(), int32_t(CConfigTransfer::kAddressByName));
    QCOMPARE(doc.m_targetPort, 0);
  }

  void systemInfoStoresTodayWithoutMarkingTheDocument() {
    CMainFrame* frame = m_app->MainFrame();
    OnNextDialog<CSystemInfoDlg>([](CSystemInfoDlg* d) { d->accept(); });
    frame->Action(CMainFrame::ID_SYSTEM_INFO)->trigger();
    QCOMPARE(QString::fromStdString(m_app->Document().m_flashVersion.GetFileDate()),
             QString("<today>"));
    QVERIFY(!m_app->Document().IsModified());
  }

  void exportWithACancelledChooserWritesTheSendFileAndAddsTheExtension() {
    CMainFrame* frame = m_app->MainFrame();
    CVarnelDoc& doc = m_app->Document();
    QFile::remove(QString::fromStdString(doc.m_sendFilePath));
    frame->Action(CMainFrame::ID_EXPORT_CONFIG)->trigger();
    QVERIFY(QFile::exists(QString::fromStdString(doc.m_sendFilePath)));
    QCOMPARE(QString::fromStdString(m_fixture->Prompts().chooserRequests.at(0).title), QString("Export to Configuration File"));

    const std::string dir = test_support::MakeTempDir();
    m_fixture->Prompts().chooserAnswers = {dir + "/site1"};
    frame->Action(CMainFrame::ID_EXPORT_CONFIG)->trigger();
    QVERIFY(QFile::exists(QString::fromStdString(dir + "/site1.xpy")));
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
