// The event log: each event of the calendar with its arguments, the answering functions' calls
// and the custom drawing.

#include <QAction>
#include <QImage>
#include <QTest>

#include "CalendarEvents.h"
#include "DateText.h"
#include "DemoFixture.h"

namespace {

struct DaysCase {
  const char* name;
  QList<QDate> days;
  const char* text;
};

void PrintTo(const DaysCase& c, std::ostream* out) { *out << c.name; }

class DaysTexts : public ::testing::TestWithParam<DaysCase> {};

TEST_P(DaysTexts, JoinRunsOfConsecutiveDays) {
  EXPECT_EQ(qvdemo::DaysText(GetParam().days).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DaysTexts,
    ::testing::Values(
        DaysCase{"None", {}, "nothing"}, DaysCase{"One", {{2026, 12, 7}}, "2026-12-07"},
        DaysCase{"RunOverAYear", {{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1}},
                 "2026-12-30..2027-01-01"},
        DaysCase{"Apart", {{2026, 12, 7}, {2026, 12, 9}}, "2026-12-07, 2026-12-09"},
        DaysCase{"Mixed", {{2026, 12, 1}, {2026, 12, 7}, {2026, 12, 8}, {2026, 12, 20}},
                 "2026-12-01, 2026-12-07..2026-12-08, 2026-12-20"}));

TEST_F(DemoWindow, AClickOnADayLogsTheAnswerTheSelectionAndTheClick) {
  window.log().clear();
  Click(QDate(2026, 12, 17));
  // The release is the click; the gesture it ends then tells of the selection.
  EXPECT_EQ(window.log().lines(), (QStringList{"OnCanSelect 2026-12-17: yes", "clicked",
                                               "selectionChanged: 2026-12-17 (1 day)"}));
}

// A refused day starts no gesture: nothing is selected, and so no selection changes.
TEST_F(DemoWindow, ARefusedDayIsLoggedWithItsAnswerAndStaysUnselected) {
  window.events().setRefuseWeekends(true);
  window.log().clear();
  const QDate saturday(2026, 12, 19);
  Click(saturday);
  EXPECT_FALSE(window.calendar().isDaySelected(saturday));
  EXPECT_EQ(window.log().lines(), (QStringList{"OnCanSelect 2026-12-19: no", "clicked"}));
}

// The calendar's empty range, 0..0, reads as day 0 selected; the log says what a user sees.
TEST_F(DemoWindow, AnEmptySelectionIsLoggedAsNothing) {
  Click(QDate(2026, 12, 17));
  window.log().clear();
  Cal().SelectDates(0, 0);
  EXPECT_EQ(window.log().lines(), QStringList{"selectionChanged: nothing (0 days)"});
}

TEST_F(DemoWindow, NavigationLogsTheNewVisibleDates) {
  window.log().clear();
  Cal().GotoNextMonth();
  const QString expected = "datesChanged: " + qvdemo::DateText(window.calendar().firstVisibleDate()) +
                           ".." + qvdemo::DateText(window.calendar().lastVisibleDate());
  EXPECT_EQ(window.calendar().firstVisibleDate(), QDate(2026, 12, 1));
  EXPECT_TRUE(LogHas(expected)) << window.log().toPlainText().toStdString();
}

// One line for a layout's marks: as many calls as the panels show days, and the weekends among
// them marked.
TEST_F(DemoWindow, TheMarksOfALayoutAreCountedInOneLine) {
  QCoreApplication::processEvents();
  window.log().clear();
  Cal().CalcMonthsData(false);
  window.log().flushTallies();
  int shown = 0, marked = 0;
  for (int column = 0; column < Cal().MonthsInWidth(); ++column) {
    for (int row = 0; row < Cal().MonthsInHeight(); ++row) {
      for (const auto& week : Cal().Months()[column][row].Cells) {
        for (const qv::TQVDayCell& cell : week) {
          shown += (cell.Flags & qv::dcShown) ? 1 : 0;
          marked += (cell.Flags & qv::dcMarked) ? 1 : 0;
        }
      }
    }
  }
  EXPECT_EQ(window.log().lines(),
            QStringList{QString("OnMark: %1 calls for 2026-10-26..2027-05-09, %2 marked").arg(shown).arg(marked)});
}

// The example painter draws rounded tiles: a selected cell's corner keeps the background, which
// the calendar's own drawing fills with the selection colour.
TEST_F(DemoWindow, CustomDrawingPaintsRoundedTilesAndIsLogged) {
  const QDate day(2026, 12, 17);
  Click(day);
  const QColor selection = window.calendar().selectionColor();
  const auto corner = [&] {
    int column = 0, row = 0;
    Cal().IndexesFromDate(day.month(), day.year(), column, row);
    const qv::TPoint cell = Cal().GetPointFromDate(day.day(), column, row);
    const qv::TRect r = Cal().CellRect(column, row, cell.X, cell.Y);
    const QImage image = CalendarWindow()->grab().toImage();
    return std::pair{image.pixelColor(InWindow({r.Left, r.Top})),
                     image.pixelColor(InWindow({r.Left + 2, (r.Top + r.Bottom) / 2}))};
  };
  EXPECT_EQ(corner().first, selection);
  window.customDrawAction().trigger();
  window.log().clear();
  const auto [tileCorner, tileEdge] = corner();
  EXPECT_EQ(tileCorner, window.calendar().color());
  EXPECT_EQ(tileEdge, selection);
  window.log().flushTallies();
  ASSERT_FALSE(window.log().lines().isEmpty());
  EXPECT_TRUE(window.log().lines().first().startsWith("OnCellDraw: "))
      << window.log().toPlainText().toStdString();
  EXPECT_TRUE(window.log().lines().first().endsWith(", 1 selected"))
      << window.log().toPlainText().toStdString();
}

}  // namespace
