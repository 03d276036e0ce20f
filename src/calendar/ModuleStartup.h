#pragma once
// The module's start-up and shut-down.
//
// The start-up installs the side-week cursor (the mirrored arrow) as Screen's cursor 34 when it
// runs with no start-up outstanding; later ones only count, and each shut-down counts one down,
// never below zero. A calendar runs the start-up when it is built, if none is outstanding, so the
// cursor is there before any control sees the mouse. Calendars are built on any thread: the count
// and the installation are locked.

#include "qvcalendar/host/Export.h"

namespace qv {

QV_CORE_EXPORT void InitializeModule();
QV_CORE_EXPORT void FinalizeModule();
QV_CORE_EXPORT void EnsureModuleInitialized();
QV_CORE_EXPORT bool ModuleInitialized();

}  // namespace qv
