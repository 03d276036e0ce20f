#pragma once
// The module's registration with the designer's palette, and its version. The start-up and
// shut-down are the calendar's own (calendar/ModuleStartup.h), since every calendar runs it.

#include <string_view>

#include "qvcalendar/calendar/ModuleStartup.h"
#include "qvcalendar/host/Export.h"

namespace qv {

// Puts TQVCalendar on the palette page "Tandrel".
QV_CORE_EXPORT void Register();

// File and product version of the module.
QV_CORE_EXPORT std::string_view PackageVersion();

}  // namespace qv
