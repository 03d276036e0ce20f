#pragma once
// Entry header of the Qt widget library: the calendar as a QWidget, qv::qt::QVCalendarWidget.
// Applications and the code that uic makes from a form include <qvcalendar/QVCalendarWidget.h>.

#include "qvcalendar/qt/QVCalendarWidget.h"
