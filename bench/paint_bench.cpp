// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the whole panel with the Qt drawing context, against the floor of
// painting its 127 buttons as plain rounded rectangles with a text each.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "functions/function_list.h"
#include "panel/panel.h"
#include "panel/panel_draw_data.h"
#include "render/qt_drawing_context.h"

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

BENCHMARK(BM_PaintPanel)->Args({3840, 2160})->Args({1590, 881})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPlainRoundRects127)->Args({3840, 2160})->Args({1590, 881})->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  // tests/ui/qt_drawing_context_test checks that the fast path draws what
  // drawing every shape would.
  return bench_support::RunBenchmarks(argc, argv);
}
