#pragma once
// Qt's keys and modifiers as the host's virtual-key codes and shift state.

#include <Qt>

#include "qvcalendar/host/Keys.h"
#include "qvcalendar/host/Mouse.h"

namespace qv::qt {

// 0 for a key the host has no code for.
TVirtualKey VirtualKeyOf(int qtKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace qv::qt
