// Panel geometry and hit testing: the panel size that follows from the cell size and margins (or
// the cell size that follows from the client area), how the control sizes its window to the grid,
// the date under a point, the panel of a month and the cell of a day, and that no property value
// and no point, however extreme, can break any of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Platform.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace qv {
namespace {

using i64 = std::int64_t;

TDate D(int year, int month, int day) { return EncodeDate(year, month, day); }

constexpr TDate kUntouched = -12345.0;  // a Date value that no hit test may leave behind

using qvtest::CalendarFixture;

using GeometryTest = CalendarFixture<>;

// The date the control should report at (x, y), worked out from the panel grid and the day-cell
// rectangle in 64-bit arithmetic: the panel under the point, then the cell whose rectangle holds
// it. The first pixel column of cell column 0 belongs to the side-week zone, and points outside
// the grid hit nothing.
std::optional<TDate> ExpectedDate(const TQVCalendar& cal, int x, int y) {
  const i64 mw = cal.MonthWidth(), mh = cal.MonthHeight();
  const i64 dw = cal.DayWidth(), dh = cal.DayHeight();
  const i64 bw = cal.BorderWidth();
  const i64 top = i64{cal.CaptionHeight()} + cal.TitlesHeight() + 1;
  if (mw <= 0 || mh <= 0 || dw <= 0 || dh <= 0 || x < 0 || y < 0) return std::nullopt;
  const i64 c = x / mw, r = y / mh;
  if (c >= cal.MonthsInWidth() || r >= cal.MonthsInHeight()) return std::nullopt;
  const i64 px = x - c * mw, py = y - r * mh;
  if (py < cal.CaptionHeight() || py < top || py >= mh - 2) return std::nullopt;
  if (px <= bw || px >= mw - bw) return std::nullopt;
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 7; ++i) {
      const i64 left = bw + i * dw, cellTop = top + t * dh;
      if (px < left || px >= left + dw || py < cellTop || py >= cellTop + dh) continue;
      const TQVDayCell& cell = cal.Months()[c][r].Cells[i][t];
      if (!(cell.Flags & dcShown)) return std::nullopt;
      return cell.Date;
    }
  }
  return std::nullopt;
}

// A hit must be a real hit: on a shown cell of the visible grid whose rectangle holds the point,
// with that cell's date. A miss must leave Date alone. False (after reporting) when it is not so.
bool ExpectSaneHit(const TQVCalendar& cal, int x, int y) {
  TDate date = kUntouched;
  if (!cal.GetDate(x, y, date)) {
    if (date == kUntouched) return true;
    ADD_FAILURE() << "miss at (" << x << ", " << y << ") changed Date to " << date;
    return false;
  }
  const std::optional<TDate> expected = ExpectedDate(cal, x, y);
  if (expected && *expected == date) return true;
  ADD_FAILURE() << "hit at (" << x << ", " << y << ") gave " << date << " off any shown cell";
  return false;
}

// A spread of coordinates: the extremes, the pixels around the default bands and edges, and a
// coarse walk across several panels.
std::vector<int> SpreadOfCoordinates() {
  std::vector<int> v = {INT_MIN, INT_MIN + 1, -1000000, -133, -132, -1,      0,
                        1,       9,           10,       11,   12,   32,      33,
                        34,      121,         122,      128,  129,  130,     131,
                        132,     133,         262,      263,  264,  1 << 20, INT_MAX / 7,
                        INT_MAX / 2, INT_MAX - 1, INT_MAX};
  for (int k = 0; k < 1400; k += 13) v.push_back(k);
  return v;
}

// ---------------------------------------------------------------------------------------------
// Panel size and the window

TEST_F(GeometryTest, FreshControlMeasuresWithMarginsStillZero) {
  EXPECT_EQ(cal.DayWidth(), 16);
  EXPECT_EQ(cal.DayHeight(), 16);
  EXPECT_EQ(cal.BorderWidth(), 10);
  EXPECT_EQ(cal.CaptionHeight(), 16);
  EXPECT_EQ(cal.TitlesHeight(), 16);
  EXPECT_EQ(cal.MonthWidth(), 112);
  EXPECT_EQ(cal.MonthHeight(), 99);
  // No window yet: nothing is resized, and the client area is the outer size.
  EXPECT_EQ(cal.ClientWidth(), cal.Width());
  EXPECT_EQ(cal.ClientHeight(), cal.Height());
}

TEST_F(GeometryTest, FirstSizeMessageAppliesTheDefaults) {
  cal.HandleNeeded();
  EXPECT_EQ(cal.MonthWidth(), 132);
  EXPECT_EQ(cal.MonthHeight(), 131);
  EXPECT_EQ(cal.ClientWidth(), 132);
  EXPECT_EQ(cal.ClientHeight(), 131);
  // The client edge takes two pixels a side; the position stays.
  EXPECT_EQ(cal.Width(), 136);
  EXPECT_EQ(cal.Height(), 135);
  EXPECT_EQ(cal.Left(), 0);
  EXPECT_EQ(cal.Top(), 0);
}

struct GridCase {
  const char* name;
  int width, height;
  TBorderStyle border;
  bool gridBeforeWindow;
  int clientWidth, clientHeight;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GeometryGridTest : public CalendarFixture<::testing::TestWithParam<GridCase>> {};

TEST_P(GeometryGridTest, ClientAreaBecomesTheGrid) {
  const GridCase& gc = GetParam();
  cal.SetBorderStyle(gc.border);
  cal.SetBounds(12, 7, 50, 40);
  if (gc.gridBeforeWindow) SetGrid(gc.width, gc.height);
  cal.HandleNeeded();
  if (!gc.gridBeforeWindow) SetGrid(gc.width, gc.height);
  EXPECT_EQ(cal.MonthWidth(), 132);
  EXPECT_EQ(cal.MonthHeight(), 131);
  EXPECT_EQ(cal.ClientWidth(), gc.clientWidth);
  EXPECT_EQ(cal.ClientHeight(), gc.clientHeight);
  const int frame = gc.border == bsNone ? 0 : 4;
  EXPECT_EQ(cal.Width(), gc.clientWidth + frame);
  EXPECT_EQ(cal.Height(), gc.clientHeight + frame);
  EXPECT_EQ(cal.Left(), 12);
  EXPECT_EQ(cal.Top(), 7);
}

const GridCase kGridCases[] = {
    {"OneByOne", 1, 1, bsSingle, true, 132, 131},
    {"OneByOneNoFrame", 1, 1, bsNone, true, 132, 131},
    {"ThreeByTwo", 3, 2, bsSingle, true, 396, 262},
    {"ThreeByTwoSetOnLiveWindow", 3, 2, bsSingle, false, 396, 262},
    {"ThreeByTwoNoFrame", 3, 2, bsNone, false, 396, 262},
    {"TenByTen", 10, 10, bsSingle, false, 1320, 1310},
    {"OneByTen", 1, 10, bsNone, true, 132, 1310},
};

INSTANTIATE_TEST_SUITE_P(GeometryGrids, GeometryGridTest, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each size property feeds the panel size; with the window present the control follows. Only a
// new BorderWidth asks for a repaint of its own.
struct SizeCase {
  const char* name;
  std::function<void(TQVCalendar&)> apply;
  int monthWidth, monthHeight;
  bool repaints;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class GeometrySizeTest : public CalendarFixture<::testing::TestWithParam<SizeCase>> {};

TEST_P(GeometrySizeTest, PanelSizeFollowsTheProperty) {
  const SizeCase& sc = GetParam();
  SetGrid(2, 2);
  cal.HandleNeeded();
  sim.ResetInvalidateCount(cal.Handle());
  sc.apply(cal);
  EXPECT_EQ(sim.InvalidateCount(cal.Handle()) > 0, sc.repaints);
  EXPECT_EQ(cal.MonthWidth(), sc.monthWidth);
  EXPECT_EQ(cal.MonthHeight(), sc.monthHeight);
  EXPECT_EQ(cal.ClientWidth(), 2 * sc.monthWidth);
  EXPECT_EQ(cal.ClientHeight(), 2 * sc.monthHeight);
}

const SizeCase kSizeCases[] = {
    {"DayWidth", [](TQVCalendar& c) { c.SetDayWidth(20); }, 160, 131, false},
    {"DayHeight", [](TQVCalendar& c) { c.SetDayHeight(20); }, 132, 155, false},
    {"BorderWidth", [](TQVCalendar& c) { c.SetBorderWidth(4); }, 120, 131, true},
    {"CaptionHeight", [](TQVCalendar& c) { c.SetCaptionHeight(30); }, 132, 145, false},
    {"TitlesHeight", [](TQVCalendar& c) { c.SetTitlesHeight(0); }, 132, 115, false},
    {"Several",
     [](TQVCalendar& c) {
       c.SetDayWidth(25);
       c.SetDayHeight(18);
       c.SetBorderWidth(3);
       c.SetCaptionHeight(22);
       c.SetTitlesHeight(14);
     },
     181, 147, true},
};

INSTANTIATE_TEST_SUITE_P(GeometrySizes, GeometrySizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// FixedSize false: the cell size follows the client area, and the control drops the remainder.
struct FitCase {
  const char* name;
  int gridWidth, gridHeight;
  int clientWidth, clientHeight;
  TBorderStyle border;
  bool resizeLiveWindow;  // else the bounds are set before the window exists
  int dayWidth, dayHeight, monthWidth, monthHeight;
  int finalClientWidth, finalClientHeight;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class GeometryFitTest : public CalendarFixture<::testing::TestWithParam<FitCase>> {};

TEST_P(GeometryFitTest, CellsFollowTheClientArea) {
  const FitCase& fc = GetParam();
  cal.SetBorderStyle(fc.border);
  const int frame = fc.border == bsNone ? 0 : 4;
  SetGrid(fc.gridWidth, fc.gridHeight);
  if (fc.resizeLiveWindow) {
    cal.HandleNeeded();
    cal.SetFixedSize(false);
    cal.SetBounds(0, 0, fc.clientWidth + frame, fc.clientHeight + frame);
  } else {
    cal.SetBounds(0, 0, fc.clientWidth + frame, fc.clientHeight + frame);
    cal.SetFixedSize(false);
    cal.HandleNeeded();
  }
  EXPECT_EQ(cal.DayWidth(), fc.dayWidth);
  EXPECT_EQ(cal.DayHeight(), fc.dayHeight);
  EXPECT_EQ(cal.MonthWidth(), fc.monthWidth);
  EXPECT_EQ(cal.MonthHeight(), fc.monthHeight);
  EXPECT_EQ(cal.ClientWidth(), fc.finalClientWidth);
  EXPECT_EQ(cal.ClientHeight(), fc.finalClientHeight);
  EXPECT_EQ(cal.Width(), fc.finalClientWidth + frame);
  EXPECT_EQ(cal.Height(), fc.finalClientHeight + frame);
  // Settled: another size message for the same client area changes nothing.
  TMessage size = MakeSizeMessage(cal.ClientWidth(), cal.ClientHeight());
  cal.Dispatch(size);
  EXPECT_EQ(cal.DayWidth(), fc.dayWidth);
  EXPECT_EQ(cal.ClientWidth(), fc.finalClientWidth);
  EXPECT_EQ(cal.ClientHeight(), fc.finalClientHeight);
}

const FitCase kFitCases[] = {
    {"OneByOne", 1, 1, 300, 200, bsNone, false, 40, 27, 300, 197, 300, 197},
    {"OneByOneFramed", 1, 1, 300, 200, bsSingle, false, 40, 27, 300, 197, 300, 197},
    {"OneByOneLiveResize", 1, 1, 300, 200, bsSingle, true, 40, 27, 300, 197, 300, 197},
    {"TwoByTwo", 2, 2, 500, 400, bsNone, false, 32, 27, 244, 197, 488, 394},
    {"TwoByTwoLiveResize", 2, 2, 500, 400, bsSingle, true, 32, 27, 244, 197, 488, 394},
    {"ExactFit", 3, 1, 396, 131, bsSingle, true, 16, 16, 132, 131, 396, 131},
};

INSTANTIATE_TEST_SUITE_P(GeometryFits, GeometryFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeometryTest, TooNarrowForOnePixelPerCellHitsNothing) {
  for (int width = 14; width <= 26; ++width) {
    SCOPED_TRACE("client width " + std::to_string(width));
    TQVCalendar narrow;
    narrow.SetBorderStyle(bsNone);
    narrow.SetShowPrevMonth(true);
    narrow.SetShowNextMonth(true);
    narrow.SetBounds(0, 0, width, 200);
    narrow.SetFixedSize(false);
    narrow.HandleNeeded();
    EXPECT_EQ(narrow.DayWidth(), 0);
    EXPECT_EQ(narrow.MonthWidth(), 20);
    EXPECT_EQ(narrow.ClientWidth(), 20);
    EXPECT_EQ(narrow.DayHeight(), 27);
    for (int y = -1; y <= narrow.ClientHeight(); ++y) {
      for (int x = -1; x <= 30; ++x) {
        TDate date = kUntouched;
        EXPECT_FALSE(narrow.GetDate(x, y, date)) << "(" << x << ", " << y << ")";
        EXPECT_EQ(date, kUntouched);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// GetDate

struct PointCase {
  int x, y;
  bool hit;
  int column, row;  // cell expected under the point
  TDate date;
};

TEST_F(GeometryTest, GetDateAtTheBandEdgesOfTheDefaultPanel) {
  ShowNeighbours();  // every cell of March 2026 shown, the week from Sunday
  cal.HandleNeeded();
  ASSERT_EQ(cal.MonthWidth(), 132);
  ASSERT_EQ(cal.MonthHeight(), 131);
  const PointCase cases[] = {
      {11, 33, true, 0, 0, D(2026, 3, 1)},     // first pixel inside cell (0, 0)
      {121, 128, true, 6, 5, D(2026, 4, 11)},  // last pixel of cell (6, 5)
      {10, 40, false, 0, 0, 0},                // x' = BorderWidth: side-week zone
      {122, 40, false, 0, 0, 0},               // right margin
      {50, 32, false, 0, 0, 0},                // the one-pixel gap
      {50, 20, false, 0, 0, 0},                // weekday titles
      {50, 5, false, 0, 0, 0},                 // caption
      {50, 129, false, 0, 0, 0},               // bottom margin
      {25, 33, true, 0, 0, D(2026, 3, 1)},     // last pixel column of cell column 0
      {26, 33, true, 1, 0, D(2026, 3, 2)},
      {11, 48, true, 0, 0, D(2026, 3, 1)},     // last pixel row of row 0
      {11, 49, true, 0, 1, D(2026, 3, 8)},
      {121, 33, true, 6, 0, D(2026, 3, 7)},
      {50, 128, true, 2, 5, D(2026, 4, 7)},
      {0, 60, false, 0, 0, 0},
      {131, 60, false, 0, 0, 0},
      {60, 130, false, 0, 0, 0},
  };
  for (const PointCase& pc : cases) {
    SCOPED_TRACE("(" + std::to_string(pc.x) + ", " + std::to_string(pc.y) + ")");
    TDate date = kUntouched;
    EXPECT_EQ(cal.GetDate(pc.x, pc.y, date), pc.hit);
    if (pc.hit) {
      EXPECT_EQ(date, pc.date);
      EXPECT_EQ(date, cal.Months()[0][0].Cells[pc.column][pc.row].Date);
    } else {
      EXPECT_EQ(date, kUntouched);
    }
  }
}

TEST_F(GeometryTest, GetDateOnABlankNeighbouringCellMisses) {
  cal.SetFirstWeekDay(fwdMonday);  // row 0 of March 2026 starts with six February cells
  cal.HandleNeeded();
  const int y = 33 + 8;
  for (int i = 0; i < 6; ++i) {
    TDate date = kUntouched;
    EXPECT_FALSE(cal.GetDate(10 + i * 16 + 8, y, date)) << "column " << i;
    EXPECT_EQ(date, kUntouched);
  }
  TDate date = kUntouched;
  EXPECT_TRUE(cal.GetDate(10 + 6 * 16 + 8, y, date));
  EXPECT_EQ(date, D(2026, 3, 1));
  // The same cells answer once the previous month is shown.
  cal.SetShowPrevMonth(true);
  EXPECT_TRUE(cal.GetDate(11, y, date));
  EXPECT_EQ(date, D(2026, 2, 23));
}

// Every pixel of the grid and a margin around it, compared with a map painted from the cell
// rectangles: each shown cell claims its rectangle, less the first pixel column of cell column 0.
struct SweepCase {
  const char* name;
  int dayWidth, dayHeight, borderWidth, captionHeight, titlesHeight;
  int gridWidth, gridHeight;
  TQVCFirstWeekDay weekStart;
  bool showPrev, showNext;
  int year, month;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class GeometrySweepTest : public CalendarFixture<::testing::TestWithParam<SweepCase>> {};

TEST_P(GeometrySweepTest, EveryPixelAnswersLikeTheCellRectangles) {
  const SweepCase& sc = GetParam();
  cal.SetDayWidth(sc.dayWidth);
  cal.SetDayHeight(sc.dayHeight);
  cal.SetBorderWidth(sc.borderWidth);
  cal.SetCaptionHeight(sc.captionHeight);
  cal.SetTitlesHeight(sc.titlesHeight);
  SetGrid(sc.gridWidth, sc.gridHeight);
  cal.SetFirstWeekDay(sc.weekStart);
  cal.SetShowPrevMonth(sc.showPrev);
  cal.SetShowNextMonth(sc.showNext);
  Show(sc.year, sc.month);
  cal.HandleNeeded();

  const int mw = 7 * sc.dayWidth + 2 * sc.borderWidth;
  const int mh = 6 * sc.dayHeight + sc.captionHeight + sc.titlesHeight + 3;
  ASSERT_EQ(cal.MonthWidth(), mw);
  ASSERT_EQ(cal.MonthHeight(), mh);
  const int width = sc.gridWidth * mw, height = sc.gridHeight * mh;
  ASSERT_EQ(cal.ClientWidth(), width);
  ASSERT_EQ(cal.ClientHeight(), height);

  const int margin = 3;
  const int cols = width + 2 * margin, rows = height + 2 * margin;
  std::vector<TDate> expected(static_cast<std::size_t>(cols) * rows, kUntouched);
  for (int r = 0; r < sc.gridHeight; ++r) {
    for (int c = 0; c < sc.gridWidth; ++c) {
      for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < 7; ++i) {
          const TQVDayCell& cell = cal.Months()[c][r].Cells[i][t];
          if (!(cell.Flags & dcShown)) continue;
          int left = c * mw + sc.borderWidth + i * sc.dayWidth;
          const int top = r * mh + sc.captionHeight + sc.titlesHeight + 1 + t * sc.dayHeight;
          const int right = left + sc.dayWidth, bottom = top + sc.dayHeight;
          if (i == 0) ++left;
          for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
              expected[static_cast<std::size_t>(y + margin) * cols + (x + margin)] = cell.Date;
            }
          }
        }
      }
    }
  }
  int mismatches = 0;
  for (int y = -margin; y < height + margin && mismatches < 10; ++y) {
    for (int x = -margin; x < width + margin && mismatches < 10; ++x) {
      TDate date = kUntouched;
      const bool hit = cal.GetDate(x, y, date);
      const TDate want = expected[static_cast<std::size_t>(y + margin) * cols + (x + margin)];
      if (hit != (want != kUntouched) || date != want) {
        ++mismatches;
        ADD_FAILURE() << "(" << x << ", " << y << "): hit " << hit << " date " << date
                      << ", expected " << want;
      }
    }
  }
}

const SweepCase kSweepCases[] = {
    {"DefaultsThreeByTwo", 16, 16, 10, 16, 16, 3, 2, fwdSunday, true, true, 2025, 11},
    {"DefaultsNoNeighbours", 16, 16, 10, 16, 16, 2, 2, fwdWednesday, false, false, 2026, 1},
    {"WideCellsThinMargins", 23, 11, 2, 20, 9, 2, 3, fwdMonday, true, true, 2024, 2},
    {"NoMargins", 9, 7, 0, 0, 0, 4, 2, fwdSaturday, true, false, 2026, 3},
    {"OnePixelCells", 1, 1, 1, 1, 1, 5, 4, fwdFriday, true, true, 2026, 6},
    {"TallCaption", 12, 13, 7, 40, 3, 1, 1, fwdThursday, true, true, 2026, 8},
};

INSTANTIATE_TEST_SUITE_P(GeometrySweeps, GeometrySweepTest, ::testing::ValuesIn(kSweepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// IndexesFromDate and GetPointFromDate

TEST_F(GeometryTest, IndexesFromDateOnAThreeByTwoGrid) {
  SetGrid(3, 2);
  Show(2025, 11);  // November, December, January / February, March, April
  struct Case {
    int month, year;
    int column, row;
  };
  const Case cases[] = {
      {3, 2026, 1, 1},  {11, 2025, 0, 0},      {10, 2025, -1, -1},    {5, 2026, 3, 2},
      {12, 2025, 1, 0}, {1, 2026, 2, 0},       {2, 2026, 0, 1},       {4, 2026, 2, 1},
      {12, 2024, -1, -1}, {11, 2026, 3, 2},    {1, INT_MAX, 3, 2},    {1, INT_MIN, -1, -1},
      {INT_MAX, INT_MAX, 3, 2}, {INT_MIN, INT_MIN, -1, -1},
  };
  for (const Case& c : cases) {
    int column = 99, row = 99;
    cal.IndexesFromDate(c.month, c.year, column, row);
    EXPECT_EQ(column, c.column) << c.month << "/" << c.year;
    EXPECT_EQ(row, c.row) << c.month << "/" << c.year;
  }
}

TEST_F(GeometryTest, GetPointFromDateInMarch2026) {
  struct Case {
    TQVCFirstWeekDay weekStart;
    int day;
    TPoint cell;
  };
  const Case cases[] = {
      {fwdSunday, 1, {0, 0}},  {fwdSunday, 31, {2, 4}}, {fwdMonday, 1, {6, 0}},
      {fwdMonday, 31, {1, 5}}, {fwdSunday, 10, {2, 1}}, {fwdSaturday, 1, {1, 0}},
  };
  for (const Case& c : cases) {
    cal.SetFirstWeekDay(c.weekStart);
    EXPECT_EQ(cal.GetPointFromDate(c.day, 0, 0), c.cell)
        << "week start " << c.weekStart << ", day " << c.day;
  }
}

TEST_F(GeometryTest, GetPointFromDateInvertsTheLayout) {
  // Twelve panels, so every month of the year is tried in every column of the week.
  SetGrid(4, 3);
  struct Start {
    int year, month;
  };
  const Start starts[] = {{2026, 1}, {2023, 7}, {2024, 1}, {1, 1}, {9999, 1}};
  for (const Start& s : starts) {
    Show(s.year, s.month);
    for (int weekStart = 0; weekStart < 7; ++weekStart) {
      cal.SetFirstWeekDay(static_cast<TQVCFirstWeekDay>(weekStart));
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
          const TQVMonthData& p = cal.Months()[c][r];
          for (int day = 1; day <= p.DaysInMonth; ++day) {
            const TPoint at = cal.GetPointFromDate(day, c, r);
            ASSERT_TRUE(at.X >= 0 && at.X < 7 && at.Y >= 0 && at.Y < 6)
                << p.Year << "-" << p.Month << "-" << day << " week start " << weekStart
                << " gave (" << at.X << ", " << at.Y << ")";
            const TQVDayCell& cell = p.Cells[at.X][at.Y];
            EXPECT_EQ(cell.Flags & (dcShown | dcPrevMonth | dcNextMonth), dcShown);
            EXPECT_EQ(cell.Date, p.FirstDate + (day - 1))
                << p.Year << "-" << p.Month << "-" << day << " week start " << weekStart;
            EXPECT_EQ(std::string(cell.Text), std::to_string(day));
          }
        }
      }
      if (HasFailure()) return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Robustness: points and property values that no hit test may trip over

TEST_F(GeometryTest, PointsOutsideTheGridHitNothing) {
  // Leave shown cells behind in panels outside the 1 x 1 grid, and give the control a client
  // area much larger than the grid (no window, so nothing shrinks it).
  ShowNeighbours();
  SetGrid(3, 3);
  SetGrid(1, 1);
  cal.SetBounds(0, 0, 800, 700);
  cal.CalcDimensions();
  ASSERT_EQ(cal.MonthWidth(), 132);
  ASSERT_EQ(cal.MonthHeight(), 131);
  ASSERT_GT(cal.ClientWidth(), 3 * 132);
  ASSERT_NE(cal.Months()[1][0].Cells[3][2].Flags & dcShown, 0) << "no stale panel to guard";

  const int extremes[] = {INT_MIN, INT_MIN + 1, -1000, -1, INT_MAX - 1, INT_MAX};
  for (int a : extremes) {
    for (int b : {INT_MIN, -1, 0, 40, 60, 128, INT_MAX}) {
      TDate date = kUntouched;
      EXPECT_FALSE(cal.GetDate(a, b, date)) << a << ", " << b;
      EXPECT_FALSE(cal.GetDate(b, a, date)) << b << ", " << a;
      EXPECT_EQ(date, kUntouched);
    }
  }
  // Everything right of or below the grid within the client area, and well beyond it.
  for (int y = 0; y < 1000; ++y) {
    for (int x = 0; x < 1000; ++x) {
      if (x < 132 && y < 131) continue;
      TDate date = kUntouched;
      if (cal.GetDate(x, y, date)) {
        ADD_FAILURE() << "(" << x << ", " << y << ") outside the grid hit " << date;
        return;
      }
    }
  }
  // Inside the grid the answers are unchanged.
  TDate date = kUntouched;
  EXPECT_TRUE(cal.GetDate(11, 33, date));
  EXPECT_EQ(date, D(2026, 3, 1));
}

TEST_F(GeometryTest, MonthsInWidthAndHeightAreClamped) {
  cal.HandleNeeded();
  struct Case {
    int value, stored;
  };
  const Case cases[] = {{3, 3},  {0, 1},  {7, 7},       {-5, 1},  {11, 10},
                        {1, 1},  {INT_MAX, 10}, {INT_MIN, 1}, {10, 10}};
  for (const Case& c : cases) {
    cal.SetMonthsInWidth(c.value);
    EXPECT_EQ(cal.MonthsInWidth(), c.stored) << c.value;
    EXPECT_EQ(cal.ClientWidth(), c.stored * 132) << c.value;
    cal.SetMonthsInHeight(c.value);
    EXPECT_EQ(cal.MonthsInHeight(), c.stored) << c.value;
    EXPECT_EQ(cal.ClientHeight(), c.stored * 131) << c.value;
  }
}

struct ExtremeCase {
  std::string name;
  std::function<void(TQVCalendar&)> apply;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

class GeometryExtremeTest
    : public CalendarFixture<::testing::TestWithParam<std::tuple<ExtremeCase, bool>>> {};

TEST_P(GeometryExtremeTest, NeverBreaksAndHitsStaySane) {
  const ExtremeCase& ec = std::get<0>(GetParam());
  const bool fixedSize = std::get<1>(GetParam());
  ShowNeighbours();
  SetGrid(2, 2);
  cal.SetBounds(8, 6, 300, 300);
  cal.SetFixedSize(fixedSize);
  cal.HandleNeeded();
  EXPECT_NO_THROW(ec.apply(cal));

  // Where the panel size formula fits an int, the panel size is that formula.
  const i64 mw = i64{7} * cal.DayWidth() + i64{2} * cal.BorderWidth();
  const i64 mh = i64{6} * cal.DayHeight() + cal.CaptionHeight() + cal.TitlesHeight() + 3;
  if (mw >= INT_MIN && mw <= INT_MAX) {
    EXPECT_EQ(cal.MonthWidth(), mw);
  }
  if (mh >= INT_MIN && mh <= INT_MAX) {
    EXPECT_EQ(cal.MonthHeight(), mh);
  }
  EXPECT_GE(cal.MonthsInWidth(), 1);
  EXPECT_LE(cal.MonthsInWidth(), 10);
  EXPECT_GE(cal.MonthsInHeight(), 1);
  EXPECT_LE(cal.MonthsInHeight(), 10);
  EXPECT_GE(cal.ClientWidth(), 0);
  EXPECT_GE(cal.ClientHeight(), 0);
  // The window keeps its place unless a size on the way carried an edge past INT_MAX (then it
  // moved back, keeping the size), and its rectangle stays representable.
  const bool roomForThePlace = cal.MonthWidth() > 0 && cal.MonthHeight() > 0 &&
                               i64{cal.MonthWidth()} * cal.MonthsInWidth() < INT_MAX / 2 &&
                               i64{cal.MonthHeight()} * cal.MonthsInHeight() < INT_MAX / 2 &&
                               cal.DayWidth() < INT_MAX / 16 && cal.DayHeight() < INT_MAX / 16;
  if (roomForThePlace) {
    EXPECT_EQ(cal.Left(), 8);
    EXPECT_EQ(cal.Top(), 6);
  }
  EXPECT_LE(cal.Left(), 8);
  EXPECT_LE(cal.Top(), 6);
  EXPECT_GE(cal.Width(), 0);
  EXPECT_GE(cal.Height(), 0);
  EXPECT_LE(i64{cal.Left()} + cal.Width(), INT_MAX);
  EXPECT_LE(i64{cal.Top()} + cal.Height(), INT_MAX);

  // With no overflow anywhere, the hit test answers exactly as the cell rectangles say;
  // otherwise a hit must still be a real one.
  const bool inStep = mw > 0 && mh > 0 && mw <= INT_MAX && mh <= INT_MAX &&
                      mw * cal.MonthsInWidth() <= INT_MAX && mh * cal.MonthsInHeight() <= INT_MAX;
  const bool noCells = cal.DayWidth() <= 0 || cal.DayHeight() <= 0;
  const std::vector<int> spread = SpreadOfCoordinates();
  int failures = 0;
  for (int y : spread) {
    for (int x : spread) {
      TDate date = kUntouched;
      const bool hit = cal.GetDate(x, y, date);
      if (noCells && hit) {
        ADD_FAILURE() << "(" << x << ", " << y << ") hit with no day cells";
        ++failures;
      } else if (inStep) {
        const std::optional<TDate> want = ExpectedDate(cal, x, y);
        if (hit != want.has_value() || (hit && date != *want) || (!hit && date != kUntouched)) {
          ADD_FAILURE() << "(" << x << ", " << y << "): hit " << hit << " date " << date;
          ++failures;
        }
      } else if (!ExpectSaneHit(cal, x, y)) {
        ++failures;
      }
      if (failures >= 5) return;
    }
  }
}

constexpr int kExtremes[] = {INT_MAX, INT_MIN, 0, -1, -16};

std::vector<ExtremeCase> ExtremeCases() {
  std::vector<ExtremeCase> cases;
  struct Property {
    const char* name;
    void (TQVCalendar::*set)(int);
  };
  const Property properties[] = {
      {"DayWidth", &TQVCalendar::SetDayWidth},
      {"DayHeight", &TQVCalendar::SetDayHeight},
      {"BorderWidth", &TQVCalendar::SetBorderWidth},
      {"CaptionHeight", &TQVCalendar::SetCaptionHeight},
      {"TitlesHeight", &TQVCalendar::SetTitlesHeight},
  };
  const char* valueNames[] = {"Max", "Min", "Zero", "MinusOne", "MinusSixteen"};
  for (const Property& p : properties) {
    for (int k = 0; k < 5; ++k) {
      const int value = kExtremes[k];
      const auto set = p.set;
      cases.push_back({std::string(p.name) + valueNames[k],
                       [set, value](TQVCalendar& c) { (c.*set)(value); }});
    }
  }
  cases.push_back({"MonthsInWidthZero", [](TQVCalendar& c) { c.SetMonthsInWidth(0); }});
  cases.push_back({"MonthsInWidthMinusFive", [](TQVCalendar& c) { c.SetMonthsInWidth(-5); }});
  cases.push_back({"MonthsInWidthEleven", [](TQVCalendar& c) { c.SetMonthsInWidth(11); }});
  cases.push_back({"MonthsInWidthMax", [](TQVCalendar& c) { c.SetMonthsInWidth(INT_MAX); }});
  cases.push_back({"MonthsInHeightMax", [](TQVCalendar& c) { c.SetMonthsInHeight(INT_MAX); }});
  cases.push_back({"AllMax", [](TQVCalendar& c) {
                     c.SetMonthsInWidth(INT_MAX);
                     c.SetMonthsInHeight(INT_MAX);
                     c.SetDayWidth(INT_MAX);
                     c.SetDayHeight(INT_MAX);
                     c.SetBorderWidth(INT_MAX);
                     c.SetCaptionHeight(INT_MAX);
                     c.SetTitlesHeight(INT_MAX);
                   }});
  cases.push_back({"AllMin", [](TQVCalendar& c) {
                     c.SetDayWidth(INT_MIN);
                     c.SetDayHeight(INT_MIN);
                     c.SetBorderWidth(INT_MIN);
                     c.SetCaptionHeight(INT_MIN);
                     c.SetTitlesHeight(INT_MIN);
                   }});
  cases.push_back({"HugeCellsNegativeMargins", [](TQVCalendar& c) {
                     c.SetDayWidth(INT_MAX);
                     c.SetDayHeight(INT_MAX / 6);
                     c.SetBorderWidth(INT_MIN);
                     c.SetCaptionHeight(-100);
                     c.SetTitlesHeight(INT_MIN);
                   }});
  cases.push_back({"LargeButInStep", [](TQVCalendar& c) {
                     c.SetDayWidth(20000000);
                     c.SetDayHeight(30000000);
                     c.SetBorderWidth(-5);
                   }});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    GeometryExtremes, GeometryExtremeTest,
    ::testing::Combine(::testing::ValuesIn(ExtremeCases()), ::testing::Bool()),
    [](const auto& info) {
      return std::get<0>(info.param).name +
             (std::get<1>(info.param) ? "Fixed" : "Fitted");
    });

// ---------------------------------------------------------------------------------------------
// The bottom margin

struct BottomMarginCase {
  const char* name;
  std::function<void(TQVCalendar&)> setUp;
};

void PrintTo(const BottomMarginCase& c, std::ostream* os) { *os << c.name; }

const BottomMarginCase kBottomMarginCases[] = {
    // Built, never sized: 112 x 99 panels with the bands already 16 pixels high.
    {"fresh", [](TQVCalendar&) {}},
    {"shown 2x2", [](TQVCalendar& c) {
       c.SetMonthsInWidth(2);
       c.SetMonthsInHeight(2);
       c.HandleNeeded();
     }},
    {"saturated height", [](TQVCalendar& c) { c.SetDayHeight(INT_MAX); }},
    {"fitted to a client area", [](TQVCalendar& c) {
       c.SetFixedSize(false);
       c.SetBounds(0, 0, 301, 257);
       c.HandleNeeded();
     }},
};

class BottomMarginTest : public CalendarFixture<::testing::TestWithParam<BottomMarginCase>> {};

// The two pixel rows at the bottom of every panel give no date, though the day rows above them
// do.
TEST_P(BottomMarginTest, TheLastTwoRowsOfAPanelGiveNoDate) {
  Show(2026, 5);  // May and August fill all six week rows
  GetParam().setUp(cal);
  const i64 mw = cal.MonthWidth(), mh = cal.MonthHeight();
  ASSERT_GT(mh, 3);
  for (int row = 0; row < cal.MonthsInHeight(); ++row) {
    const i64 bottom = row * mh + mh;
    if (bottom > INT_MAX) break;
    bool above = false;
    for (i64 x = 0; x < cal.MonthsInWidth() * mw; ++x) {
      TDate date = kUntouched;
      EXPECT_FALSE(cal.GetDate(static_cast<int>(x), static_cast<int>(bottom - 2), date)) << x;
      EXPECT_FALSE(cal.GetDate(static_cast<int>(x), static_cast<int>(bottom - 1), date)) << x;
      above = above || cal.GetDate(static_cast<int>(x), static_cast<int>(bottom - 3), date);
    }
    EXPECT_TRUE(above) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(BottomMargins, BottomMarginTest, ::testing::ValuesIn(kBottomMarginCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace qv
