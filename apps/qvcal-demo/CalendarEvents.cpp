/*
 * Connects the calendar widget's signals to entries in the event log, and installs the functions
 * by which the demo answers the calendar's questions. The constructor makes this object a child of
 * the widget, connects the signals, and then installs the mark and can-select functions and three
 * painters. Each of those functions logs or tallies its call before it answers or hands the
 * drawing to a painter from CustomDrawing. The refuse-weekends flag is the only state kept here,
 * and it is read at each can-select call.
 */
#include "CalendarEvents.h"

#include "CustomDrawing.h"
#include "DateText.h"
#include "EventLog.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qvdemo {
namespace {

// Qt numbers the days Monday 1 to Sunday 7, so ">= Saturday" (6) covers Saturday and Sunday.
bool IsWeekend(const QDate& day) { return day.dayOfWeek() >= Qt::Saturday; }

}  // namespace

CalendarEvents::CalendarEvents(qv::qt::QVCalendarWidget& calendar, EventLog& log)
    : QObject(&calendar), calendar_(calendar), log_(log) {
  connectSignals();
  installAnswers();
}

void CalendarEvents::setRefuseWeekends(bool refuse) {
  // Only the flag changes here; it takes effect at the next can-select call.
  refuseWeekends_ = refuse;
  log_.add(refuse ? QStringLiteral("Weekends may no longer be selected")
                  : QStringLiteral("Weekends may be selected again"));
}

void CalendarEvents::connectSignals() {
  using W = qv::qt::QVCalendarWidget;
  connect(&calendar_, &W::selectionChanged, this, [this] {
    const QList<QDate> days = calendar_.selectedDates();
    // Uses the singular for one day; an empty selection logs as "nothing (0 days)".
    const QString count = days.size() == 1 ? QStringLiteral("1 day")
                                           : QStringLiteral("%1 days").arg(days.size());
    log_.add(QStringLiteral("selectionChanged: %1 (%2)").arg(DaysText(days), count));
  });
  connect(&calendar_, &W::datesChanged, this, [this](QDate first, QDate last) {
    log_.add(QStringLiteral("datesChanged: %1..%2").arg(DateText(first), DateText(last)));
  });
  connect(&calendar_, &W::clicked, this,
          [this](QDate day) { log_.add(QStringLiteral("clicked: %1").arg(DateText(day))); });
  connect(&calendar_, &W::activated, this,
          [this](QDate day) { log_.add(QStringLiteral("activated: %1").arg(DateText(day))); });
  connect(&calendar_, &W::currentPageChanged, this, [this](int year, int month) {
    // The month is zero-padded to two digits, so month 6 logs as 06.
    log_.add(QStringLiteral("currentPageChanged: %1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')));
  });
}

// The calendar holds these functions; this object, a child of its widget, outlives them.
void CalendarEvents::installAnswers() {
  // Every weekend day is marked, whatever the refuse flag says, and each call is tallied with its
  // result.
  calendar_.setMarkFunction([this](const QDate& day) {
    const bool marked = IsWeekend(day);
    log_.tally(QStringLiteral("OnMark"), day, marked, QStringLiteral("marked"));
    return marked;
  });
  calendar_.setCanSelectFunction([this](const QDate& day) {
    // Only weekend days are refused, and only while refuseWeekends_ is set; every answer is
    // logged.
    const bool can = !(refuseWeekends_ && IsWeekend(day));
    log_.add(QStringLiteral("OnCanSelect %1: %2").arg(DateText(day), can ? "yes" : "no"));
    return can;
  });
  // Each painter is built once, when the functions are installed, and kept in the lambda's
  // capture. Every call is tallied before the painter draws.
  calendar_.setCellPainter([this, paint = RoundedCellPainter(calendar_)](
                               QPainter& painter, const QRect& rect,
                               const qv::qt::QVCalendarWidget::Cell& cell) {
    log_.tally(QStringLiteral("OnCellDraw"), cell.date, cell.selected, QStringLiteral("selected"));
    paint(painter, rect, cell);
  });
  // Captions and titles are counted by their month's first day.
  calendar_.setCaptionPainter([this, paint = BandCaptionPainter(calendar_)](
                                  QPainter& painter, const QRect& rect, int month, int year) {
    log_.tally(QStringLiteral("OnCaptionDraw"), QDate(year, month, 1));
    paint(painter, rect, month, year);
  });
  calendar_.setTitlePainter([this, paint = WeekendTitlePainter(calendar_)](
                                QPainter& painter, const QRect& rect, int month, int year, int day) {
    // The day argument goes only to the painter.
    log_.tally(QStringLiteral("OnTitleDraw"), QDate(year, month, 1));
    paint(painter, rect, month, year, day);
  });
}

}  // namespace qvdemo
