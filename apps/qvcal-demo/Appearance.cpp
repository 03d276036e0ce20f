/*
 * Builds the demo's look: a fixed dark QPalette, the fixed list of locales the demo offers, and
 * the steps that switch the calendar widget to one of those locales.
 */
#include "Appearance.h"

#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qvdemo {

QPalette DarkPalette() {
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), dimmed(127, 127, 127);
  QPalette p;
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, dimmed);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, QColor(80, 80, 80));
  p.setColor(QPalette::Midlight, QColor(66, 66, 66));
  p.setColor(QPalette::Mid, QColor(44, 44, 44));
  p.setColor(QPalette::Dark, QColor(25, 25, 25));
  p.setColor(QPalette::Shadow, QColor(20, 20, 20));
  p.setColor(QPalette::Link, QColor(42, 130, 218));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  // Every text role of a disabled widget gets the dimmed grey, and a disabled highlight gets a
  // neutral grey instead of the blue.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
    p.setColor(QPalette::Disabled, role, dimmed);
  }
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
  return p;
}

QList<QLocale> DemoLocales() {
  // ParseDemoOptions checks --locale against these locales' names, so this list also fixes what
  // the command line accepts.
  return {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::UnitedKingdom),
          QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France),
          QLocale(QLocale::Arabic, QLocale::Egypt),
          QLocale(QLocale::Hebrew, QLocale::Israel),
          QLocale(QLocale::Persian, QLocale::Iran),
          QLocale(QLocale::Japanese, QLocale::Japan)};
}

void ApplyLocale(qv::qt::QVCalendarWidget& calendar, const QLocale& locale) {
  // The locale is set first, then the first weekday and right-to-left settings are reset, and the
  // layout direction is set last from the locale's text direction.
  calendar.setLocale(locale);
  calendar.resetFirstWeekDay();
  calendar.resetRightToLeft();
  calendar.setLayoutDirection(locale.textDirection());
}

}  // namespace qvdemo
