#pragma once
// The cell, caption and title sizes in which every text the calendar draws fits its font: what
// the widget gives the calendar while the application leaves those sizes alone, and what its
// smallest grid is made of.

#include <QFont>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv::qt {

struct TextExtents {
  int lineHeight = 0;     // one line of the calendar's font
  int cellTextWidth = 0;  // the widest day number (bold, as a marked day) or weekday title
  int captionWidth = 0;   // the widest "month year" caption
};

// Measured in a widget's font as the calendar paints it at ratio 1, with the names and digits of
// the calendar's locale.
TextExtents MeasureTexts(const QFont& font, const TLocaleNames& names);

// A cell, caption or title row as high as a line with the two-pixel margins text keeps in a cell.
int FittingHeight(const TextExtents& text);

// A cell as wide as its texts with their margins, and seven of them with the panel's borders as
// wide as the widest caption beside the calendar's month buttons (CaptionHeight wide each).
int FittingDayWidth(const TextExtents& text, const TQVCalendar& calendar);

}  // namespace qv::qt
