/*
 * Runs the windowed game: platform, game and window are built in order, then Qt's event loop gives
 * the exit status.
 */
#include <QApplication>

#include "core/game.h"
#include "qt/application_setup.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
  const qm::FontConfigAhead fonts;
  QApplication app(argc, argv);
  const qm::ApplicationSetup setup;
  qm::QtPlatform platform;
  qm::Game game(platform);
  qm::MainWindow window(game, platform);
  window.Start();
  return QApplication::exec();
}
