// varnel: the desktop program.
#include <QApplication>

#include "ui/varnel_app.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Varnel");
  QApplication::setApplicationVersion(VARNEL_VERSION);
  QStringList documents = QApplication::arguments().mid(1);
  CVarnelApp app;
  if (!app.InitInstance(documents)) return 1;
  return QApplication::exec();
}
