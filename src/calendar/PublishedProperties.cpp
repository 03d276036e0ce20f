/*
 * Builds, once per process, the table that describes each published property of TQVCalendar: a
 * name, a kind, an initial value, a stored default, and a getter and setter pair. It then answers
 * lookups and whole-text reads and writes through that table. Every number-like value travels as
 * an int64 inside PropertyValue: integers, booleans, colours, enumerations, cursors, days, and
 * font heights and styles. Only font names travel as strings. The small builders below wrap
 * member-function pointers of the calendar, or of one of its fonts, into the getter and setter
 * lambdas. BuildTable lists the entries in a fixed order that reading relies on, with the bounds
 * first.
 */
#include "qvcalendar/calendar/PublishedProperties.h"

#include "qvcalendar/calendar/Defaults.h"

#include <cassert>
#include <optional>
#include <type_traits>

namespace qv {
namespace {

using C = TQVCalendar;
using Value = std::optional<PropertyValue>;
// An empty Value. As an initial value it means the control computes its own, as Year and Month do.
// As a stored default it is what the bounds, Cursor and Ctl3D use.
constexpr std::nullopt_t None = std::nullopt;

// Wraps a number twice, into PropertyValue and then into the optional; bools and enumerators
// convert to int64 on the way, so true becomes 1.
Value Num(std::int64_t v) { return PropertyValue{v}; }
// Reads the int64 alternative; a PropertyValue holding a string throws std::bad_variant_access, so
// only number-kind entries call it.
std::int64_t AsNumber(const PropertyValue& v) { return std::get<std::int64_t>(v); }

// Getter and setter convert through int64 with static_cast both ways, so T is a type that int64
// converts to and from: int, bool, TColor, TCursor, TDate and the enumerations here. The setter
// checks no range; the calendar's setters clamp, so a FirstWeekDay number past fwdSaturday ends as
// fwdSaturday. The member pointers are captured by value.
template <class T>
CalendarProperty Simple(std::string_view name, PropertyType type, Value initial, Value stored,
                        T (C::*get)() const, void (C::*set)(T)) {
  return {std::string(name),
          std::move(type),
          std::move(initial),
          std::move(stored),
          [get](const C& c) { return PropertyValue{static_cast<std::int64_t>((c.*get)())}; },
          [set](C& c, const PropertyValue& v) { (c.*set)(static_cast<T>(AsNumber(v))); }};
}

// Integer entries may lack an initial value (the bounds, Year and Month), hence Value rather than
// int.
CalendarProperty Integer(std::string_view name, Value initial, Value stored, int (C::*get)() const,
                         void (C::*set)(int)) {
  return Simple(name, {PropertyKind::Integer, {}}, initial, stored, get, set);
}

// A bool always has an initial value; its stored default may be None, as for MultiSelect and the
// custom-draw flags.
CalendarProperty Boolean(std::string_view name, bool initial, Value stored, bool (C::*get)() const,
                         void (C::*set)(bool)) {
  return Simple(name, {PropertyKind::Boolean, {}}, Num(initial), stored, get, set);
}

CalendarProperty Color(std::string_view name, TColor initial, Value stored,
                       TColor (C::*get)() const, void (C::*set)(TColor)) {
  return Simple(name, {PropertyKind::Color, {}}, Num(initial), stored, get, set);
}

// A day, kept and written as its serial's whole day; its initial value is its stored default.
CalendarProperty Day(std::string_view name, TDate initial, TDate (C::*get)() const,
                     void (C::*set)(TDate)) {
  // One Value serves as both initial value and stored default, so every day entry has both; the
  // int64 cast matches the one the getter in Simple applies.
  const Value value = Num(static_cast<std::int64_t>(initial));
  return Simple(name, {PropertyKind::Date, {}}, value, value, get, set);
}

// The names go with the kind, in the order the setters' clamps assume: the first name the lowest
// value, the last the highest. Initial value and stored default are the same enumerator.
template <class E>
CalendarProperty Enumeration(std::string_view name, std::vector<std::string_view> names, E initial,
                             E (C::*get)() const, void (C::*set)(E)) {
  return Simple(name, {PropertyKind::Enumeration, std::move(names)}, Num(initial), Num(initial),
                get, set);
}

// One attribute of one of the control's fonts, as "Font.Name", "WeekNumbersFont.Height" ...
template <class T>
CalendarProperty FontAttribute(std::string name, PropertyKind kind, TFont& (C::*font)(),
                               T (TFont::*get)() const, void (TFont::*set)(T), Value initial,
                               Value stored) {
  return {std::move(name),
          {kind, {}},
          std::move(initial),
          std::move(stored),
          [font, get](const C& c) {
            // The font accessor is a non-const member pointer, so the const calendar is cast to
            // reach it; the getter only reads the font.
            const TFont& f = (const_cast<C&>(c).*font)();
            // Font names, whose getter returns const std::string&, travel as a string; every other
            // attribute travels as an int64.
            if constexpr (std::is_same_v<T, const std::string&>) {
              return PropertyValue{(f.*get)()};
            } else {
              return PropertyValue{static_cast<std::int64_t>((f.*get)())};
            }
          },
          [font, set](C& c, const PropertyValue& v) {
            TFont& f = (c.*font)();
            // std::get<std::string> throws if a name receives a number; for the others
            // remove_cvref_t gives the plain type to cast the number to.
            if constexpr (std::is_same_v<T, const std::string&>) {
              (f.*set)(std::get<std::string>(v));
            } else {
              (f.*set)(static_cast<std::remove_cvref_t<T>>(AsNumber(v)));
            }
          }};
}

// Appends four entries for the font the member pointer returns, in this order: prefix.Name,
// .Height, .Color and .Style. Initial values come from the host's default font. With
// storedWithDefaults false (WeekNumbersFont) the stored defaults are None; with true (Font) they
// equal the initial values.
void AddFontAttributes(std::vector<CalendarProperty>& table, std::string_view prefix,
                       TFont& (C::*font)(), bool storedWithDefaults) {
  // Fixed values, whatever default font this process uses: a text means the same everywhere.
  const std::unique_ptr<TFont> hostDefaults = TFont::HostDefaults();
  // The defaults font lives only until return; each PropertyValue built from it holds its own
  // string or number, so no entry refers back to it.
  const TFont& defaults = *hostDefaults;
  const auto stored = [&](PropertyValue v) { return storedWithDefaults ? Value(v) : None; };
  // Prefix "Font" and attribute "Height" give "Font.Height".
  const auto named = [&](const char* attribute) { return std::string(prefix) + "." + attribute; };
  table.push_back(FontAttribute<const std::string&>(
      named("Name"), PropertyKind::String, font, &TFont::Name, &TFont::SetName,
      PropertyValue{defaults.Name()}, stored(PropertyValue{defaults.Name()})));
  table.push_back(FontAttribute<int>(named("Height"), PropertyKind::Integer, font, &TFont::Height,
                                     &TFont::SetHeight, Num(defaults.Height()),
                                     stored(std::int64_t{defaults.Height()})));
  table.push_back(FontAttribute<TColor>(named("Color"), PropertyKind::Color, font, &TFont::Color,
                                        &TFont::SetColor, Num(defaults.Color()),
                                        stored(std::int64_t{defaults.Color()})));
  table.push_back(FontAttribute<TFontStyles>(named("Style"), PropertyKind::FontStyles, font,
                                             &TFont::Style, &TFont::SetStyle, Num(defaults.Style()),
                                             stored(std::int64_t{defaults.Style()})));
}

// Entries appear in push order, and nothing reorders the vector after this function; each name
// occurs once.
std::vector<CalendarProperty> BuildTable() {
  std::vector<CalendarProperty> t;
  // The bounds, always stored, come first: a self-sizing control reads its size before the
  // properties that compute its cells from it.
  t.push_back(Integer("Left", None, None, &C::Left, &C::SetLeft));
  t.push_back(Integer("Top", None, None, &C::Top, &C::SetTop));
  t.push_back(Integer("Width", None, None, &C::Width, &C::SetWidth));
  t.push_back(Integer("Height", None, None, &C::Height, &C::SetHeight));
  // FirstWeekDay's stored default equals its initial value; its setter clamps and rebuilds the
  // month table with OnDatesChanged.
  t.push_back(Enumeration<TQVCFirstWeekDay>("FirstWeekDay",
                                            {"fwdSunday", "fwdMonday", "fwdTuesday", "fwdWednesday",
                                             "fwdThursday", "fwdFriday", "fwdSaturday"},
                                            initial::FirstWeekDay, &C::FirstWeekDay,
                                            &C::SetFirstWeekDay));
  // Simple is called directly so the entry keeps the TCursor type while its kind says Integer;
  // like the bounds, it has no stored default.
  t.push_back(Simple<TCursor>("Cursor", {PropertyKind::Integer, {}}, Num(initial::Cursor), None,
                              &C::Cursor, &C::SetCursor));
  t.push_back(Enumeration<TQVCSelectionKind>(
      "SelectionKind", {"skNone", "skSingleDay", "skWeek", "skProgressive", "skFree"},
      initial::SelectionKind, &C::SelectionKind, &C::SetSelectionKind));
  t.push_back(Integer("MonthsInWidth", Num(initial::MonthsInWidth), Num(initial::MonthsInWidth),
                      &C::MonthsInWidth, &C::SetMonthsInWidth));
  t.push_back(Integer("MonthsInHeight", Num(initial::MonthsInHeight), Num(initial::MonthsInHeight),
                      &C::MonthsInHeight, &C::SetMonthsInHeight));
  t.push_back(Boolean("FixedSize", initial::FixedSize, Num(initial::FixedSize), &C::FixedSize,
                      &C::SetFixedSize));
  t.push_back(Boolean("FlatLook", initial::FlatLook, Num(initial::FlatLook), &C::FlatLook,
                      &C::SetFlatLook));
  t.push_back(Integer("DayWidth", Num(initial::DayWidth), Num(initial::DayWidth), &C::DayWidth,
                      &C::SetDayWidth));
  t.push_back(Integer("DayHeight", Num(initial::DayHeight), Num(initial::DayHeight), &C::DayHeight,
                      &C::SetDayHeight));
  t.push_back(Boolean("ShowLines", initial::ShowLines, Num(initial::ShowLines), &C::ShowLines,
                      &C::SetShowLines));
  t.push_back(Boolean("ShowNextMonth", initial::ShowNextMonth, Num(initial::ShowNextMonth),
                      &C::ShowNextMonth, &C::SetShowNextMonth));
  t.push_back(Boolean("ShowPrevMonth", initial::ShowPrevMonth, Num(initial::ShowPrevMonth),
                      &C::ShowPrevMonth, &C::SetShowPrevMonth));
  t.push_back(Color("PrevMonthColor", initial::PrevMonthColor, Num(initial::PrevMonthColor),
                    &C::PrevMonthColor, &C::SetPrevMonthColor));
  t.push_back(Color("NextMonthColor", initial::NextMonthColor, Num(initial::NextMonthColor),
                    &C::NextMonthColor, &C::SetNextMonthColor));
  t.push_back(Integer("BorderWidth", Num(initial::BorderWidth), Num(initial::BorderWidth),
                      &C::BorderWidth, &C::SetBorderWidth));
  t.push_back(Integer("CaptionHeight", Num(initial::CaptionHeight), Num(initial::CaptionHeight),
                      &C::CaptionHeight, &C::SetCaptionHeight));
  t.push_back(Integer("TitlesHeight", Num(initial::TitlesHeight), Num(initial::TitlesHeight),
                      &C::TitlesHeight, &C::SetTitlesHeight));
  t.push_back(Boolean("PrevMonthButton", initial::PrevMonthButton, Num(initial::PrevMonthButton),
                      &C::PrevMonthButton, &C::SetPrevMonthButton));
  t.push_back(Boolean("NextMonthButton", initial::NextMonthButton, Num(initial::NextMonthButton),
                      &C::NextMonthButton, &C::SetNextMonthButton));
  t.push_back(Boolean("ShowToday", initial::ShowToday, Num(initial::ShowToday), &C::ShowToday,
                      &C::SetShowToday));
  t.push_back(Color("TodayColor", initial::TodayColor, Num(initial::TodayColor), &C::TodayColor,
                    &C::SetTodayColor));
  t.push_back(Color("TitlesColor", initial::TitlesColor, Num(initial::TitlesColor), &C::TitlesColor,
                    &C::SetTitlesColor));
  t.push_back(
      Enumeration<TAlignment>("DayAlignment", {"taLeftJustify", "taRightJustify", "taCenter"},
                              initial::DayAlignment, &C::DayAlignment, &C::SetDayAlignment));
  t.push_back(Color("CaptionsColor", initial::CaptionsColor, Num(initial::CaptionsColor),
                    &C::CaptionsColor, &C::SetCaptionsColor));
  // Year and Month start at today's month; their stored defaults are fixed values.
  t.push_back(Integer("Year", None, Num(initial::StoredYear), &C::Year, &C::SetYear));
  t.push_back(Integer("Month", None, Num(initial::StoredMonth), &C::Month, &C::SetMonth));
  t.push_back(Integer("PopupListDays", Num(initial::PopupListDays), Num(initial::PopupListDays),
                      &C::PopupListDays, &C::SetPopupListDays));
  t.push_back(Boolean("SideWeekSelect", initial::SideWeekSelect, Num(initial::SideWeekSelect),
                      &C::SideWeekSelect, &C::SetSideWeekSelect));
  t.push_back(Boolean("EnableCaptionPopup", initial::EnableCaptionPopup,
                      Num(initial::EnableCaptionPopup), &C::EnableCaptionPopup,
                      &C::SetEnableCaptionPopup));
  t.push_back(Color("SelectionColor", initial::SelectionColor, Num(initial::SelectionColor),
                    &C::SelectionColor, &C::SetSelectionColor));
  t.push_back(Color("SelectionTextColor", initial::SelectionTextColor,
                    Num(initial::SelectionTextColor), &C::SelectionTextColor,
                    &C::SetSelectionTextColor));
  t.push_back(Color("DividersColor", initial::DividersColor, Num(initial::DividersColor),
                    &C::DividersColor, &C::SetDividersColor));
  t.push_back(Boolean("ShowDividers", initial::ShowDividers, Num(initial::ShowDividers),
                      &C::ShowDividers, &C::SetShowDividers));
  t.push_back(
      Boolean("MultiSelect", initial::MultiSelect, None, &C::MultiSelect, &C::SetMultiSelect));
  t.push_back(Enumeration<TBorderStyle>("BorderStyle", {"bsNone", "bsSingle"}, initial::BorderStyle,
                                        &C::BorderStyle, &C::SetBorderStyle));
  t.push_back(Boolean("CanSelectAnother", initial::CanSelectAnother, Num(initial::CanSelectAnother),
                      &C::CanSelectAnother, &C::SetCanSelectAnother));
  t.push_back(Integer("MaxSelections", Num(initial::MaxSelections), Num(initial::MaxSelections),
                      &C::MaxSelections, &C::SetMaxSelections));
  t.push_back(Boolean("CustomCellsDraw", initial::CustomCellsDraw, None, &C::CustomCellsDraw,
                      &C::SetCustomCellsDraw));
  t.push_back(Boolean("CustomCaptionsDraw", initial::CustomCaptionsDraw, None,
                      &C::CustomCaptionsDraw, &C::SetCustomCaptionsDraw));
  t.push_back(Boolean("CustomTitlesDraw", initial::CustomTitlesDraw, None, &C::CustomTitlesDraw,
                      &C::SetCustomTitlesDraw));
  t.push_back(Boolean("FlatBorder", initial::FlatBorder, None, &C::FlatBorder, &C::SetFlatBorder));
  t.push_back(Boolean("ShowWeekNumbers", initial::ShowWeekNumbers, None, &C::ShowWeekNumbers,
                      &C::SetShowWeekNumbers));
  // Placed between ShowWeekNumbers and LinesColor, so its four entries keep WeekNumbersFont's
  // published position.
  AddFontAttributes(t, "WeekNumbersFont", &C::WeekNumbersFont, false);
  t.push_back(Color("LinesColor", initial::LinesColor, Num(initial::LinesColor), &C::LinesColor,
                    &C::SetLinesColor));
  // MinimumDate precedes MaximumDate: a minimum after the current maximum moves the maximum to it,
  // and the maximum's own value is read next.
  t.push_back(Day("MinimumDate", initial::MinimumDate, &C::MinimumDate, &C::SetMinimumDate));
  t.push_back(Day("MaximumDate", initial::MaximumDate, &C::MaximumDate, &C::SetMaximumDate));
  t.push_back(Enumeration<TQVCWeekNumberRule>("WeekNumberRule",
                                              {"wnrFromJanuaryFirst", "wnrIso8601"},
                                              initial::WeekNumberRule, &C::WeekNumberRule,
                                              &C::SetWeekNumberRule));
  // The inherited properties start here: Color, Ctl3D and the Font group.
  t.push_back(Color("Color", initial::Color, Num(initial::Color), &C::Color, &C::SetColor));
  // Always written: FlatBorder turns it off when it is read, whatever the control had.
  t.push_back(Boolean("Ctl3D", initial::Ctl3D, None, &C::Ctl3D, &C::SetCtl3D));
  // Unlike WeekNumbersFont, Font's stored defaults are the host defaults.
  AddFontAttributes(t, "Font", &C::Font, true);
  t.push_back(Boolean("RightToLeft", initial::RightToLeft, Num(initial::RightToLeft),
                      &C::RightToLeft, &C::SetRightToLeft));
  return t;
}

}  // namespace

// Built on the first call; a function-local static is initialised once even with concurrent first
// calls, and the reference stays valid for the rest of the process.
const std::vector<CalendarProperty>& PublishedProperties() {
  static const std::vector<CalendarProperty> table = BuildTable();
  return table;
}

// Linear, case-sensitive search; since each name occurs once, the first match is the only one. An
// unknown or empty name gives nullptr.
const CalendarProperty* FindPublishedProperty(std::string_view name) {
  for (const auto& property : PublishedProperties()) {
    if (property.Name == name) return &property;
  }
  return nullptr;
}

// Meant for names the table has; the assert catches a missing one only where NDEBUG is not
// defined.
const CalendarProperty& PublishedProperty(std::string_view name) {
  const CalendarProperty* property = FindPublishedProperty(name);
  assert(property);
  return *property;
}

// Reading and writing go through the same table as the lookups, so a new entry in BuildTable needs
// no change here.
std::string WriteCalendarProperties(const TQVCalendar& calendar) {
  return WriteProperties(calendar, PublishedProperties());
}

PropertyReadResult ReadCalendarProperties(TQVCalendar& calendar, std::string_view text) {
  return ReadProperties(calendar, PublishedProperties(), text);
}

}  // namespace qv
