#pragma once
// The calendar's published properties, described once: persistence, the Qt property bindings and
// the demo's property panel are all driven from this table. Order: the control's own properties in
// their published order, then the inherited ones it publishes (Color, Ctl3D, Font).

#include <string>
#include <string_view>
#include <vector>

#include "calendar/QVCalendar.h"
#include "host/PropertyText.h"

namespace qv {

using CalendarProperty = PropertyInfo<TQVCalendar>;

const std::vector<CalendarProperty>& PublishedProperties();
const CalendarProperty* FindPublishedProperty(std::string_view name);

std::string WriteCalendarProperties(const TQVCalendar& calendar);
PropertyReadResult ReadCalendarProperties(TQVCalendar& calendar, std::string_view text);

}  // namespace qv
