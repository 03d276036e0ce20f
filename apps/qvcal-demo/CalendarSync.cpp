#include "CalendarSync.h"

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qvdemo {

void FitWidgetToCalendar(qv::qt::QVCalendarWidget& widget) {
  qv::TQVCalendar& calendar = widget.calendar();
  if (calendar.Left() != 0 || calendar.Top() != 0) {
    calendar.SetBounds(0, 0, calendar.Width(), calendar.Height());
  }
  // The fixedSize setter is where the widget lays itself out for the calendar, whether or not the
  // value changes: a FixedSize turned off on the calendar alone would leave the widget fixed.
  widget.setFixedSize(calendar.FixedSize());
}

}  // namespace qvdemo
