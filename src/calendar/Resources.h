#pragma once
// The module's resources, drawn for this project: the palette image of the control, the
// side-week cursor and the module icon.

#include <string_view>

#include "host/Color.h"
#include "host/Cursor.h"

namespace qv {

// A 16-colour image, one text row per pixel row: each character names a colour of the classic
// 16-colour palette (see ResourceColor), a space is transparent.
struct TResourceImage {
  int Width = 0;
  int Height = 0;
  const char* const* Rows = nullptr;
};

// The colour of an image character: k black, b navy, g gray, s silver, r red, B blue, w white
// (and the other classic colours: m maroon, G green, o olive, p purple, t teal, l lime,
// y yellow, f fuchsia, a aqua); black for any other character.
TColor ResourceColor(char c);

// "TQVCALENDAR": the control's 24 x 24 palette image.
const TResourceImage& PaletteBitmap();
// "MAINICON": the module's 32 x 32 icon.
const TResourceImage& MainIcon();
// "RIGHTARROW": the standard arrow mirrored left to right, 32 x 32, hot spot (10, 0).
const TCursorImage& RightArrowCursor();

// A resource by name, as the module's resource table holds it; null for a name it lacks.
HCURSOR LoadCursor(std::string_view name);
const TResourceImage* LoadBitmap(std::string_view name);

}  // namespace qv
