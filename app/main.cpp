#include <QApplication>

#include "qt/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qm::MainWindow window;
  window.showMaximized();
  return QApplication::exec();
}
