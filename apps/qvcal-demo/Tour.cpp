/*
 * Drives the calendar with synthetic mouse events at points taken from its own geometry, as a
 * user's mouse would. weekToSelect picks a panel and a week row. selectWeek presses on that row's
 * first shown cell, moves over every shown cell and releases on the last. openMonthList presses on
 * the last panel's caption and moves once, and monthList then looks for the popup's visible
 * window. Every event is delivered synchronously, and pending events are processed straight after,
 * so the checks that follow see the calendar's answer.
 */
#include "Tour.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace qvdemo {
namespace {

// Integer midpoint: Left 10 and Right 41 give an x of 25.
QPoint Centre(const qv::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

}  // namespace

Tour::Tour(qv::qt::QVCalendarWidget& calendar) : calendar_(calendar) {}

void Tour::mouse(QEvent::Type type, QPoint client, Qt::MouseButtons held) {
  qv::TQVCalendar& calendar = calendar_.calendar();
  QWidget* window = qv::qt::ApplicationPlatform().Widget(calendar.Handle());
  // The point goes from calendar client coordinates to screen coordinates, then into the target
  // widget's local ones, so the event's local and global positions agree.
  const qv::TPoint screen = calendar.ClientToScreen({client.x(), client.y()});
  const QPointF global(screen.X, screen.Y);
  // Move events carry no button of their own; the buttons still down are passed in held.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, window->mapFromGlobal(global), global, button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
  // Handles whatever the calendar posted in answer, such as repaints, before the next event is
  // sent.
  QCoreApplication::processEvents();
}

void Tour::weekToSelect(int& column, int& row, int& week) const {
  const qv::TQVCalendar& calendar = calendar_.calendar();
  const QDate today = qv::qt::ToQDate(qv::Date());
  // Gives the panel column and row that show today's month; the values fall outside the grid when
  // no panel shows that month.
  calendar.IndexesFromDate(today.month(), today.year(), column, row);
  const bool shown = column >= 0 && row >= 0 && column < calendar.MonthsInWidth() &&
                     row < calendar.MonthsInHeight();
  if (!shown) {
    column = row = 0;
    // Fallback: the first panel's third week row, out of six.
    week = 2;
    return;
  }
  // The Y of the day's point is its week row within the panel.
  week = calendar.GetPointFromDate(today.day(), column, row).Y;
}

bool Tour::selectWeek(QString& error) {
  const qv::TQVCalendar& calendar = calendar_.calendar();
  int column = 0, row = 0, week = 0;
  weekToSelect(column, row, week);
  std::vector<QPoint> cells;
  const qv::TQVMonthData& panel = calendar.Months()[column][row];
  for (int i = 0; i < 7; ++i) {
    // Hidden cells, such as neighbour-month days that are not shown, are skipped, so a week at the
    // edge of a month may give fewer than seven points.
    if (panel.Cells[i][week].Flags & qv::dcShown) {
      cells.push_back(Centre(calendar.CellRect(column, row, i, week)));
    }
  }
  if (!cells.empty()) {
    // The first point gets both the press and a move; the release is sent with no button held,
    // since the button is then up.
    mouse(QEvent::MouseButtonPress, cells.front(), Qt::LeftButton);
    for (const QPoint& cell : cells) mouse(QEvent::MouseMove, cell, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, cells.back(), Qt::NoButton);
  }
  // Both the case with no shown cells and a drag that the calendar ignored end up here.
  if (calendar_.selectedDates().isEmpty()) {
    error = QStringLiteral("the tour's drag across a week selected nothing (SelectionKind skNone?)");
    return false;
  }
  return true;
}

bool Tour::openMonthList(QString& error) {
  const qv::TQVCalendar& calendar = calendar_.calendar();
  // The last panel is the one at the bottom right of the grid.
  const qv::TRect caption =
      calendar.CaptionRect(calendar.MonthsInWidth() - 1, calendar.MonthsInHeight() - 1);
  mouse(QEvent::MouseButtonPress, Centre(caption), Qt::LeftButton);
  // The held pointer's first move: the list marks the month under it, its middle one.
  mouse(QEvent::MouseMove, Centre(caption) + QPoint(0, 1), Qt::LeftButton);
  if (!monthList()) {
    error = QStringLiteral("the month list did not open on the tour's press on a caption "
                           "(EnableCaptionPopup False?)");
    return false;
  }
  return true;
}

QWidget* Tour::monthList() const {
  qv::TQVCPopupListBox* list = calendar_.calendar().PopupList();
  // HandleAllocated is checked first so that the query does not need the list's window to exist.
  if (!list || !list->HandleAllocated()) return nullptr;
  QWidget* window = qv::qt::ApplicationPlatform().Widget(list->Handle());
  return window && window->isVisible() ? window : nullptr;
}

}  // namespace qvdemo
