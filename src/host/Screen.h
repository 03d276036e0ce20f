#pragma once
// The process-wide table of cursors, indexed by TCursor. It is written by the module's start-up
// and read by every control on any thread, so it is locked.

#include <map>
#include <mutex>

#include "qvcalendar/host/Cursor.h"

namespace qv {

class TScreen {
 public:
  // Cursors[index]; the system's arrow (null) for an index that holds none.
  HCURSOR Cursor(TCursor index) const;
  void SetCursor(TCursor index, HCURSOR cursor);

 private:
  mutable std::mutex mutex_;
  std::map<TCursor, HCURSOR> cursors_;
};

// The one screen of the process.
TScreen& Screen();

}  // namespace qv
