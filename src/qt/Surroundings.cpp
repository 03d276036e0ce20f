#include "qvcalendar/qt/Surroundings.h"

#include <memory>

#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/qt/FittingSizes.h"
#include "qvcalendar/qt/FollowingProperties.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtLocale.h"

namespace qv::qt {

void Surroundings::NoteWritten(std::string_view name) {
  if (FollowsSurroundings(name)) written_.emplace(name);
}

void Surroundings::Reset(std::string_view name) {
  if (const auto it = written_.find(name); it != written_.end()) written_.erase(it);
  if (const auto it = followed_.find(name); it != followed_.end()) followed_.erase(it);
}

void Surroundings::Follow(std::string_view name, std::int64_t value) {
  if (written_.count(name)) return;
  const CalendarProperty& property = PublishedProperty(name);
  if (const auto last = followed_.find(name);
      last != followed_.end() && property.Get(calendar_) != PropertyValue{last->second}) {
    return;
  }
  property.Set(calendar_, PropertyValue{value});
  followed_[std::string(name)] = value;
}

void Surroundings::FollowLocale(const QLocale& locale) {
  calendar_.SetLocaleNames(std::make_shared<const TLocaleNames>(LocaleNamesOf(locale)));
  Follow("FirstWeekDay", FirstWeekDayOf(locale));
}

void Surroundings::FollowDirection(bool rightToLeft) { Follow("RightToLeft", rightToLeft); }

// The colours the calendar starts with are fixed ones, for a white window; the system colours of
// the roles they stand for follow the palette, its changes and its colour groups.
void Surroundings::FollowPalette(const QPalette& palette) {
  Follow("Color", clWindow);              // Base
  Follow("CaptionsColor", clBtnText);     // ButtonText, on the caption's button face
  Follow("TitlesColor", clWindowText);    // Text: the titles stand on the background
  Follow("LinesColor", clWindowText);     // Text: black on white, as the calendar's own
  Follow("DividersColor", clBtnShadow);   // Dark
  Follow("PrevMonthColor", clGrayText);   // the disabled group's Text
  Follow("NextMonthColor", clGrayText);
  const auto active = [&](QPalette::ColorRole role) {
    return FromQColor(palette.color(QPalette::Active, role));
  };
  calendar_.SetPopupColors({active(QPalette::Text), active(QPalette::Base),
                            active(QPalette::HighlightedText), active(QPalette::Highlight)});
}

void Surroundings::FollowFont(const QFont& font) {
  AssignQFont(calendar_.Font(), font);
  FitSizes(font);
}

// While a layout sizes the cells (fixedSize false) they get nothing, so a cell size the layout
// chose never reads as one the application wrote.
void Surroundings::FitSizes(const QFont& font) {
  const TextExtents text = MeasureTexts(font, calendar_.LocaleNames());
  Follow("CaptionHeight", FittingHeight(text));
  Follow("TitlesHeight", FittingHeight(text));
  calendar_.SizePopupList(FittingHeight(text), text.captionWidth + text.lineHeight);
  if (calendar_.FixedSize()) {
    Follow("DayWidth", FittingDayWidth(text, calendar_));
    Follow("DayHeight", FittingHeight(text));
  } else {
    followed_.erase("DayWidth");
    followed_.erase("DayHeight");
  }
}

}  // namespace qv::qt
