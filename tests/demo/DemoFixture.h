#pragma once
// The demo's window, shown on the offscreen platform, with 12 December 2026 as today: the months
// from November 2026 to April 2027.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QMouseEvent>
#include <QWidget>

#include <ostream>

#include "EventLog.h"
#include "MainWindow.h"
#include "PropertyPanel.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtPlatform.h"

// Strings as text in the tests' messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class DemoWindow : public ::testing::Test {
 protected:
  DemoWindow() {
    window.show();
    QCoreApplication::processEvents();
  }

  qv::TQVCalendar& Cal() { return window.calendar().calendar(); }
  QWidget* CalendarWindow() { return qv::qt::ApplicationPlatform().Widget(Cal().Handle()); }

  // A shown day's cell, in the calendar's client coordinates.
  qv::TRect DayCell(const QDate& day) {
    int column = 0, row = 0;
    Cal().IndexesFromDate(day.month(), day.year(), column, row);
    const qv::TPoint cell = Cal().GetPointFromDate(day.day(), column, row);
    return Cal().CellRect(column, row, cell.X, cell.Y);
  }
  // The centre of a shown day's cell, in the calendar's client coordinates.
  QPoint DayPoint(const QDate& day) {
    const qv::TRect r = DayCell(day);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // A client point of the calendar in its window's coordinates, which start at the frame.
  QPoint InWindow(QPoint client) {
    const qv::TPoint screen = Cal().ClientToScreen({client.x(), client.y()});
    return CalendarWindow()->mapFromGlobal(QPoint(screen.X, screen.Y));
  }
  // A press and release of the left button, as the window system delivers them.
  void Click(const QDate& day) {
    QWidget* target = CalendarWindow();
    const QPoint at = InWindow(DayPoint(day));
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
  }
  std::string Held(const char* property) {
    const qv::CalendarProperty* p = qv::FindPublishedProperty(property);
    return qv::FormatPropertyValue(p->Type, p->Get(Cal()));
  }
  bool LogHas(const QString& line) { return window.log().lines().contains(line); }

  qvdemo::MainWindow window{QDate(2026, 12, 12)};
};
