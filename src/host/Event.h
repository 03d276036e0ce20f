#pragma once
// TEvent: where a component keeps one event handler.
//
// A handler may assign, clear or replace any event from inside any handler, its own included. A
// handler is a (code, data) pair that outlives its storage: storing a new one must not destroy
// the one that is running. So the stored handler is shared, and a call holds its own reference
// to it until the handler returns; an assignment made meanwhile takes effect from the next call.

#include <functional>
#include <memory>
#include <utility>

namespace qv {

template <class Handler>
class TEvent;

template <class... Args>
class TEvent<std::function<void(Args...)>> {
 public:
  using Handler = std::function<void(Args...)>;

  TEvent() = default;
  TEvent(Handler handler) { *this = std::move(handler); }  // NOLINT: assigned like the handler

  TEvent& operator=(Handler handler) {
    handler_ = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
    return *this;
  }

  explicit operator bool() const { return handler_ != nullptr; }

  // Calls the handler, when one is assigned.
  void operator()(Args... args) const {
    const std::shared_ptr<const Handler> running = handler_;
    if (running) (*running)(std::forward<Args>(args)...);
  }

  // The handler itself, for chaining it from another one.
  Handler Get() const { return handler_ ? *handler_ : Handler(); }

 private:
  std::shared_ptr<const Handler> handler_;
};

}  // namespace qv
