/*
 * Keeps one locked count of outstanding start-ups in a function-local static. Only the start-up
 * that finds the count at zero installs the cursor loaded from the RIGHTARROW resource.
 * EnsureModuleInitialized starts up only when none is outstanding, so repeated calls leave the
 * count at 1.
 */
#include "qvcalendar/calendar/ModuleStartup.h"

#include <mutex>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/calendar/Resources.h"
#include "qvcalendar/host/Screen.h"

namespace qv {
namespace {

struct Startups {
  std::mutex mutex;
  int count = 0;
};

Startups& State() {
  static Startups state;
  return state;
}

// The caller must hold state.mutex; the post-increment tests the count as it was before this
// start-up.
void StartUpLocked(Startups& state) {
  if (state.count++ == 0) Screen().SetCursor(crSideWeek, LoadCursor("RIGHTARROW"));
}

}  // namespace

void InitializeModule() {
  Startups& state = State();
  const std::lock_guard lock(state.mutex);
  StartUpLocked(state);
}

void FinalizeModule() {
  Startups& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.count > 0) --state.count;
}

bool ModuleInitialized() {
  Startups& state = State();
  const std::lock_guard lock(state.mutex);
  return state.count > 0;
}

void EnsureModuleInitialized() {
  Startups& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.count == 0) StartUpLocked(state);
}

}  // namespace qv
