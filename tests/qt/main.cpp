// The Qt tests need one application object for the whole run.
#include <QApplication>

#include <gtest/gtest.h>

#include "qt/application_setup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Started as the game starts.
  const qm::FontConfigAhead fonts;
  QApplication app(argc, argv);
  const qm::ApplicationSetup setup;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
