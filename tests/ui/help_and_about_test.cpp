// SPDX-License-Identifier: GPL-3.0-or-later
// Help Topics fits its pictures to the window; About names the program and
// leads on to Qt's About and shows the licence; the guide's pictures are built in.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>
#include <QtTest>

#include "gui_test_app.h"
#include "test_support.h"
#include "ui/help_browser.h"
#include "ui/main_frame.h"
#include "ui/varnel_app.h"

namespace {
// The widths at which the document's pictures are laid out.
QList<int> PictureWidths(const QTextDocument& document) {
  // Walks the laid-out document block by block and, within each block, fragment by fragment. A
  // picture is a fragment whose character format is an image format, and its width is read from
  // there. A picture without a set width gives 0, which is why the caller also checks for more
  // than 0. Fractions are cut off.
  QList<int> widths;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) widths << static_cast<int>(format.toImageFormat().width());
    }
  }
  return widths;
}
}  // namespace

class HelpAndAboutTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test_support::IsolateConfig(); }

  void picturesShrinkToTheWindowButNotBeyondTheirSize_data() {
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("natural");  // the picture keeps its own 800 pixels
    QTest::newRow("narrow window") << 400 << false;
    QTest::newRow("wide window") << 1200 << true;
  }
  void picturesShrinkToTheWindowButNotBeyondTheirSize() {
    QFETCH(int, windowWidth);
    QFETCH(bool, natural);
    const QString dir = QString::fromStdString(test_support::MakeTempDir());
    QImage picture(800, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(dir + "/panel.png"));
    CHelpBrowser browser;
    // The Markdown names the picture without a directory, so the browser needs this path to find
    // it.
    browser.setSearchPaths({dir});
    browser.resize(windowWidth, 300);
    browser.show();
    // The viewport has its real width only once the window is shown, and the pictures are fitted
    // to that width.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    browser.setMarkdown("# Guide\n\n![The panel](panel.png)\n\nText.\n\n![Again](panel.png)\n");
    const QList<int> widths = PictureWidths(*browser.document());
    QCOMPARE(widths.size(), 2);
    for (int w : widths) {
      if (natural) {
        QCOMPARE(w, 800);
      } else {
        // The limit is the viewport, not the 400 pixels of the window, since a frame or scroll bar
        // takes some of them.
        QVERIFY2(w > 0 && w <= browser.viewport()->width(), qPrintable(QString::number(w)));
      }
    }
    // Widened again, the pictures grow back to their own size.
    browser.resize(1200, 300);
    for (int w : PictureWidths(*browser.document())) QCOMPARE(w, 800);
  }

  void aboutIsTitledAfterTheProgramAndOffersQtsAbout() {
    GuiTestApp fixture;
    QVERIFY(fixture.Started());
    // The texts are copied out while the boxes are open, as they can no longer be read once
    // trigger() has returned.
    QString title;
    QString text;
    QString qtTitle;
    // Both message boxes block, so each step is queued before the call that opens the box it works
    // on. trigger() opens About and its event loop runs this function. This one queues the next
    // step and clicks About Qt, whose loop then runs that step.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      QAbstractButton* aboutQt = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        // The button's text may hold an & that marks its shortcut key, so it is removed before
        // comparing.
        if (b->text().remove('&') == "About Qt") aboutQt = b;
      }
      QVERIFY(aboutQt);
      QTimer::singleShot(0, [&, box] {
        auto* qtBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Still finding the first box would mean that Qt's About did not open.
        QVERIFY(qtBox && qtBox != box);
        qtTitle = qtBox->windowTitle();
        qtBox->close();
        // Queued, because Qt's box is still closing inside aboutQt->click(). With box as the
        // context, the click is dropped if that box is already gone.
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
      });
      aboutQt->click();
    });
    fixture.App().MainFrame()->Action(CMainFrame::ID_APP_ABOUT)->trigger();
    QCOMPARE(title, QString("About Varnel"));
    QCOMPARE(qtTitle, QString("About Qt"));
    QVERIFY2(text.contains("GNU General Public License, version 3 or (at your option) any later version"),
             qPrintable(text));
    QVERIFY2(text.contains("<a href=\"https://varnel.org/\">https://varnel.org/</a>"), qPrintable(text));
  }

  // Help Topics shows the guide from the program's resources: every picture
  // the guide names must be built in.
  void everyPictureOfTheGuideIsBuiltIn() {
    QFile guide(":/docs/user-guide.md");
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    // Captures the target of a Markdown picture: "![The panel](panel.png)" gives "panel.png".
    // Ordinary links lack the leading ! and are passed over.
    static const QRegularExpression kPicture("!\\[[^\\]]*\\]\\(([^)]+)\\)");
    int pictures = 0;
    for (const auto& m : kPicture.globalMatch(text)) {
      ++pictures;
      // Picture names are relative to the guide, so they are looked up in its resource directory.
      // The image is null if the resource is missing or cannot be decoded.
      QVERIFY2(!QImage(":/docs/" + m.captured(1)).isNull(), qPrintable(m.captured(1)));
    }
    // Without this, a guide in which the pattern finds nothing would pass with no picture checked.
    QVERIFY(pictures > 0);
  }
};

QTEST_MAIN(HelpAndAboutTest)
#include "help_and_about_test.moc"
