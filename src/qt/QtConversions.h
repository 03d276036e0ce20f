#pragma once
// Host values and their Qt counterparts.

#include <QColor>
#include <QDate>
#include <QFont>

#include "host/Dates.h"
#include "host/Font.h"

namespace qv::qt {

// An explicit colour 0x00BBGGRR; a system colour resolved by the current platform.
QColor ToQColorResolved(TColor color);
TColor FromQColor(const QColor& color);

// Invalid for a day outside years 1..9999.
QDate ToQDate(TDate day);
// false for an invalid date.
bool FromQDate(const QDate& day, TDate& result);

// Family, pixel size (a point size is converted at the screen's logical resolution), bold,
// italic, underline and strike-out; the font's colour is the TFont's own.
void AssignQFont(TFont& target, const QFont& font);
QFont ToQFont(const TFont& font);

}  // namespace qv::qt
