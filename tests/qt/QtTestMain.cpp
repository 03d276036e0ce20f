// Test runner for the Qt backend: one QApplication for every test, on the offscreen platform
// unless the environment names another. Listing the tests needs no application.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLocale>

#include <memory>

#include "qvcalendar/qt/Headless.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) {
    qv::qt::PrepareHeadless();
    application = std::make_unique<QApplication>(argc, argv);
    // The calendars follow the locale, and the tests count columns from Sunday: they run in US
    // English whatever the machine's locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The calendars size their cells to the application's font: the tests name it rather than
    // take the desktop's.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  }
  return RUN_ALL_TESTS();
}
