// The program's folder is the executable's, whatever the current folder.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "qt/qt_platform.h"

namespace qm {
namespace {

TEST(QtPlatform, AppPathIsTheExecutablesFolderNotTheCurrentOne) {
  const QString before = QDir::currentPath();
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  QtPlatform platform;
  const std::string folder = platform.AppPath();
  QDir::setCurrent(before);
  EXPECT_EQ(QString::fromStdString(folder), QCoreApplication::applicationDirPath());
  EXPECT_NE(QString::fromStdString(folder), elsewhere.path());
}

// A wait woken only by something that runs no handler (a movie's frame, a
// paint) leaves the window alone; one that ran a handler brings it in step.
TEST(QtPlatform, AWaitSyncsTheWindowOnlyWhenAnEventReachedTheGame) {
  QtPlatform platform;
  Game game(platform);
  QWidget window;
  int syncs = 0;
  unsigned long raised = 0;
  platform.Attach(game, &window, [&] { ++syncs; });
  platform.CountEventsWith([&] { return raised; });

  struct Case {
    const char* wake;
    bool handlerRan;
    int syncsAfter;  // from the second wait on
  };
  // After a handler ran, the game's loop may have changed the controls: the
  // next wait syncs before it waits.
  const Case cases[] = {
      {"a tick", false, 0}, {"a click", true, 1}, {"a tick after it", false, 1}, {"a tick again", false, 0}};
  QTimer::singleShot(0, [] {});
  platform.WaitEvents();  // the first wait brings the window in step before it waits
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wake);
    syncs = 0;
    QTimer::singleShot(0, [&] { raised += c.handlerRan ? 1 : 0; });
    platform.WaitEvents();
    EXPECT_EQ(syncs, c.syncsAfter);
  }
}

}  // namespace
}  // namespace qm
