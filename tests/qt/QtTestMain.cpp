// Test runner for the Qt backend: one QGuiApplication for every test, on the offscreen platform
// unless the environment names another. Listing the tests needs no application.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

#include "qt/Headless.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QGuiApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) {
    qv::qt::PrepareHeadless();
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  return RUN_ALL_TESTS();
}
