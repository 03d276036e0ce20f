#include "qvcalendar/qt/QtLocale.h"

namespace qv::qt {

TLocaleNames LocaleNamesOf(const QLocale& locale) {
  TLocaleNames names;
  for (int month = 1; month <= 12; ++month) {
    names.LongMonthNames[month - 1] =
        locale.standaloneMonthName(month, QLocale::LongFormat).toStdString();
    names.ShortMonthNames[month - 1] =
        locale.standaloneMonthName(month, QLocale::ShortFormat).toStdString();
  }
  // Qt counts Monday 1 .. Sunday 7; the host Sunday 1 .. Saturday 7.
  for (int day = 1; day <= 7; ++day) {
    const int qtDay = day == 1 ? 7 : day - 1;
    names.LongDayNames[day - 1] = locale.standaloneDayName(qtDay, QLocale::LongFormat).toStdString();
    names.ShortDayNames[day - 1] =
        locale.standaloneDayName(qtDay, QLocale::ShortFormat).toStdString();
  }
  return names;
}

TQVCFirstWeekDay FirstWeekDayOf(const QLocale& locale) {
  // Qt counts Monday 1 .. Sunday 7, the calendar Sunday 0 .. Saturday 6.
  return static_cast<TQVCFirstWeekDay>(locale.firstDayOfWeek() % 7);
}

}  // namespace qv::qt
