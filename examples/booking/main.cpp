// Books days off: working days from today on, up to ten at a time, with a few already booked.
#include <QApplication>

#include "BookingWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDate today = QDate::currentDate();
  const QDate nextMonday = today.addDays(8 - today.dayOfWeek());
  BookingWindow window({nextMonday.addDays(1), nextMonday.addDays(2), nextMonday.addDays(11)});
  window.show();
  return app.exec();
}
