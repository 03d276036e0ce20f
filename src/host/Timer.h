#pragma once
// TTimer: OnTimer every Interval milliseconds while Enabled, through the message loop.

#include "qvcalendar/host/Event.h"
#include "qvcalendar/host/Messages.h"
#include "qvcalendar/host/Object.h"
#include "qvcalendar/host/Platform.h"

namespace qv {

class TTimer : public TComponent, public PlatformUser {
 public:
  // The timer runs on platform: a control's timer on the control's platform; without one, on the
  // thread's default platform.
  explicit TTimer(Platform& platform, TComponent* owner = nullptr);
  explicit TTimer(TComponent* owner = nullptr) : TTimer(DefaultPlatform(), owner) {}
  ~TTimer() override;

  // Setting a value the timer already has leaves a running timer undisturbed; any other change
  // starts the interval afresh.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);
  void SetOnTimer(TNotifyEvent handler);

 private:
  // Runs the platform timer exactly while the timer is enabled, has an interval and a handler.
  void UpdateTimer();
  void PlatformDestroyed() override { window_ = 0; }

  bool enabled_ = true;
  unsigned interval_ = 1000;
  TEvent<TNotifyEvent> onTimer_;
  // A hidden window of its own receives the WM_TIMER messages.
  HWND window_ = 0;
};

}  // namespace qv
