/*
 * Holds the module's images as rows of text and hands them out by name. Each accessor builds its
 * image once, as a function-local static over one of the row arrays above, and returns a reference
 * that stays valid for the rest of the program. LoadCursor and LoadBitmap map a resource name to
 * the address of one of those statics, or to null. ResourceColor turns each row character into a
 * colour.
 */
#include "qvcalendar/calendar/Resources.h"

namespace qv {
namespace {

// The arrow pointer, its tip at the top right.
const char* const RightArrowRows[] = {
    "          X                     ",
    "         XX                     ",
    "        X.X                     ",
    "       X..X                     ",
    "      X...X                     ",
    "     X....X                     ",
    "    X.....X                     ",
    "   X......X                     ",
    "  X.......X                     ",
    " X........X                     ",
    "XXXXX.....X                     ",
    "    X..X..X                     ",
    "   X..X X.X                     ",
    "   X..X  XX                     ",
    "  X..X    X                     ",
    "  X..X                          ",
    " X..X                           ",
    " X..X                           ",
    "  XX                            ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

// A calendar page: a blue header with two rings, rows of days, one of them circled in red.
const char* const PaletteRows[] = {
    "                        ",
    " kkkkkkkkkkkkkkkkkkkkkk ",
    " kBBBBBBBBBBBBBBBBBBBBk ",
    " kBwwBBBBBBBBBBBBBBwwBk ",
    " kBwwBBBBBBBBBBBBBBwwBk ",
    " kBBBBBBBBBBBBBBBBBBBBk ",
    " kkkkkkkkkkkkkkkkkkkkkk ",
    " kwwwwwwwwwwwwwwwwwwwwkg",
    " kwkkwkkwkkwkkwkkwkkwwkg",
    " kwwwwwwwwwwwwwwwwwwwwkg",
    " kwkkwkkwkkwkkwkkwkkwwkg",
    " kwwwwwwwwwwwwwwwwwwwwkg",
    " kwkkwkkwrrrrkkwkkwkkwkg",
    " kwwwwwwwrwwrwwwwwwwwwkg",
    " kwkkwkkwrkkrkkwkkwkkwkg",
    " kwwwwwwwrrrrwwwwwwwwwkg",
    " kwkkwkkwkkwkkwkkwkkwwkg",
    " kwwwwwwwwwwwwwwwwwwwwkg",
    " kwkkwkkwkkwkkwkkwwwwwkg",
    " kwwwwwwwwwwwwwwwwwwwwkg",
    " kkkkkkkkkkkkkkkkkkkkkkg",
    "  gggggggggggggggggggggg",
    "                        ",
    "                        ",
};

// The palette image on a 32 x 32 field.
const char* const MainIconRows[] = {
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "     kkkkkkkkkkkkkkkkkkkkkk     ",
    "     kBBBBBBBBBBBBBBBBBBBBk     ",
    "     kBwwBBBBBBBBBBBBBBwwBk     ",
    "     kBwwBBBBBBBBBBBBBBwwBk     ",
    "     kBBBBBBBBBBBBBBBBBBBBk     ",
    "     kkkkkkkkkkkkkkkkkkkkkk     ",
    "     kwwwwwwwwwwwwwwwwwwwwkg    ",
    "     kwkkwkkwkkwkkwkkwkkwwkg    ",
    "     kwwwwwwwwwwwwwwwwwwwwkg    ",
    "     kwkkwkkwkkwkkwkkwkkwwkg    ",
    "     kwwwwwwwwwwwwwwwwwwwwkg    ",
    "     kwkkwkkwrrrrkkwkkwkkwkg    ",
    "     kwwwwwwwrwwrwwwwwwwwwkg    ",
    "     kwkkwkkwrkkrkkwkkwkkwkg    ",
    "     kwwwwwwwrrrrwwwwwwwwwkg    ",
    "     kwkkwkkwkkwkkwkkwkkwwkg    ",
    "     kwwwwwwwwwwwwwwwwwwwwkg    ",
    "     kwkkwkkwkkwkkwkkwwwwwkg    ",
    "     kwwwwwwwwwwwwwwwwwwwwkg    ",
    "     kkkkkkkkkkkkkkkkkkkkkkg    ",
    "      gggggggggggggggggggggg    ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

}  // namespace

// There is no case for 'k': black is reached through the default. A space, which the images use
// for transparent pixels, also falls to the default and comes back as black. A caller therefore
// has to test for a space before calling, or transparent pixels paint black.
TColor ResourceColor(char c) {
  switch (c) {
    case 'm': return clMaroon;
    case 'G': return clGreen;
    case 'o': return clOlive;
    case 'b': return clNavy;
    case 'p': return clPurple;
    case 't': return clTeal;
    case 'g': return clGray;
    case 's': return clSilver;
    case 'r': return clRed;
    case 'l': return clLime;
    case 'y': return clYellow;
    case 'B': return clBlue;
    case 'f': return clFuchsia;
    case 'a': return clAqua;
    case 'w': return clWhite;
    default: return clBlack;
  }
}

const TResourceImage& PaletteBitmap() {
  // Built on the first call and shared by every later call. The size must match the row array,
  // here 24 rows of 24 characters. Rows points at the array itself, so the struct carries no pixel
  // data of its own.
  static const TResourceImage image{24, 24, PaletteRows};
  return image;
}

const TResourceImage& MainIcon() {
  // The 32 x 32 size matches MainIconRows: 32 strings of 32 characters, the palette picture set
  // inside a blank margin.
  static const TResourceImage image{32, 32, MainIconRows};
  return image;
}

const TCursorImage& RightArrowCursor() {
  // The hot spot (10, 0) is the arrow's tip. Row 0 is ten spaces and then 'X', so the tip sits at
  // column 10 of the first row.
  static const TCursorImage cursor{32, 32, {10, 0}, RightArrowRows};
  return cursor;
}

HCURSOR LoadCursor(std::string_view name) {
  // The match is exact and case-sensitive, so "rightarrow" or "RIGHTARROW " returns null. The
  // address returned is that of the shared static, so it must not be freed.
  return name == "RIGHTARROW" ? &RightArrowCursor() : nullptr;
}

const TResourceImage* LoadBitmap(std::string_view name) {
  // Each name is tested in turn with exact, case-sensitive comparison. Any other name, including
  // an empty one, falls through to null. The pointers returned refer to the statics of
  // PaletteBitmap and MainIcon, so they stay valid and are owned by neither caller.
  if (name == "TQVCALENDAR") return &PaletteBitmap();
  if (name == "MAINICON") return &MainIcon();
  return nullptr;
}

}  // namespace qv
