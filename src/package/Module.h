#pragma once
// The module's registration with the designer's palette, and its version. The start-up and
// shut-down are the calendar's own (calendar/ModuleStartup.h), since every calendar runs it.

#include <string_view>

#include "calendar/ModuleStartup.h"

namespace qv {

// Puts TQVCalendar on the palette page "Tandrel".
void Register();

// File and product version of the module.
std::string_view PackageVersion();

}  // namespace qv
