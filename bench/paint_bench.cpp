// Painting the whole panel with the Qt drawing context, against the floor of
// painting its 127 buttons as plain rounded rectangles with a text each.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "functions/function_list.h"
#include "panel/panel.h"
#include "panel/panel_draw_data.h"
#include "ui/qt_drawing_context.h"

namespace {
struct PaintSetup {
  PaintSetup(int width, int height) : image(width, height, QImage::Format_RGB32) {
    functions.Reset(true);
    panel.SetDefaults(functions);
    data.functions = &functions;
    data.targetName = "<none selected>";
    image.fill(Qt::white);
  }
  CFunctionList functions;
  CPanel panel;
  PanelDrawData data;
  QImage image;
};

void BM_PaintPanel(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  PaintSetup setup(width, height);
  const QFont font = CQtDrawingContext::PanelFont(width, height);
  for (auto _ : state) {
    QPainter painter(&setup.image);
    CQtDrawingContext dc(painter, font);
    setup.panel.Draw(dc, {0, 0, width, height}, setup.data);
  }
  benchmark::DoNotOptimize(setup.image.constBits());
}

// The same number of buttons at the same size, with no layout, no label
// fitting and no colour changes: what a paint cannot go below.
void BM_PaintPlainRoundRects127(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  PaintSetup setup(width, height);
  const QFont font = CQtDrawingContext::PanelFont(width, height);
  const int32_t bw = (65 * width) / 1590;
  const int32_t bh = (65 * height) / 881;
  const std::string label = "PVW 1";
  for (auto _ : state) {
    QPainter painter(&setup.image);
    CQtDrawingContext dc(painter, font);
    for (int32_t i = 0; i < 127; ++i) {
      const int32_t left = (i % 16) * bw;
      const int32_t top = (i / 16) * bh;
      dc.DrawRoundRect({left, top, left + bw, top + bh}, 10, 10);
      dc.DrawText(left + 4, top + 4, label);
    }
  }
  benchmark::DoNotOptimize(setup.image.constBits());
}

// The drawing context copies the outline of each button from one drawn per
// size; on a recording surface it draws every shape itself. The replayed
// recording must give the same image, up to rounding in antialiased pixels.
bool SameDrawingAsShapesDrawnOneByOne(int width, int height) {
  PaintSetup copied(width, height);
  PaintSetup replayed(width, height);
  const QFont font = CQtDrawingContext::PanelFont(width, height);
  {
    QPainter painter(&copied.image);
    CQtDrawingContext dc(painter, font);
    copied.panel.Draw(dc, {0, 0, width, height}, copied.data);
  }
  QPicture recording;
  {
    QPainter painter(&recording);
    CQtDrawingContext dc(painter, font);
    replayed.panel.Draw(dc, {0, 0, width, height}, replayed.data);
  }
  {
    QPainter painter(&replayed.image);
    painter.drawPicture(0, 0, recording);
  }
  int differing = 0;
  int largest = 0;
  for (int y = 0; y < height; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(copied.image.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(replayed.image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (a[x] == b[x]) continue;
      ++differing;
      largest = std::max({largest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                          std::abs(qBlue(a[x]) - qBlue(b[x]))});
    }
  }
  std::fprintf(stderr, "paint check %dx%d: %d of %d pixels differ, by at most %d of 255\n", width, height, differing,
               width * height, largest);
  return largest <= 2;
}

BENCHMARK(BM_PaintPanel)->Args({3840, 2160})->Args({1590, 881})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPlainRoundRects127)->Args({3840, 2160})->Args({1590, 881})->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (!SameDrawingAsShapesDrawnOneByOne(3840, 2160) || !SameDrawingAsShapesDrawnOneByOne(1590, 881)) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
