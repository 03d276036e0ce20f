/*
 * Registers the calendar class with the designer's palette under a factory that builds it for an
 * owner, and reports the package version.
 */
#include "qvcalendar/package/Module.h"

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Registry.h"
#include "qvcalendar/package/Version.h"

namespace qv {

void Register() {
  RegisterComponents("Tandrel", {{"TQVCalendar", [](TComponent* owner) -> std::unique_ptr<TComponent> {
                                    return std::make_unique<TQVCalendar>(owner);
                                  }}});
}

std::string_view PackageVersion() { return QV_PACKAGE_VERSION; }

}  // namespace qv
