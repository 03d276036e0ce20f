#pragma once
// Mouse cursors: an index into the screen's cursor table (TCursor) and the images it holds.

#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Geometry.h"

namespace qv {

using TCursor = int;
constexpr TCursor crDefault = 0;

// A monochrome cursor image, one text row per pixel row: 'X' black, '.' white, any other
// character transparent. The hot spot is the pixel that points.
struct QV_CORE_EXPORT TCursorImage {
  int Width = 0;
  int Height = 0;
  TPoint HotSpot;
  const char* const* Rows = nullptr;
};

// A cursor as the screen's table holds it; null stands for the system's arrow.
using HCURSOR = const TCursorImage*;

}  // namespace qv
