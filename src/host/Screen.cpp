#include "host/Screen.h"

#include "host/Platform.h"

namespace qv {

int TScreen::Width() const { return CurrentPlatform().ScreenRect().Width(); }

int TScreen::Height() const { return CurrentPlatform().ScreenRect().Height(); }

HCURSOR TScreen::Cursor(TCursor index) const {
  const auto it = cursors_.find(index);
  return it == cursors_.end() ? nullptr : it->second;
}

void TScreen::SetCursor(TCursor index, HCURSOR cursor) { cursors_[index] = cursor; }

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace qv
