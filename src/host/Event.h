#pragma once
// TEvent: where a component keeps one event handler.
//
// A handler may assign, clear or replace any event from inside any handler, its own included. A
// handler is a (code, data) pair that outlives its storage: storing a new one must not destroy
// the one that is running. So a handler replaced while calls of it are running is only retired,
// and it is freed when the last of its own calls returns; an assignment made meanwhile takes
// effect from the next call. Each handler counts its own calls rather than the event counting
// all of them: a handler that replaces itself on every call, called again and again from inside
// a call that does not end soon (a nested message loop, a handler that calls its event in a
// loop), would otherwise keep every handler it ever replaced until that outer call returned.
// (Counting calls costs nothing like the atomic reference counts of a shared handler, which
// matters for a handler asked about every day of a layout.)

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
    std::unique_ptr<Slot> next =
        handler ? std::make_unique<Slot>(Slot{std::move(handler), 0}) : nullptr;
    if (handler_ && handler_->running > 0) retired_.push_back(std::move(handler_));
    // The old handler, when not running, goes after the new one is in place: its destructor may
    // use the event.
    const std::unique_ptr<Slot> old = std::exchange(handler_, std::move(next));
    return *this;
  }

  explicit operator bool() const { return handler_ != nullptr; }

  // Calls the handler, when one is assigned.
  void operator()(Args... args) const {
    if (!handler_) return;
    Slot& slot = *handler_;
    const Running guard(*this, slot);
    slot.code(std::forward<Args>(args)...);
  }

  // The handler itself, for chaining it from another one.
  Handler Get() const { return handler_ ? handler_->code : Handler(); }

 private:
  struct Slot {
    Handler code;
    int running;  // calls of this handler that have not returned
  };

  // Counts a running call of one handler, and frees that handler when it was retired meanwhile
  // and this was the last of its calls (also when the call throws).
  struct Running {
    Running(const TEvent& e, Slot& s) : event(e), slot(s) { ++slot.running; }
    ~Running() {
      if (--slot.running > 0 || &slot == event.handler_.get()) return;
      auto& retired = event.retired_;
      for (auto it = retired.begin(); it != retired.end(); ++it) {
        if (it->get() != &slot) continue;
        // Out of the list before it is destroyed: its destructor may use the event.
        const std::unique_ptr<Slot> gone = std::move(*it);
        retired.erase(it);
        return;
      }
    }
    const TEvent& event;
    Slot& slot;
  };

  std::unique_ptr<Slot> handler_;
  // Replaced handlers with calls still running; few: at most one per running call.
  mutable std::vector<std::unique_ptr<Slot>> retired_;
};

}  // namespace qv
