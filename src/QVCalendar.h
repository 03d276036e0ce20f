#pragma once
// Entry header of the core: the calendar control, qv::TQVCalendar, with what its interface needs
// (dates, colours, fonts, the platform). Applications include <qvcalendar/QVCalendar.h>; the
// other headers of the core keep their layer's folder below qvcalendar/ (host/, calendar/).

#include "qvcalendar/calendar/QVCalendar.h"
