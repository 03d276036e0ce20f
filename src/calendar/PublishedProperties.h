#pragma once
// The calendar's published properties, described once: persistence, the Qt property bindings and
// the demo's property panel are all driven from this table. Order: the control's own properties in
// their published order, then the inherited ones it publishes (Color, Ctl3D, Font).

#include <string>
#include <string_view>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/PropertyText.h"

namespace qv {

using CalendarProperty = PropertyInfo<TQVCalendar>;

QV_CORE_EXPORT const std::vector<CalendarProperty>& PublishedProperties();
QV_CORE_EXPORT const CalendarProperty* FindPublishedProperty(std::string_view name);
// The property of a name the table has (a Qt property's accessor names its own).
QV_CORE_EXPORT const CalendarProperty& PublishedProperty(std::string_view name);

QV_CORE_EXPORT std::string WriteCalendarProperties(const TQVCalendar& calendar);
QV_CORE_EXPORT PropertyReadResult ReadCalendarProperties(TQVCalendar& calendar,
                                                         std::string_view text);

}  // namespace qv
