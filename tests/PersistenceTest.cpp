// Published properties written as text and read back.

#include <string>

#include "CalendarFixture.h"
#include "calendar/PublishedProperties.h"

using namespace qv;
using qvtest::CalendarTest;

namespace {

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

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

  cal->SetYear(1998);
  cal->SetMonth(9);
  const std::string at1998 = WriteCalendarProperties(*cal);
  EXPECT_EQ(at1998.find("Year ="), std::string::npos);
  EXPECT_EQ(at1998.find("Month ="), std::string::npos);
}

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
  ASSERT_TRUE(ReadCalendarProperties(copy, "Year = 2030\n").Ok);
  EXPECT_EQ(copy.MonthsInWidth(), 2);
  EXPECT_EQ(copy.Year(), 2030);
  EXPECT_EQ(copy.Month(), 9);
}

TEST_F(CalendarTest, ReadingFiresNoOnDatesChangedAndClampsThroughTheSetters) {
  CountDatesChanged();
  const PropertyReadResult result = ReadCalendarProperties(
      *cal, "# a comment\n\nMonthsInWidth = 50\n  Year = 9999  \nMonth = 12\nTodayColor = $00FF00\n");
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_TRUE(datesChanged.empty());
  EXPECT_EQ(cal->MonthsInWidth(), 10);
  // The last of ten panels must stay within December 9999.
  EXPECT_EQ(cal->Year(), 9999);
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_EQ(cal->TodayColor(), 0x00FF00u);
  EXPECT_EQ(cal->GetLastVisibleDate(), qvtest::D(9999, 12, 31));
}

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
  const std::string before = WriteCalendarProperties(*cal);
  for (const BadText& c : cases) {
    const PropertyReadResult result = ReadCalendarProperties(*cal, c.text);
    EXPECT_FALSE(result.Ok) << c.text;
    EXPECT_EQ(result.Error.rfind(c.error, 0), 0u) << result.Error;
    EXPECT_EQ(WriteCalendarProperties(*cal), before) << c.text;
  }
}

TEST_F(CalendarTest, ValueSpellingsThatAreAccepted) {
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
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(cal->LinesColor(), clRed);
  EXPECT_EQ(cal->DividersColor(), clBlue);
  EXPECT_EQ(cal->WeekNumbersFont().Name(), "Sans 'Serif'");
  EXPECT_EQ(cal->SelectionKind(), skWeek);
}

}  // namespace
