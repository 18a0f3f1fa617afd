// The program's folder is the executable's, whatever the current folder.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qm
