#pragma once
// Mouse buttons, the shift-state set and the mouse events of a control.

#include <cstdint>
#include <functional>

#include "qvcalendar/host/Object.h"

namespace qv {

enum TMouseButton : int { mbLeft, mbRight, mbMiddle };

// The shift-state set: the keys and buttons held, one bit each.
using TShiftState = std::uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

}  // namespace qv
