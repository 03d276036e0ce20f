#pragma once
// Host values and their Qt counterparts.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPalette>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Font.h"
#include "qvcalendar/qt/Export.h"

class QWidget;

namespace qv {
class Platform;
}

namespace qv::qt {

// An explicit colour 0x00BBGGRR; a system colour as platform resolves it (the classic palette
// without one).
QV_WIDGETS_EXPORT QColor ToQColorResolved(TColor color, Platform* platform);
QV_WIDGETS_EXPORT TColor FromQColor(const QColor& color);
// A system colour (its index: 5 window, 8 window text, 13 highlight ...) as the palette's role in
// that colour group; the disabled text of index 17 is always the disabled group's.
QV_WIDGETS_EXPORT QColor SystemColor(int index, const QPalette& palette, QPalette::ColorGroup group);
// The colour group a widget is drawn in now: disabled, or active or inactive with its window.
QV_WIDGETS_EXPORT QPalette::ColorGroup DrawnGroup(const QWidget& widget);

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
