// Test runner for the Qt backend: one QApplication for every test, on the offscreen platform
// unless the environment names another. Listing the tests needs no application.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "qvcalendar/qt/Headless.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) {
    qv::qt::PrepareHeadless();
    application = std::make_unique<QApplication>(argc, argv);
  }
  return RUN_ALL_TESTS();
}
