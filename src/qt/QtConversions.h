#pragma once
// Host values and their Qt counterparts.

#include <QColor>
#include <QDate>
#include <QFont>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Font.h"
#include "qvcalendar/qt/Export.h"

namespace qv {
class Platform;
}

namespace qv::qt {

// An explicit colour 0x00BBGGRR; a system colour as platform resolves it (the classic palette
// without one).
QV_WIDGETS_EXPORT QColor ToQColorResolved(TColor color, Platform* platform);
QV_WIDGETS_EXPORT TColor FromQColor(const QColor& color);

// Invalid for a day outside years 1..9999.
QV_WIDGETS_EXPORT QDate ToQDate(TDate day);
// false for an invalid date.
QV_WIDGETS_EXPORT bool FromQDate(const QDate& day, TDate& result);

// Family, pixel size (a point size is converted at the screen's logical resolution), bold,
// italic, underline and strike-out; the font's colour is the TFont's own.
QV_WIDGETS_EXPORT void AssignQFont(TFont& target, const QFont& font);
QV_WIDGETS_EXPORT QFont ToQFont(const TFont& font);
// The same font sized in points, as applications and forms keep fonts: a form (.ui) stores whole
// points only, and the nearest whole point reads back as the same pixel size for most sizes
// (9 pixels is 6.75 points at 96 dpi, stored as 7, read back as 9).
QV_WIDGETS_EXPORT QFont ToQFontInPoints(const TFont& font);

}  // namespace qv::qt
