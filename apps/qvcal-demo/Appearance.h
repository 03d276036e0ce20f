#pragma once
// The demo's look: a light or a dark palette for its window, and the locales it offers the
// calendar, each with the reading direction that goes with it.

#include <QList>
#include <QLocale>
#include <QPalette>

namespace qv::qt {
class QVCalendarWidget;
}

namespace qvdemo {

// Dark greys in the manner of Fusion's dark scheme: light text on dark bases and windows, a blue
// highlight, and dimmed disabled text.
QPalette DarkPalette();

// Left-to-right and right-to-left locales, Monday, Sunday and Saturday first weeks among them.
QList<QLocale> DemoLocales();

// The calendar in locale: its names, its first weekday (the locale's again, whatever was written
// before) and its direction. A widget's locale leaves its layout direction alone, so the direction
// is set from the locale's text direction.
void ApplyLocale(qv::qt::QVCalendarWidget& calendar, const QLocale& locale);

}  // namespace qvdemo
