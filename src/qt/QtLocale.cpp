#include "qvcalendar/qt/QtLocale.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <array>

namespace qv::qt {
namespace {

using Week = std::array<QString, 7>;  // [0] = Sunday

// The first n characters of a text as a reader sees them (graphemes, marks included).
QString Graphemes(const QString& text, int n) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int end = 0;
  for (int i = 0; i < n && end >= 0 && end < text.size(); ++i) end = finder.toNextBoundary();
  return end > 0 ? text.left(end) : text;
}

bool Distinct(const Week& titles) {
  QSet<QString> seen;
  for (const QString& t : titles) {
    if (t.isEmpty()) return false;
    seen.insert(t);
  }
  return seen.size() == 7;
}

Week DayNames(const QLocale& locale, QLocale::FormatType format) {
  Week names;
  // Qt counts Monday 1 .. Sunday 7.
  for (int day = 0; day < 7; ++day) names[day] = locale.standaloneDayName(day == 0 ? 7 : day, format);
  return names;
}

// Each short name cut to the fewest characters that tell it from the other days' cuts.
Week ShortestDistinctPrefixes(const Week& names) {
  Week titles;
  for (int d = 0; d < 7; ++d) {
    for (int n = 1;; ++n) {
      titles[d] = Graphemes(names[d], n);
      bool alone = true;
      for (int e = 0; e < 7 && alone; ++e) alone = e == d || Graphemes(names[e], n) != titles[d];
      if (alone || titles[d] == names[d]) break;
    }
  }
  return titles;
}

}  // namespace

std::array<std::string, 7> DayTitlesOf(const QLocale& locale) {
  const Week shortNames = DayNames(locale, QLocale::ShortFormat);
  Week first;
  for (int d = 0; d < 7; ++d) first[d] = Graphemes(shortNames[d], 1);
  std::array<std::string, 7> titles;
  if (Distinct(first)) return titles;  // the calendar's own titles tell the days apart
  Week chosen = DayNames(locale, QLocale::NarrowFormat);
  if (!Distinct(chosen)) chosen = ShortestDistinctPrefixes(shortNames);
  for (int d = 0; d < 7; ++d) titles[d] = chosen[d].toStdString();
  return titles;
}

std::array<std::string, 10> DigitsOf(const QLocale& locale) {
  std::array<std::string, 10> digits;
  const QList<uint> zero = locale.zeroDigit().toUcs4();
  if (zero.size() != 1 || zero[0] == U'0') return digits;
  // Every decimal digit system of Unicode runs from its zero to its nine in order.
  for (uint d = 0; d < 10; ++d) {
    const char32_t digit = static_cast<char32_t>(zero[0] + d);
    digits[d] = QString::fromUcs4(&digit, 1).toStdString();
  }
  return digits;
}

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
  names.DayTitles = DayTitlesOf(locale);
  names.Digits = DigitsOf(locale);
  return names;
}

TQVCFirstWeekDay FirstWeekDayOf(const QLocale& locale) {
  // Qt counts Monday 1 .. Sunday 7, the calendar Sunday 0 .. Saturday 6.
  return static_cast<TQVCFirstWeekDay>(locale.firstDayOfWeek() % 7);
}

}  // namespace qv::qt
