// Golden pictures of whole calendars, one per look, compared pixel for pixel. Today is fixed at
// 10 March 2026 and the view starts in March 2026 unless a case says otherwise.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/RenderToImage.h"

namespace {

qv::TDate D(int year, int month, int day) { return qv::EncodeDate(year, month, day); }

void MarkDays(qv::TQVCalendar& c, std::vector<qv::TDate> days) {
  // The list is captured by value, so the handler keeps working after the caller's vector is gone;
  // each day asked about is marked exactly when it is in the list.
  c.SetOnMark([days](qv::TObject*, qv::TDate day, bool& mark) {
    mark = std::find(days.begin(), days.end(), day) != days.end();
  });
}

// One named scene: setUp runs after the test has set March 2026, and name is both the golden's
// file stem and the gtest parameter name.
struct GoldenCase {
  const char* name;
  std::function<void(qv::TQVCalendar&)> setUp;
  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
};

// RatioCases looks scenes up here by name, so renaming an entry also means changing RatioCases and
// the golden files.
const GoldenCase Cases[] = {
    {"flat_default", [](qv::TQVCalendar&) {}},
    {"3d_default", [](qv::TQVCalendar& c) { c.SetFlatLook(false); }},
    {"3d_two_panels_no_buttons",
     [](qv::TQVCalendar& c) {
       c.SetFlatLook(false);
       c.SetMonthsInWidth(2);
       c.SetPrevMonthButton(false);
       c.SetNextMonthButton(false);
     }},
    {"flat_grid_neighbours_week_numbers",
     [](qv::TQVCalendar& c) {
       c.SetMonthsInWidth(3);
       c.SetMonthsInHeight(2);
       c.SetShowPrevMonth(true);
       c.SetShowNextMonth(true);
       c.SetShowWeekNumbers(true);
       c.SetBorderWidth(16);  // room for two-digit week numbers
       c.SetShowDividers(true);
       c.SetFirstWeekDay(qv::fwdMonday);
     }},
    {"flat_week_numbers_narrow_border",
     [](qv::TQVCalendar& c) {
       // Two-digit week numbers in the default border's 7-pixel strip.
       c.SetMonthsInWidth(2);
       c.SetYear(2027);
       c.SetMonth(5);
       c.SetShowWeekNumbers(true);
       c.SetFirstWeekDay(qv::fwdMonday);
     }},
    {"3d_grid_selection_marks_dividers",
     [](qv::TQVCalendar& c) {
       c.SetFlatLook(false);
       c.SetMonthsInWidth(2);
       c.SetMonthsInHeight(2);
       c.SetMonth(4);
       c.SetShowDividers(true);
       c.SetDividersColor(0x00808080);
       c.SetShowPrevMonth(true);
       c.SelectDates(D(2026, 3, 30), D(2026, 4, 2));  // from the previous month into April
       MarkDays(c, {D(2026, 3, 31), D(2026, 4, 1), D(2026, 4, 14), D(2026, 7, 31)});
     }},
    {"flat_multi_select_colours",
     [](qv::TQVCalendar& c) {
       c.SetMonthsInWidth(2);
       c.SetMultiSelect(true);
       c.AddSelection(D(2026, 3, 3), D(2026, 3, 3));
       c.AddSelection(D(2026, 3, 10), D(2026, 3, 12));
       c.AddSelection(D(2026, 4, 20), D(2026, 4, 20));
       // Colours are 0x00BBGGRR, as ToQColor reads them, so the selection here is green and
       // today's colour is blue.
       c.SetSelectionColor(0x0000C000);
       c.SetSelectionTextColor(0x00000000);
       c.SetTodayColor(0x00FF0000);
       c.SetColor(0x00FFFFFF);
     }},
    {"flat_no_lines_right_aligned",
     [](qv::TQVCalendar& c) {
       c.SetShowLines(false);
       c.SetDayAlignment(qv::taRightJustify);
       c.SetShowToday(false);
       c.SetShowNextMonth(true);
       c.SetNextMonthColor(0x00FF0000);
     }},
    {"flat_large_cells",
     [](qv::TQVCalendar& c) {
       c.SetDayWidth(24);
       c.SetDayHeight(20);
       c.SetCaptionHeight(22);
       c.SetShowWeekNumbers(true);
       c.SetBorderWidth(18);
       c.SetYear(1998);
       c.SetMonth(9);
     }},
};

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, MatchesItsPicture) {
  // Built before the calendar, so the calendar is constructed while this platform is installed and
  // is destroyed before the scope ends.
  qv::sim::SimPlatform platform(D(2026, 3, 10));
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  // Set before setUp, so a case can still move the view, as flat_large_cells does with September
  // 1998.
  calendar.SetYear(2026);
  calendar.SetMonth(3);
  GetParam().setUp(calendar);
  QImage image;
  qv::qt::RenderToImage(calendar, image);
  // EXPECT rather than ASSERT: a mismatch fails the case, and the message names the written actual
  // image.
  EXPECT_TRUE(qvtest::MatchesGolden(image, GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Calendars, GoldenTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A few of the same calendars at a higher device pixel ratio: the same layout in logical pixels,
// text rasterised at the device's resolution and lines a whole number of device pixels thick.
struct RatioCase {
  // Must equal the name of an entry in Cases.
  const char* scene;  // one of Cases
  qreal ratio;
  const char* name;
  friend void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }
};

const RatioCase RatioCases[] = {
    {"flat_default", 2, "flat_default_2x"},
    {"flat_default", 1.5, "flat_default_1.5x"},
    {"3d_grid_selection_marks_dividers", 2, "3d_grid_selection_marks_dividers_2x"},
    {"flat_large_cells", 1.5, "flat_large_cells_1.5x"},
};

class RatioGoldenTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(RatioGoldenTest, MatchesItsPicture) {
  const auto scene = std::find_if(std::begin(Cases), std::end(Cases), [](const GoldenCase& c) {
    return std::string(c.name) == GetParam().scene;
  });
  // Stops the case when no scene has that name, before the end iterator could be dereferenced.
  ASSERT_NE(scene, std::end(Cases));
  qv::sim::SimPlatform platform(D(2026, 3, 10));
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  calendar.SetYear(2026);
  calendar.SetMonth(3);
  scene->setUp(calendar);
  QImage image;
  // The same scene as the ratio-1 golden, rendered at the given device pixel ratio.
  qv::qt::RenderToImage(calendar, image, GetParam().ratio);
  EXPECT_TRUE(qvtest::MatchesGolden(image, GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Calendars, RatioGoldenTest, ::testing::ValuesIn(RatioCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Parameter names may hold only letters, digits and underscores, so
                           // flat_default_1.5x runs as flat_default_1_5x. The golden file keeps
                           // the dot, because MatchesGolden is given param.name unchanged.
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });
