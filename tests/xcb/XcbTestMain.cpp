// Test runner for the calendar widget on a real X server: one QApplication on Qt's xcb platform,
// the path a desktop user takes. The test command starts an X server of its own (with_xvfb.sh)
// and no window manager. Listing the tests needs no display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLocale>

#include <memory>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) {
    qputenv("QT_QPA_PLATFORM", "xcb");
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
