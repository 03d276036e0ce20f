// Test runner for the Qt Quick item: one QGuiApplication (no widgets) for every test, on the
// offscreen platform with Qt Quick's software renderer unless the environment names others.

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QLocale>

#include <memory>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QGuiApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) {
    application = std::make_unique<QGuiApplication>(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  }
  return RUN_ALL_TESTS();
}
