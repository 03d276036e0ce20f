#include "qvcalendar/qt/FittingSizes.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/Dates.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {
namespace {

constexpr int TextMargin = 2;  // what a cell keeps free around its text on each side

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Measures texts in one font: their widest advance, and how far the ink of any reaches above the
// font's ascent or below its descent (a tail below the line in Arabic), which a line centred in
// its box needs on both sides.
struct Measure {
  explicit Measure(const QFont& font) : metrics(font) {}
  int Width(std::string_view text) {
    const QString shown = Text(text);
    const QRect ink = metrics.boundingRect(shown);
    overhang = std::max({overhang, -ink.top() - metrics.ascent(), ink.bottom() + 1 - metrics.descent()});
    return metrics.horizontalAdvance(shown);
  }
  int LineHeight() const { return metrics.height() + 2 * overhang; }
  QFontMetrics metrics;
  int overhang = 0;
};

}  // namespace

TextExtents MeasureTexts(const QFont& widgetFont, const TLocaleNames& names) {
  TFont font;
  AssignQFont(font, widgetFont);
  const TFontSpec spec{font.Name(), font.Height(), 0, font.Style()};
  TFontSpec boldSpec = spec;
  boldSpec.Style = static_cast<TFontStyles>(spec.Style | fsBold);
  Measure regular(MakeQFont(spec));
  Measure bold(MakeQFont(boldSpec));
  TextExtents text;
  int widestDigit = 0;
  for (int day = 1; day <= 31; ++day) {
    const std::string number = names.WithDigits(IntToStr(day));
    text.cellTextWidth = std::max({text.cellTextWidth, bold.Width(number), regular.Width(number)});
    if (day < 10) widestDigit = std::max(widestDigit, regular.Width(number));
  }
  for (int day = 1; day <= 7; ++day) {
    text.cellTextWidth = std::max(text.cellTextWidth, regular.Width(names.ShownDayTitle(day)));
  }
  const int year = regular.Width(" ") + 4 * widestDigit;
  for (int month = 1; month <= 12; ++month) {
    text.captionWidth = std::max(text.captionWidth, regular.Width(names.LongMonthName(month)) + year);
  }
  text.lineHeight = std::max(regular.LineHeight(), bold.LineHeight());
  return text;
}

int FittingHeight(const TextExtents& text) { return text.lineHeight + 2 * TextMargin; }

int FittingDayWidth(const TextExtents& text, const TQVCalendar& calendar) {
  const std::int64_t panel = std::int64_t{text.captionWidth} + 2 * TextMargin +
                             2 * std::int64_t{calendar.CaptionHeight()} -
                             2 * std::int64_t{calendar.BorderWidth()};
  const std::int64_t forCaption = (panel + 6) / 7;
  return static_cast<int>(std::clamp<std::int64_t>(
      std::max<std::int64_t>(text.cellTextWidth + 2 * TextMargin, forCaption), 1, 1 << 20));
}

}  // namespace qv::qt
