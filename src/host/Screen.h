#pragma once
// The screen: its size and the process-wide table of cursors, indexed by TCursor.

#include <map>

#include "host/Cursor.h"

namespace qv {

class TScreen {
 public:
  int Width() const;
  int Height() const;
  // Cursors[index]; the system's arrow (null) for an index that holds none.
  HCURSOR Cursor(TCursor index) const;
  void SetCursor(TCursor index, HCURSOR cursor);

 private:
  std::map<TCursor, HCURSOR> cursors_;
};

// The one screen of the process.
TScreen& Screen();

}  // namespace qv
