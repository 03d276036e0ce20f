#pragma once
// The module's resources, drawn for this project: the palette image of the control, the
// side-week cursor and the module icon.

#include <string_view>

#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Cursor.h"
#include "qvcalendar/host/Export.h"

namespace qv {

// A 16-colour image, one text row per pixel row: each character names a colour of the classic
// 16-colour palette (see ResourceColor), a space is transparent.
struct QV_CORE_EXPORT TResourceImage {
  int Width = 0;
  int Height = 0;
  const char* const* Rows = nullptr;
};

// The colour of an image character: k black, b navy, g gray, s silver, r red, B blue, w white
// (and the other classic colours: m maroon, G green, o olive, p purple, t teal, l lime,
// y yellow, f fuchsia, a aqua); black for any other character.
QV_CORE_EXPORT TColor ResourceColor(char c);

// "TQVCALENDAR": the control's 24 x 24 palette image.
QV_CORE_EXPORT const TResourceImage& PaletteBitmap();
// "MAINICON": the module's 32 x 32 icon.
QV_CORE_EXPORT const TResourceImage& MainIcon();
// "RIGHTARROW": the standard arrow mirrored left to right, 32 x 32, hot spot (10, 0).
QV_CORE_EXPORT const TCursorImage& RightArrowCursor();

// A resource by name, as the module's resource table holds it; null for a name it lacks.
QV_CORE_EXPORT HCURSOR LoadCursor(std::string_view name);
QV_CORE_EXPORT const TResourceImage* LoadBitmap(std::string_view name);

}  // namespace qv
