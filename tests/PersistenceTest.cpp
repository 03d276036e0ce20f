// Published properties written as text and read back.

#include <iterator>
#include <string>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/PublishedProperties.h"

using namespace qv;
using qvtest::CalendarTest;

namespace {

// Prepending a newline lets the first line match, and the trailing newline requires the whole
// line, so "Year = 2026" does not match "Year = 20260".
bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The writer runs on the fixture's untouched control, so most properties still hold their stored
// defaults.
TEST_F(CalendarTest, WritingOmitsValuesEqualToTheirStoredDefaults) {
  const std::string text = WriteCalendarProperties(*cal);
  EXPECT_FALSE(HasLine(text, "MonthsInWidth = 1"));
  EXPECT_FALSE(HasLine(text, "TodayColor = clRed"));
  EXPECT_FALSE(HasLine(text, "Font.Name = 'DejaVu Sans'"));
  // Today's month differs from the stored defaults 1998 and 9.
  EXPECT_TRUE(HasLine(text, "Year = 2026"));
  EXPECT_TRUE(HasLine(text, "Month = 3"));
  // Properties without a stored default are always written.
  EXPECT_TRUE(HasLine(text, "MultiSelect = False"));
  EXPECT_TRUE(HasLine(text, "ShowWeekNumbers = False"));
  EXPECT_TRUE(HasLine(text, "WeekNumbersFont.Height = -9"));

  // Moving the view to the stored defaults, September 1998, drops both lines from the text.
  cal->SetYear(1998);
  cal->SetMonth(9);
  const std::string at1998 = WriteCalendarProperties(*cal);
  EXPECT_EQ(at1998.find("Year ="), std::string::npos);
  EXPECT_EQ(at1998.find("Month ="), std::string::npos);
}

// Several non-default values are set, including a negative DayWidth and a font name containing a
// quote. Every published property must then read back equal, and the copy must write the identical
// text.
TEST_F(CalendarTest, ARoundTripGivesBackAnEqualControl) {
  cal->SetMonthsInWidth(3);
  cal->SetMonthsInHeight(2);
  cal->SetYear(2031);
  cal->SetMonth(11);
  cal->SetFirstWeekDay(fwdMonday);
  cal->SetSelectionKind(skFree);
  cal->SetShowPrevMonth(true);
  cal->SetTodayColor(0x123456);
  cal->SetSelectionColor(clNavy);
  cal->SetDayAlignment(taRightJustify);
  cal->SetBorderStyle(bsNone);
  cal->SetMaxSelections(7);
  cal->SetMultiSelect(true);
  cal->SetDayWidth(-3);
  cal->WeekNumbersFont().SetName("It's a font");
  cal->WeekNumbersFont().SetStyle(fsBold | fsItalic);
  cal->Font().SetColor(clMaroon);
  const std::string written = WriteCalendarProperties(*cal);

  TQVCalendar copy;
  const PropertyReadResult result = ReadCalendarProperties(copy, written);
  ASSERT_TRUE(result.Ok) << result.Error;
  for (const CalendarProperty& property : PublishedProperties()) {
    EXPECT_EQ(property.Get(copy), property.Get(*cal)) << property.Name;
  }
  EXPECT_EQ(WriteCalendarProperties(copy), written);
  // Loaded rebuilt the table for the loaded view.
  EXPECT_EQ(copy.Months()[2][1].Month, 4);
  EXPECT_EQ(copy.Months()[2][1].Year, 2032);
}

// Year and Month are left out of the text, yet the copy still ends up at September 1998. An absent
// line resets a property whose stored default differs from its initial value.
TEST_F(CalendarTest, AViewOfSeptember1998ReadsBackAlthoughItsLinesAreLeftOut) {
  cal->SetYear(1998);
  cal->SetMonth(9);
  const std::string written = WriteCalendarProperties(*cal);
  TQVCalendar copy;  // starts at today's month, March 2026
  ASSERT_TRUE(ReadCalendarProperties(copy, written).Ok);
  EXPECT_EQ(copy.Year(), 1998);
  EXPECT_EQ(copy.Month(), 9);
  // Absent values whose default is also the initial value are left as they are.
  copy.SetMonthsInWidth(2);
  // MonthsInWidth is absent and its default of 1 is also its initial value, so the 2 set just
  // before stays. Month is absent and is reset to its stored default of 9.
  ASSERT_TRUE(ReadCalendarProperties(copy, "Year = 2030\n").Ok);
  EXPECT_EQ(copy.MonthsInWidth(), 2);
  EXPECT_EQ(copy.Year(), 2030);
  EXPECT_EQ(copy.Month(), 9);
}

TEST_F(CalendarTest, ReadingFiresNoOnDatesChangedAndClampsThroughTheSetters) {
  CountDatesChanged();
  // Comment lines, blank lines and surrounding spaces are skipped. A width of 50 is clamped to 10
  // panels.
  const PropertyReadResult result = ReadCalendarProperties(
      *cal, "# a comment\n\nMonthsInWidth = 50\n  Year = 9999  \nMonth = 12\nTodayColor = $00FF00\n");
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_TRUE(datesChanged.empty());
  EXPECT_EQ(cal->MonthsInWidth(), 10);
  // The last of ten panels must stay within December 9999.
  EXPECT_EQ(cal->Year(), 9999);
  // Ten panels ending in December 9999 must start in March 9999 (March to December is ten months).
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_EQ(cal->TodayColor(), 0x00FF00u);
  EXPECT_EQ(cal->GetLastVisibleDate(), qvtest::D(9999, 12, 31));
}

// Each case pairs an input text with the start of the error message it must produce.
struct BadText {
  const char* text;
  const char* error;
};

TEST_F(CalendarTest, ABadLineIsNamedAndNothingIsApplied) {
  const BadText cases[] = {
      {"MonthsInWidth = 3\nColour = clRed\n", "line 2: unknown property 'Colour'"},
      {"MonthsInWidth = 3\n\nthree panels\n", "line 3: expected 'Name = value'"},
      {"= 4\n", "line 1: expected 'Name = value'"},
      {"MonthsInWidth = three\n", "line 1: 'MonthsInWidth': expects a 32-bit integer"},
      {"MonthsInWidth = 99999999999\n", "line 1: 'MonthsInWidth': expects a 32-bit integer"},
      {"FlatLook = yes\n", "line 1: 'FlatLook': expects True or False"},
      {"FirstWeekDay = fwdFunday\n", "line 1: 'FirstWeekDay': expects one of fwdSunday"},
      {"TodayColor = clPink\n", "line 1: 'TodayColor': expects a colour name"},
      {"Font.Name = Arial\n", "line 1: 'Font.Name': expects a quoted text"},
      {"Font.Style = [fsBold, fsFancy]\n", "line 1: 'Font.Style': expects a set"},
      {"Year = 2030\nYear = 2031\n", "line 2: 'Year' is given twice"},
  };
  // The text written before the loop is compared after each failed read, so even the valid lines
  // ahead of a bad one must not be applied.
  const std::string before = WriteCalendarProperties(*cal);
  for (const BadText& c : cases) {
    const PropertyReadResult result = ReadCalendarProperties(*cal, c.text);
    EXPECT_FALSE(result.Ok) << c.text;
    // Calling rfind at position 0 only matches at the start, so this checks that the error begins
    // with the expected prefix.
    EXPECT_EQ(result.Error.rfind(c.error, 0), 0u) << result.Error;
    EXPECT_EQ(WriteCalendarProperties(*cal), before) << c.text;
  }
}

TEST_F(CalendarTest, ValueSpellingsThatAreAccepted) {
  // This read fails because property names are matched exactly and "flatlook" is lower-case.
  ASSERT_TRUE(ReadCalendarProperties(*cal,
                                     "flatlook = true\nLinesColor = 255\nDividersColor = clblue\n"
                                     "Font.Style = []\nWeekNumbersFont.Name = 'Sans ''Serif'''\n"
                                     "SelectionKind = SKWEEK\n")
                  .Ok == false);
  // Property names are exact; values are not case-sensitive.
  const PropertyReadResult result = ReadCalendarProperties(
      *cal,
      "FlatLook = true\nLinesColor = 255\nDividersColor = clblue\nFont.Style = []\n"
      "WeekNumbersFont.Name = 'Sans ''Serif'''\nSelectionKind = SKWEEK\n");
  // Values themselves ignore case. The number 255 reads as clRed, and a doubled quote inside a
  // quoted text stands for one quote.
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(cal->LinesColor(), clRed);
  EXPECT_EQ(cal->DividersColor(), clBlue);
  EXPECT_EQ(cal->WeekNumbersFont().Name(), "Sans 'Serif'");
  EXPECT_EQ(cal->SelectionKind(), skWeek);
}

// Every published property in its published order, with the value that is left out when it is
// written (nullptr: always written). The bounds come first, as the host writes them.
struct StoredDefault {
  // The published property name, in the order of PublishedProperties.
  const char* name;
  // The value spelling whose line the writer leaves out. nullptr marks a property that is always
  // written.
  const char* omitted;
};

const StoredDefault StoredDefaults[] = {
    {"Left", nullptr}, {"Top", nullptr}, {"Width", nullptr}, {"Height", nullptr},
    {"FirstWeekDay", "fwdSunday"}, {"Cursor", nullptr}, {"SelectionKind", "skProgressive"},
    {"MonthsInWidth", "1"}, {"MonthsInHeight", "1"}, {"FixedSize", "True"}, {"FlatLook", "True"},
    {"DayWidth", "16"}, {"DayHeight", "16"}, {"ShowLines", "True"}, {"ShowNextMonth", "False"},
    {"ShowPrevMonth", "False"}, {"PrevMonthColor", "clSilver"}, {"NextMonthColor", "clSilver"},
    {"BorderWidth", "10"}, {"CaptionHeight", "16"}, {"TitlesHeight", "16"},
    {"PrevMonthButton", "True"}, {"NextMonthButton", "True"}, {"ShowToday", "True"},
    {"TodayColor", "clRed"}, {"TitlesColor", "clBlack"}, {"DayAlignment", "taCenter"},
    {"CaptionsColor", "clBlack"}, {"Year", "1998"}, {"Month", "9"}, {"PopupListDays", "3"},
    {"SideWeekSelect", "True"}, {"EnableCaptionPopup", "True"}, {"SelectionColor", "clHighlight"},
    {"SelectionTextColor", "clHighlightText"}, {"DividersColor", "clSilver"},
    {"ShowDividers", "False"}, {"MultiSelect", nullptr}, {"BorderStyle", "bsSingle"},
    {"CanSelectAnother", "True"}, {"MaxSelections", "0"}, {"CustomCellsDraw", nullptr},
    {"CustomCaptionsDraw", nullptr}, {"CustomTitlesDraw", nullptr}, {"FlatBorder", nullptr},
    {"ShowWeekNumbers", nullptr}, {"WeekNumbersFont.Name", nullptr},
    {"WeekNumbersFont.Height", nullptr}, {"WeekNumbersFont.Color", nullptr},
    {"WeekNumbersFont.Style", nullptr}, {"LinesColor", "clBlack"},
    {"MinimumDate", "0001-01-01"}, {"MaximumDate", "9999-12-31"},
    {"WeekNumberRule", "wnrFromJanuaryFirst"}, {"Color", "clWhite"},
    {"Ctl3D", nullptr}, {"Font.Name", "'DejaVu Sans'"}, {"Font.Height", "-9"},
    {"Font.Color", "clWindowText"}, {"Font.Style", "[]"}, {"RightToLeft", "False"},
};

TEST_F(CalendarTest, EachPropertyIsLeftOutExactlyWhenItHoldsItsStoredDefault) {
  // Both the count and the order of the published table must match StoredDefaults.
  const auto& table = PublishedProperties();
  ASSERT_EQ(table.size(), std::size(StoredDefaults));
  std::string defaults;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].Name, StoredDefaults[i].name) << i;
    if (StoredDefaults[i].omitted) {
      defaults += std::string(StoredDefaults[i].name) + " = " + StoredDefaults[i].omitted + "\n";
    }
  }
  // The read builds a text of every omittable default, so afterwards exactly the always-written
  // properties must appear in the output.
  const PropertyReadResult result = ReadCalendarProperties(*cal, defaults);
  ASSERT_TRUE(result.Ok) << result.Error;
  const std::string written = WriteCalendarProperties(*cal);
  for (const StoredDefault& p : StoredDefaults) {
    const bool present = ("\n" + written).find("\n" + std::string(p.name) + " = ") != std::string::npos;
    EXPECT_EQ(present, p.omitted == nullptr) << p.name;
  }
  // A text without a line leaves such a property at its value: dividers stay off.
  ASSERT_TRUE(ReadCalendarProperties(*cal, "MonthsInWidth = 2\n").Ok);
  EXPECT_FALSE(cal->ShowDividers());
}

TEST_F(CalendarTest, ColoursWrittenAsNumbersReadBack) {
  // These cases cover system colours with the high bit set, all bits set and a plain colour. Each
  // one must survive a write and read.
  for (const TColor colour : {TColor{0x80000018}, TColor{0x80000000}, TColor{0x800000FF},
                              TColor{0xFFFFFFFF}, TColor{0x00123456}}) {
    cal->SetTodayColor(colour);
    const std::string written = WriteCalendarProperties(*cal);
    TQVCalendar copy;
    const PropertyReadResult result = ReadCalendarProperties(copy, written);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(copy.TodayColor(), colour) << written;
  }
  // A "$" prefix reads as a hexadecimal colour.
  ASSERT_TRUE(ReadCalendarProperties(*cal, "TodayColor = $80000018\n").Ok);
  EXPECT_EQ(cal->TodayColor(), TColor{0x80000018});
}

// A control that sizes its cells to its window is written with its bounds, so that the control
// read back sizes the same cells from the same area.
TEST_F(CalendarTest, ASelfSizingControlReadsBackWithItsCells) {
  ShowWindow();
  cal->SetFixedSize(false);
  cal->SetMonthsInWidth(2);
  cal->SetBounds(5, 7, 401, 300);
  const int dayWidth = cal->DayWidth(), dayHeight = cal->DayHeight();
  // Cells wider than the default of 16 show that sizing to the bounds actually happened, so the
  // later equality is not trivial.
  ASSERT_GT(dayWidth, 16);
  const std::string written = WriteCalendarProperties(*cal);

  TQVCalendar copy;
  const PropertyReadResult result = ReadCalendarProperties(copy, written);
  ASSERT_TRUE(result.Ok) << result.Error;
  // The copy is compared only after HandleNeeded, once it has the same bounds as the original.
  copy.HandleNeeded();
  EXPECT_EQ(copy.DayWidth(), dayWidth);
  EXPECT_EQ(copy.DayHeight(), dayHeight);
  EXPECT_EQ(copy.Left(), 5);
  EXPECT_EQ(copy.Width(), cal->Width());
  EXPECT_EQ(WriteCalendarProperties(copy), written);
}

TEST_F(CalendarTest, TextsWithLineBreaksAndQuotesStayOnTheirLine) {
  // The names include line breaks, control characters, quotes, an empty text and a literal "#".
  // All must round-trip.
  const std::string names[] = {"Sans\nSerif", "it's", "\t'\r\n'\x7f", "", "\n", "x#10"};
  for (const std::string& name : names) {
    cal->Font().SetName(name);
    const std::string written = WriteCalendarProperties(*cal);
    TQVCalendar copy;
    const PropertyReadResult result = ReadCalendarProperties(copy, written);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(copy.Font().Name(), name);
  }
  cal->Font().SetName("Sans\nSerif");
  // A line break is written as #10 between quoted pieces, so the value stays on one line.
  EXPECT_NE(WriteCalendarProperties(*cal).find("Font.Name = 'Sans'#10'Serif'\n"), std::string::npos);
  // The malformed texts are an unterminated quote, a bare "#", a code above 255, two quoted pieces
  // split by a space, a trailing "#" and a code followed by junk.
  for (const char* bad : {"'open", "#", "#256", "'a' 'b'", "'a'#", "#10x"}) {
    EXPECT_FALSE(ReadCalendarProperties(*cal, std::string("Font.Name = ") + bad + "\n").Ok) << bad;
  }
}

// Setters that change other properties (a flat border turns Ctl3D off and the border single)
// do not decide what is read back: the text does.
TEST_F(CalendarTest, SideEffectsOfSettersDoNotOverrideTheText) {
  // These setters interact, yet the copy must end with all three values exactly as they were
  // written.
  cal->SetFlatBorder(true);
  cal->SetCtl3D(true);
  cal->SetBorderStyle(bsNone);
  const std::string written = WriteCalendarProperties(*cal);
  TQVCalendar copy;
  ASSERT_TRUE(ReadCalendarProperties(copy, written).Ok);
  EXPECT_TRUE(copy.FlatBorder());
  EXPECT_TRUE(copy.Ctl3D());
  EXPECT_EQ(copy.BorderStyle(), bsNone);
  EXPECT_EQ(WriteCalendarProperties(copy), written);
}

// Sized before it has a window, a self-sizing control sizes its cells all the same, so that its
// text reads back as the same control.
TEST_F(CalendarTest, ASelfSizingControlWithoutAWindowReadsBackWithItsCells) {
  cal->SetFixedSize(false);  // at 0 x 0: cells of no size
  cal->SetBounds(0, 0, 300, 200);
  // Sizing 300 by 200 without a window gives cells of 40 pixels by 27, from (300 - 20) / 7 and
  // (200 - 35) / 6 rounded down.
  EXPECT_EQ(cal->DayWidth(), (300 - 20) / 7);
  EXPECT_EQ(cal->DayHeight(), (200 - 35) / 6);
  const std::string written = WriteCalendarProperties(*cal);
  TQVCalendar copy;
  ASSERT_TRUE(ReadCalendarProperties(copy, written).Ok);
  EXPECT_EQ(WriteCalendarProperties(copy), written);
}

// Style bits beyond the four styles are not kept: a font written and read back writes the same.
TEST_F(CalendarTest, FontStylesHoldOnlyTheFourStyles) {
  // Of 0xF0 | fsItalic, only italic is kept.
  cal->Font().SetStyle(static_cast<TFontStyles>(0xF0 | fsItalic));
  EXPECT_EQ(cal->Font().Style(), fsItalic);
  // However these bits are filtered, the text written after a read must match the text written
  // before it.
  cal->WeekNumbersFont().SetStyle(0x30);
  const std::string written = WriteCalendarProperties(*cal);
  TQVCalendar copy;
  ASSERT_TRUE(ReadCalendarProperties(copy, written).Ok);
  EXPECT_EQ(WriteCalendarProperties(copy), written);
}

}  // namespace
