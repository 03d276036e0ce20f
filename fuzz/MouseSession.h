#pragma once
// Mouse input for the calendar fuzz target: presses, moves and releases of any button with any
// keys at any screen point (mostly around the calendar), clock advances, queued messages and a
// capture taken by another window, as a window system can deliver them. After each, it checks
// what the gestures promise: one OnSelectionChange for every gesture that ends, at most one month
// step with it, and no month-button timer once no button holds it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/calendar/PopupList.h"

namespace qvfuzz {

class MouseSession {
 public:
  MouseSession(qv::sim::SimPlatform& sim, qv::TQVCalendar& calendar)
      : sim_(sim), calendar_(calendar), other_(nullptr) {}

  // Handlers that change the control make its event counts meaningless; from then on only the
  // timer and the ranges are checked.
  void HandlersMeddle() { meddling_ = true; }

  void Step(FuzzedDataProvider& data) {
    calendar_.HandleNeeded();
    int changes = 0, steps = 0;
    if (!meddling_) {
      calendar_.SetOnSelectionChange([&changes](qv::TObject*) { ++changes; });
      calendar_.SetOnDatesChanged([&steps](qv::TObject*, qv::TDate, qv::TDate) { ++steps; });
    }
    const bool selecting = calendar_.Selecting();
    Act(data);
    if (!meddling_) {
      if (selecting && !calendar_.Selecting()) {
        Check(changes == 1);
        Check(steps <= 1);
      }
      calendar_.SetOnSelectionChange(nullptr);
      calendar_.SetOnDatesChanged(nullptr);
    }
    if (!calendar_.PrevButtonDown() && !calendar_.NextButtonDown()) {
      Check(sim_.TimerCount(calendar_.Handle()) == 0);
    }
    qv::TQVCPopupListBox& list = *calendar_.PopupList();
    if (!list.HandleAllocated() || !sim_.IsWindowVisible(list.Handle())) {
      Check(!list.ScrollTimer()->Enabled());
    }
  }

 private:
  static void Check(bool condition) {
    if (!condition) std::abort();
  }

  // Mostly a point on or around the calendar (the first day cell when the bytes run out), now and
  // then any point at all.
  qv::TPoint AnyPoint(FuzzedDataProvider& data) const {
    if (data.ConsumeIntegralInRange(0, 7) == 7) {
      return {data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>()};
    }
    const qv::TPoint origin = calendar_.ClientToScreen({0, 0});
    return {qv::SatAdd(origin.X, Around(data, calendar_.ClientWidth(), 20)),
            qv::SatAdd(origin.Y, Around(data, calendar_.ClientHeight(), 40))};
  }

  // An offset from -60 to size + 60, where the smallest choice of the bytes gives first.
  static int Around(FuzzedDataProvider& data, int size, int first) {
    const std::int64_t span = std::int64_t{std::max(0, size)} + 121;
    const std::int64_t pick = data.ConsumeIntegralInRange<std::int64_t>(0, span - 1);
    return static_cast<int>((pick + first + 60) % span - 60);
  }

  void Press(qv::TMouseButton button, qv::TPoint at, std::uintptr_t keys) {
    const std::uintptr_t bit = std::uintptr_t{1} << button;
    if (held_ & bit) return;  // a held button cannot be pressed again
    held_ |= bit;
    sim_.MouseDown(at, button, keys);
  }

  void Release(qv::TMouseButton button, qv::TPoint at, std::uintptr_t keys) {
    const std::uintptr_t bit = std::uintptr_t{1} << button;
    if (!(held_ & bit)) return;
    held_ &= ~bit;
    sim_.MouseUp(at, button, keys);
  }

  void Act(FuzzedDataProvider& data) {
    const auto button = static_cast<qv::TMouseButton>(data.ConsumeIntegralInRange(0, 2));
    const std::uintptr_t keys = data.ConsumeBool() ? qv::MK_CONTROL : 0;
    switch (data.ConsumeIntegralInRange(0, 7)) {
      case 0: {
        // A whole left-button gesture: press, a few moves (with time passing), release.
        Press(qv::mbLeft, AnyPoint(data), keys);
        for (int moves = data.ConsumeIntegralInRange(0, 4); moves > 0; --moves) {
          sim_.MouseMove(AnyPoint(data), data.ConsumeBool() ? qv::MK_CONTROL : 0);
          sim_.Advance(data.ConsumeIntegralInRange(0, 700));
        }
        Release(qv::mbLeft, AnyPoint(data), keys);
        break;
      }
      case 1:
        Press(button, AnyPoint(data), keys);
        break;
      case 2:
        sim_.MouseMove(AnyPoint(data), keys);
        break;
      case 3:
        Release(button, AnyPoint(data), keys);
        break;
      case 4:
        sim_.Advance(data.ConsumeIntegralInRange(0, 2500));
        break;
      case 5:
        sim_.RunMessages();
        break;
      case 6:
        // Another window takes the mouse (a dialog, a drag), or nobody holds it any more.
        if (data.ConsumeBool()) {
          sim_.SetCapture(other_.Handle());
        } else {
          sim_.ReleaseCapture();
        }
        break;
      case 7:
        calendar_.SetSelectionKind(static_cast<qv::TQVCSelectionKind>(data.ConsumeIntegralInRange(0, 4)));
        calendar_.SetMultiSelect(data.ConsumeBool());
        break;
    }
  }

  qv::sim::SimPlatform& sim_;
  qv::TQVCalendar& calendar_;
  qv::TCustomControl other_;
  std::uintptr_t held_ = 0;  // bit 1 << button while it is down
  bool meddling_ = false;
};

}  // namespace qvfuzz
