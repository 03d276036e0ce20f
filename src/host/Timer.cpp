/*
 * Each setter stores its value and calls UpdateTimer, which kills the platform timer and starts it
 * again only when the timer is enabled, has a nonzero interval and has a handler. The hidden
 * window is made when first needed, its procedure calls the handler on WM_TIMER, and it is
 * destroyed with the timer.
 */
#include "qvcalendar/host/Timer.h"

#include "qvcalendar/host/Platform.h"

namespace qv {

TTimer::TTimer(Platform& platform, TComponent* owner)
    : TComponent(owner), PlatformUser(platform) {}

TTimer::~TTimer() {
  if (window_) UsedPlatform()->DestroyWindow(window_);
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (value == interval_) return;
  interval_ = value;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // Each TTimer has its own hidden window and sets only this one timer on it, so a fixed id is
  // enough.
  constexpr std::uintptr_t Id = 1;
  Platform* platform = UsedPlatform();
  if (!platform) return;
  if (window_) platform->KillTimer(window_, Id);
  if (!enabled_ || interval_ == 0 || !onTimer_) return;
  if (!window_) {
    window_ = platform->CreateWindow({}, [this](TMessage& m) {
      if (m.Msg == WM_TIMER) onTimer_(this);
    });
  }
  platform->SetTimer(window_, Id, interval_);
}

}  // namespace qv
