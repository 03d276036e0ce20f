#pragma once
// Qt in a process that shows no window: the command-line programs, the benchmarks and the tests.

#include "qvcalendar/qt/Export.h"

namespace qv::qt {

// Call before the QGuiApplication is made. Picks the offscreen platform unless QT_QPA_PLATFORM
// names another, so that no display is needed. Outside a desktop session (a build machine, CI)
// there is no XDG_RUNTIME_DIR; gives Qt the private directory that it would fall back to, without
// the warning it prints when it does so itself.
QV_WIDGETS_EXPORT void PrepareHeadless();

}  // namespace qv::qt
