// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens where the user left it and never larger than the
// screen.
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include "gui_test_app.h"
#include "test_support.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"
#include "ui/window_geometry.h"

// Tests the geometry at three levels: the started application, a plain window saved and restored,
// and the size calculation alone. The QSettings object carries the state, so saving one window and
// restoring a second stands for two runs of the program. The plain windows are measured only once
// they are exposed, because the window system may still change them while they are being shown.
class WindowGeometryTest : public QObject {
  Q_OBJECT
 private slots:
  void theFirstStartFitsTheAvailableArea() {
    GuiTestApp fixture;
    QVERIFY(fixture.Started());
    CMainFrame* frame = fixture.App().MainFrame();
    const QRect available = frame->screen()->availableGeometry();
    // The panel's preferred client size is larger than the test screen.
    QVERIFY(available.width() < 1590 || available.height() < 881);
    // contains() looks at the position as well as the size, so a window that is small enough but
    // partly off the screen fails too.
    QVERIFY2(
        available.contains(frame->geometry()),
        qPrintable(QString("%1x%2 at %3,%4").arg(frame->width()).arg(frame->height()).arg(frame->x()).arg(frame->y())));
  }

  void theWindowIsRememberedAcrossRuns_data() {
    QTest::addColumn<QRect>("left");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QSize>("expectedSize");  // of the normal geometry
    QTest::newRow("moved and resized") << QRect(30, 40, 500, 400) << false << QSize(500, 400);
    QTest::newRow("maximised") << QRect(20, 20, 400, 300) << true << QSize(400, 300);
    // A default QSize is invalid, which makes the test skip the exact comparison and check only
    // the upper limits.
    QTest::newRow("left larger than this screen") << QRect(0, 0, 3180, 1800) << false << QSize();
  }
  void theWindowIsRememberedAcrossRuns() {
    QFETCH(QRect, left);
    QFETCH(bool, maximised);
    QFETCH(QSize, expectedSize);
    // The new directory ensures that Restore can find nothing but what Save wrote in this row.
    const QString file = QString::fromStdString(test_support::MakeTempDir()) + "/varnel.conf";
    QSettings settings(file, QSettings::IniFormat);
    const CWindowGeometry geometry(settings, "Main Window/geometry");
    {
      QMainWindow first;
      first.setGeometry(left);
      if (maximised) {
        first.showMaximized();
      } else {
        first.show();
      }
      QVERIFY(QTest::qWaitForWindowExposed(&first));
      geometry.Save(first);
    }
    QMainWindow second;
    // The stored geometry has to win over the size passed here: the first row expects 500x400, not
    // 1590x921.
    geometry.Restore(second, QSize(1590, 921));
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    const QRect available = second.screen()->availableGeometry();
    QCOMPARE(second.isMaximized(), maximised);
    // A maximised window has the screen's size, so the exact checks are left out for it.
    // normalGeometry() is the size it would return to, and that has to fit in either case.
    if (!maximised && expectedSize.isValid()) {
      QCOMPARE(second.size(), expectedSize);
      QCOMPARE(second.geometry().topLeft(), left.topLeft());
    }
    QVERIFY(second.normalGeometry().width() <= available.width());
    QVERIFY(second.normalGeometry().height() <= available.height());
  }

  void fittedKeepsEachSideWithinTheArea_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("fits") << QSize(800, 600) << QSize(1920, 1200) << QSize(800, 600);
    QTest::newRow("scale 2 on 1920x1200") << QSize(1590, 921) << QSize(960, 570) << QSize(960, 570);
    // The sides are limited separately, with no regard to the proportions: min(1000, 960) = 960
    // and min(300, 570) = 300.
    QTest::newRow("too wide only") << QSize(1000, 300) << QSize(960, 570) << QSize(960, 300);
  }
  void fittedKeepsEachSideWithinTheArea() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, available);
    QFETCH(QSize, fitted);
    QCOMPARE(CWindowGeometry::Fitted(wanted, available), fitted);
  }
};

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
