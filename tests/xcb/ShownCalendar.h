#pragma once
// The calendar widget in a shown window on a real X server, and the calendar's client geometry
// taken to the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "XServer.h"

namespace qvxcb {

class ShownCalendar : public ::testing::Test {
 protected:
  ShownCalendar() {
    auto* layout = new QVBoxLayout(&window);
    edit = new QLineEdit;
    layout->addWidget(edit);
    calendar = new qv::qt::QVCalendarWidget;
    calendar->setToday(QDate(2026, 12, 12));
    calendar->setMonthsInWidth(2);
    calendar->calendar().SetYear(2026);
    calendar->calendar().SetMonth(11);
    layout->addWidget(calendar);
    window.move(40, 40);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    host = calendar->findChild<QWidget*>();
    EXPECT_NE(host, nullptr);
    QTest::qWait(50);
  }
  ~ShownCalendar() override {
    // No test leaves a button held for the next one.
    QProcess::execute("xdotool", {"mouseup", "1"});
  }

  qv::TQVCalendar& Cal() { return calendar->calendar(); }
  QPoint ToScreen(QPoint client) {
    const qv::TPoint p = Cal().ClientToScreen({client.x(), client.y()});
    return {p.X, p.Y};
  }
  // A client rectangle [Left, Right) x [Top, Bottom) of the calendar, on the screen.
  QRect RectOnScreen(const qv::TRect& r) {
    return {ToScreen(QPoint(r.Left, r.Top)), QSize(r.Right - r.Left, r.Bottom - r.Top)};
  }
  // The cell of a shown day, in client coordinates.
  qv::TRect CellOf(const QDate& day) {
    qv::TDate date = qv::EncodeDate(day.year(), day.month(), day.day());
    for (int column = 0; column < Cal().MonthsInWidth(); ++column) {
      for (int i = 0; i < 7; ++i) {
        for (int t = 0; t < 6; ++t) {
          const qv::TQVDayCell& cell = Cal().Months()[column][0].Cells[i][t];
          if ((cell.Flags & qv::dcShown) && cell.Date == date) return Cal().CellRect(column, 0, i, t);
        }
      }
    }
    ADD_FAILURE() << "day not shown";
    return {};
  }
  QPoint DayOnScreen(const QDate& day) {
    const QPoint c = Centre(CellOf(day));
    return ToScreen(c);
  }
  QPoint InHost(QPoint screen) { return host->mapFromGlobal(screen); }
  // The month popup, when it is shown.
  QWidget* Popup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != &window && w->isVisible() && (w->windowFlags() & Qt::Tool)) return w;
    }
    return nullptr;
  }
  // The window that has the X server's input focus.
  static WId XFocus() {
    QProcess p;
    p.start("xdotool", {"getwindowfocus"});
    p.waitForFinished();
    return p.readAllStandardOutput().trimmed().toULongLong();
  }
  QDate FirstMonth() { return QDate(Cal().Year(), Cal().Month(), 1); }

  QWidget window;
  QLineEdit* edit = nullptr;
  qv::qt::QVCalendarWidget* calendar = nullptr;
  QWidget* host = nullptr;
};

}  // namespace qvxcb
