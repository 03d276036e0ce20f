#pragma once
// TEvent: where a component keeps one event handler.
//
// A handler may assign, clear or replace any event from inside any handler, its own included. A
// handler is a (code, data) pair that outlives its storage: storing a new one must not destroy
// the one that is running. So while calls are running, a replaced handler is only retired, and
// it is freed when the outermost call returns; an assignment made meanwhile takes effect from the
// next call. (Counting calls costs nothing like the atomic reference counts of a shared handler,
// which matters for a handler asked about every day of a layout.)

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qv {

template <class Handler>
class TEvent;

template <class... Args>
class TEvent<std::function<void(Args...)>> {
 public:
  using Handler = std::function<void(Args...)>;

  TEvent() = default;
  TEvent(Handler handler) { *this = std::move(handler); }  // NOLINT: assigned like the handler
  // A copy holds the same handler, none of the running calls.
  TEvent(const TEvent& other) { *this = other.Get(); }
  TEvent& operator=(const TEvent& other) { return *this = other.Get(); }

  TEvent& operator=(Handler handler) {
    std::unique_ptr<Handler> next = handler ? std::make_unique<Handler>(std::move(handler)) : nullptr;
    if (running_ > 0 && handler_) retired_.push_back(std::move(handler_));
    handler_ = std::move(next);
    return *this;
  }

  explicit operator bool() const { return handler_ != nullptr; }

  // Calls the handler, when one is assigned.
  void operator()(Args... args) const {
    if (!handler_) return;
    const Handler& running = *handler_;
    const Running guard(*this);
    running(std::forward<Args>(args)...);
  }

  // The handler itself, for chaining it from another one.
  Handler Get() const { return handler_ ? *handler_ : Handler(); }

 private:
  // Counts a running call, and frees the retired handlers when the outermost one returns (or
  // throws).
  struct Running {
    explicit Running(const TEvent& e) : event(e) { ++event.running_; }
    ~Running() {
      if (--event.running_ == 0) event.retired_.clear();
    }
    const TEvent& event;
  };

  std::unique_ptr<Handler> handler_;
  mutable int running_ = 0;
  mutable std::vector<std::unique_ptr<Handler>> retired_;
};

}  // namespace qv
