// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least a Qt Widgets program does to
// show a window of the main window's size and paint it once. With
// VARNEL_REPORT_FIRST_PAINT=1 it says when, as varnel does:
// "first-paint NANOSECONDS" (the wall clock) on stderr.
//
//   minimal_window [--text] [WIDTH HEIGHT]     1590 x 905 unless given
//
// --text gives the window a menu bar of five menus and paints one line of
// text: what any window that shows words pays for fonts, on top of the floor.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
class FirstPaintWindow : public QWidget {
 public:
  explicit FirstPaintWindow(bool text) : m_text(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_text) painter.drawText(20, 40, "Click on any button to change its configuration.");
    if (m_reported) return;
    m_reported = true;
    const char* report = std::getenv("VARNEL_REPORT_FIRST_PAINT");
    if (report == nullptr || std::strcmp(report, "1") != 0) return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  }

 private:
  bool m_text;
  bool m_reported = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int arg = 1;
  const bool text = argc > arg && std::strcmp(argv[arg], "--text") == 0;
  if (text) ++arg;
  const int width = argc > arg + 1 ? std::atoi(argv[arg]) : 1590;
  const int height = argc > arg + 1 ? std::atoi(argv[arg + 1]) : 905;
  QMainWindow window;
  window.setWindowTitle("minimal window");
  window.setCentralWidget(new FirstPaintWindow(text));
  if (text) {
    for (const char* title : {"&File", "&Edit", "&Target", "&Configure", "&Help"}) {
      QMenu* menu = window.menuBar()->addMenu(title);
      for (int i = 1; i <= 8; ++i) menu->addAction(QString("Command %1").arg(i));
    }
  }
  window.resize(width > 0 ? width : 1590, height > 0 ? height : 905);
  window.show();
  return QApplication::exec();
}
