#pragma once
// Root classes of the component model.

#include <cstdint>
#include <functional>
#include <string>

#include "qvcalendar/host/Export.h"

namespace qv {

class QV_CORE_EXPORT TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TComponentStateFlag : std::uint32_t { csLoading = 1, csDesigning = 2 };

// A component has an owner and a name. Owners in C++ keep their components alive themselves (by
// value or unique_ptr); the owner pointer only tells who that is.
class QV_CORE_EXPORT TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner) : owner_(owner) {}
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::uint32_t ComponentState() const { return state_; }
  bool IsLoading() const { return (state_ & csLoading) != 0; }
  void SetDesigning(bool on) { SetStateFlag(csDesigning, on); }

  // Marks the component as being read from persisted properties; EndLoading clears the mark and
  // calls Loaded.
  void BeginLoading() { SetStateFlag(csLoading, true); }
  void EndLoading() {
    SetStateFlag(csLoading, false);
    Loaded();
  }

 protected:
  // Called once the persisted properties have been read.
  virtual void Loaded() {}

 private:
  void SetStateFlag(std::uint32_t flag, bool on) { state_ = on ? (state_ | flag) : (state_ & ~flag); }

  TComponent* owner_;
  std::string name_;
  std::uint32_t state_ = 0;
};

}  // namespace qv
