// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt drawing context copies each button's outline from one drawn per
// size on a raster image; on any other surface (a recording, a printer) it
// draws every shape itself. Both must give the same panel.
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtTest>
#include <algorithm>

#include "functions/function_list.h"
#include "panel/panel.h"
#include "panel/panel_draw_data.h"
#include "render/qt_drawing_context.h"

namespace {
QImage Paint(int width, int height, const std::string& type, bool throughRecording) {
  CFunctionList functions;
  functions.Reset(true);
  CPanel panel;
  panel.SetDefaults(functions);
  panel.SetType(type);
  PanelDrawData data;
  data.functions = &functions;
  data.targetName = "<none selected>";
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QFont font = CQtDrawingContext::PanelFont(width, height);
  if (!throughRecording) {
    QPainter painter(&image);
    CQtDrawingContext dc(painter, font);
    panel.Draw(dc, {0, 0, width, height}, data);
    return image;
  }
  QPicture recording;
  {
    QPainter painter(&recording);
    CQtDrawingContext dc(painter, font);
    panel.Draw(dc, {0, 0, width, height}, data);
  }
  QPainter painter(&image);
  painter.drawPicture(0, 0, recording);
  return image;
}

// The largest difference of a colour channel between two images.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                          std::abs(qBlue(p[x]) - qBlue(q[x]))});
    }
  }
  return largest;
}
}  // namespace

class QtDrawingContextTest : public QObject {
  Q_OBJECT
 private slots:
  void copiedOutlinesLookLikeShapesDrawnOneByOne_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("type");
    QTest::newRow("panel 1590x881") << 1590 << 881 << "VELKOR_PANEL";
    QTest::newRow("panel 800x600") << 800 << 600 << "VELKOR_PANEL";
    QTest::newRow("panel 3840x2160") << 3840 << 2160 << "VELKOR_PANEL";
    QTest::newRow("fallback 1590x881") << 1590 << 881 << "";
  }
  void copiedOutlinesLookLikeShapesDrawnOneByOne() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, type);
    const QImage copied = Paint(width, height, type.toStdString(), false);
    const QImage drawn = Paint(width, height, type.toStdString(), true);
    // Antialiased corners may round differently by a step or two.
    QVERIFY2(LargestDifference(copied, drawn) <= 2, qPrintable(QString::number(LargestDifference(copied, drawn))));
    // And something was drawn at all: the panel is not a blank image.
    QVERIFY(copied != QImage(width, height, QImage::Format_RGB32));
    int dark = 0;
    for (int y = 0; y < height; y += 7)
      for (int x = 0; x < width; x += 7) dark += qGray(copied.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY(dark > 50);
  }
};

QTEST_MAIN(QtDrawingContextTest)
#include "qt_drawing_context_test.moc"
