#pragma once

namespace qv::qt {
class QVCalendarWidget;
}

namespace qvdemo {

// After a change made on the calendar itself (a property set through the published table, a
// property file read), lays the widget out for it: the widget takes the calendar's size, or gives
// the calendar its own when the calendar does not size itself, and the calendar's window stays at
// the widget's origin. The widget's own Left and Top are its layout's to decide, so a Left or Top
// set on the calendar comes back as 0.
void FitWidgetToCalendar(qv::qt::QVCalendarWidget& widget);

}  // namespace qvdemo
