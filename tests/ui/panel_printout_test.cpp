// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page: one page, the view's drawing scaled into the printable
// area with its aspect kept, landscape unless set otherwise; the preview
// shows that page.
#include <QApplication>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "gui_test_app.h"
#include "test_support.h"
#include "ui/main_frame.h"
#include "ui/panel_printout.h"
#include "ui/varnel_app.h"
#include "ui/varnel_view.h"

namespace {
// A printer that writes a PDF file, so no print system is asked.
void WriteToPdf(QPrinter& printer, const QString& path) {
  // Call this before any painting starts: Qt does not accept a change of output format or file
  // while a print is under way.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

// True when `inner`'s edges reach `outer`'s on both sides of one axis
// (within `slack` device pixels) and lie inside it everywhere.
bool FillsOneAxis(const QRectF& inner, const QRectF& outer, double slack) {
  // The slack widens the outer rectangle on every side, so overshooting by more than that on even
  // one edge fails the check.
  const bool inside = inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
                      inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
  // Both edges of the axis must be reached. With an outer width of 0 to 1000 and a slack of 2, an
  // inner span of 1 to 999 counts, but 1 to 990 does not.
  const bool across = inner.left() <= outer.left() + slack && inner.right() >= outer.right() - slack;
  const bool down = inner.top() <= outer.top() + slack && inner.bottom() >= outer.bottom() - slack;
  // One full axis is enough, because a drawing that keeps its own aspect generally leaves a margin
  // on the other.
  return inside && (across || down);
}
}  // namespace

// Checks the printed page in stages: the placement arithmetic alone, the extent of what is
// painted, then a whole print and its preview through the main frame. Each case gets a new
// application, so printer settings changed by one do not reach the next.
class PanelPrintoutTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_fixture = std::make_unique<GuiTestApp>();
    QVERIFY(m_fixture->Started());
    m_app = &m_fixture->App();
  }
  void cleanup() {
    m_app = nullptr;
    m_fixture.reset();
  }

  void fitKeepsTheAspectAndCentres_data() {
    QTest::addColumn<QSizeF>("drawing");
    QTest::addColumn<QRectF>("printable");
    QTest::addColumn<QRectF>("placed");
    // The smaller ratio decides the scale: 3180/1590 is 2 and 2000/881 is about 2.27, so 2 is
    // used. The height becomes 1762, and the 238 left over are split into 119 above and below.
    QTest::newRow("wide on landscape") << QSizeF(1590, 881) << QRectF(0, 0, 3180, 2000) << QRectF(0, 119, 3180, 1762);
    // Here the width limits again: 1000/1590 gives a height of 554.088, and half of the remaining
    // 845.912 is the top margin of 422.956.
    QTest::newRow("wide on portrait") << QSizeF(1590, 881) << QRectF(0, 0, 1000, 1400)
                                      << QRectF(0, 422.956, 1000, 554.088);
    // The height limits: 1000/400 is 2.5, so the width is 250 and the left edge is 10 + (1000 -
    // 250) / 2 = 385. The printable area's own offset has to be added in.
    QTest::newRow("tall drawing") << QSizeF(100, 400) << QRectF(10, 20, 1000, 1000) << QRectF(385, 20, 250, 1000);
    QTest::newRow("same aspect") << QSizeF(160, 90) << QRectF(5, 5, 320, 180) << QRectF(5, 5, 320, 180);
  }
  void fitKeepsTheAspectAndCentres() {
    QFETCH(QSizeF, drawing);
    QFETCH(QRectF, printable);
    QFETCH(QRectF, placed);
    const QRectF fitted = CPanelPrintout::Fit(drawing, printable);
    QCOMPARE(fitted.left(), placed.left());
    // The expected values are rounded to three decimals, so these are compared with a tolerance.
    // The left edges are whole numbers in every row.
    QVERIFY(qAbs(fitted.top() - placed.top()) < 0.01);
    QVERIFY(qAbs(fitted.width() - placed.width()) < 0.01);
    QVERIFY(qAbs(fitted.height() - placed.height()) < 0.01);
  }

  // What the page's painter draws, recorded, lies inside the printable area
  // and fills it on one axis, for either orientation.
  void theDrawnExtentFillsThePrintableArea_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("landscape") << int(QPageLayout::Landscape);
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
  }
  void theDrawnExtentFillsThePrintableArea() {
    QFETCH(int, orientation);
    QPrinter printer;
    WriteToPdf(printer, QString::fromStdString(test_support::MakeTempDir() + "/page.pdf"));
    printer.setPageOrientation(QPageLayout::Orientation(orientation));
    // Read only after the orientation is set, since that swaps the printer's width and height.
    const QRectF printable(0, 0, printer.width(), printer.height());

    QPicture page;
    page.setBoundingRect(QRect());
    QPainter painter(&page);
    // The view's size is the drawing size that gets scaled into the printable area, so the page
    // shows the panel in the proportions seen on screen.
    CPanelPrintout::Paint(painter, printable, m_app->Document(), m_app->Transfer().TargetAddressingMode(),
                          m_app->MainFrame()->View()->size());
    // The recording is completed before its bounds are read.
    painter.end();
    const QRectF drawn = page.boundingRect();
    QVERIFY2(FillsOneAxis(drawn, printable, 2.0), qPrintable(QString("drawn %1,%2 %3x%4 in %5x%6")
                                                                 .arg(drawn.x())
                                                                 .arg(drawn.y())
                                                                 .arg(drawn.width())
                                                                 .arg(drawn.height())
                                                                 .arg(printable.width())
                                                                 .arg(printable.height())));
  }

  void printingMakesOneLandscapePage() {
    CMainFrame* frame = m_app->MainFrame();
    QCOMPARE(frame->Printer().pageLayout().orientation(), QPageLayout::Landscape);
    const QString path = QString::fromStdString(test_support::MakeTempDir() + "/printed.pdf");
    // Redirects the frame's own printer instead of a new one, so the page is made with the
    // settings that the application prints with.
    WriteToPdf(frame->Printer(), path);
    frame->PrintPage(frame->Printer());
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    const QString pdf = QString::fromLatin1(QByteArray::fromStdString(test_support::ReadFile(path.toStdString())));
    // Each page is an object of type Page, while the page tree has the type Pages. The [^s] leaves
    // the tree out, so the count is the number of pages.
    QCOMPARE(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
  }

  void thePreviewShowsThatOnePage() {
    CMainFrame* frame = m_app->MainFrame();
    // Both starting values are wrong answers, so the comparisons at the end fail if the preview
    // was never inspected.
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Queued before the action is triggered, because the modal preview holds up trigger until
    // reject closes it.
    QTimer::singleShot(0, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      QVERIFY(preview);
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      QVERIFY(widget);
      pages = widget->pageCount();
      orientation = widget->orientation();
      preview->reject();
    });
    frame->Action(CMainFrame::ID_FILE_PRINT_PREVIEW)->trigger();
    QCOMPARE(pages, 1);
    QCOMPARE(orientation, QPageLayout::Landscape);
  }

 private:
  // Owns the application that m_app points into, so cleanup clears m_app before resetting this.
  std::unique_ptr<GuiTestApp> m_fixture;
  CVarnelApp* m_app = nullptr;
};

QTEST_MAIN(PanelPrintoutTest)
#include "panel_printout_test.moc"
