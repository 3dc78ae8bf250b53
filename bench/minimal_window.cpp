// The floor of the start-up benchmark: the least a Qt Widgets program does to
// show a window of the main window's size and paint it once. With
// VARNEL_REPORT_FIRST_PAINT=1 it says when, as varnel does:
// "first-paint NANOSECONDS" (the wall clock) on stderr.
//
//   minimal_window [WIDTH HEIGHT]     1590 x 905 unless given
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
class FirstPaintWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_reported) return;
    m_reported = true;
    const char* report = std::getenv("VARNEL_REPORT_FIRST_PAINT");
    if (report == nullptr || std::strcmp(report, "1") != 0) return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  }

 private:
  bool m_reported = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 1590;
  const int height = argc > 2 ? std::atoi(argv[2]) : 905;
  FirstPaintWindow window;
  window.setWindowTitle("minimal window");
  window.resize(width > 0 ? width : 1590, height > 0 ? height : 905);
  window.show();
  return QApplication::exec();
}
