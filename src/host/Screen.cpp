/*
 * Both accessors lock the one mutex, and Screen() builds the single table on its first call.
 */
#include "qvcalendar/host/Screen.h"

namespace qv {

HCURSOR TScreen::Cursor(TCursor index) const {
  const std::lock_guard lock(mutex_);
  const auto it = cursors_.find(index);
  // Lookup goes through find, so a read never adds an entry.
  return it == cursors_.end() ? nullptr : it->second;
}

void TScreen::SetCursor(TCursor index, HCURSOR cursor) {
  const std::lock_guard lock(mutex_);
  cursors_[index] = cursor;
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace qv
