/*
 * Prepares a Qt application without a display, the C locale and the mounted resources before
 * running the tests.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "drive/inspector.h"
#include "platform/engine/resources.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  quellmoor::RunWithoutDisplay();
  const QGuiApplication application(argc, argv);
  QLocale::setDefault(QLocale::c());
  quellmoor::resources::Mount();
  return RUN_ALL_TESTS();
}
