#include <QApplication>
#include <QStyleFactory>

#include "core/game.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  qm::QtPlatform platform;
  qm::Game game(platform);
  qm::MainWindow window(game, platform);
  window.Start();
  return QApplication::exec();
}
