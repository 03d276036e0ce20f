// The event log: each event of the calendar with its arguments, the answering functions' calls
// and the custom drawing.

#include <QAction>
#include <QImage>
#include <QRegularExpression>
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

class DemoLog : public DemoWindow {
 protected:
  // The shown cells of every panel that carry the flag.
  int ShownCells(std::uint16_t flag = qv::dcShown) {
    int count = 0;
    for (int column = 0; column < Cal().MonthsInWidth(); ++column) {
      for (int row = 0; row < Cal().MonthsInHeight(); ++row) {
        for (const auto& week : Cal().Months()[column][row].Cells) {
          for (const qv::TQVDayCell& cell : week) count += (cell.Flags & flag) ? 1 : 0;
        }
      }
    }
    return count;
  }
};

TEST_F(DemoWindow, AClickOnADayLogsTheAnswerTheSelectionAndTheClick) {
  window.log().clear();
  Click(QDate(2026, 12, 17));
  // The release is the click; the gesture it ends then tells of the selection.
  EXPECT_EQ(window.log().lines(), (QStringList{"OnCanSelect 2026-12-17: yes", "clicked: 2026-12-17",
                                               "selectionChanged: 2026-12-17 (1 day)"}));
}

// A refused day starts no gesture: nothing is selected, and so no selection changes.
TEST_F(DemoWindow, ARefusedDayIsLoggedWithItsAnswerAndStaysUnselected) {
  window.events().setRefuseWeekends(true);
  window.log().clear();
  const QDate saturday(2026, 12, 19);
  Click(saturday);
  EXPECT_FALSE(window.calendar().isDaySelected(saturday));
  EXPECT_EQ(window.log().lines(), (QStringList{"OnCanSelect 2026-12-19: no", "clicked: 2026-12-19"}));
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
TEST_F(DemoLog, TheMarksOfALayoutAreCountedInOneLine) {
  QCoreApplication::processEvents();
  window.log().clear();
  Cal().CalcMonthsData(false);
  window.log().flushTallies();
  EXPECT_EQ(window.log().lines(),
            QStringList{QString("OnMark: %1 calls for 2026-10-26..2027-05-09, %2 marked")
                            .arg(ShownCells())
                            .arg(ShownCells(qv::dcMarked))});
}

// The example painter draws rounded tiles: a selected cell's corner keeps the background, which
// the calendar's own drawing fills with the selection colour.
TEST_F(DemoLog, CustomDrawingPaintsRoundedTilesAndIsLogged) {
  const QDate day(2026, 12, 17);
  Click(day);
  const QColor selection = window.calendar().selectionColor();
  const auto corner = [&] {
    const qv::TRect r = DayCell(day);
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
  // Each paint draws every shown cell, the selected one among them.
  ASSERT_EQ(window.log().lines().size(), 1) << window.log().toPlainText().toStdString();
  const QRegularExpressionMatch counted =
      QRegularExpression("^OnCellDraw: (\\d+) calls for 2026-10-26..2027-05-09, (\\d+) selected$")
          .match(window.log().lines().first());
  ASSERT_TRUE(counted.hasMatch()) << window.log().lines().first().toStdString();
  const int paints = counted.captured(2).toInt();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(counted.captured(1).toInt(), ShownCells() * paints);
}

// Captions and titles drawn by the demo are counted: one caption and seven titles for each of the
// six panels in each paint (a grab may come with a paint that was pending).
TEST_F(DemoWindow, CustomCaptionsAndTitlesAreCounted) {
  Cal().SetCustomCaptionsDraw(true);
  Cal().SetCustomTitlesDraw(true);
  window.log().clear();
  CalendarWindow()->grab();
  window.log().flushTallies();
  const QStringList lines = window.log().lines();
  ASSERT_EQ(lines.size(), 2) << window.log().toPlainText().toStdString();
  const QRegularExpression counted("^(OnCaptionDraw|OnTitleDraw): (\\d+) calls for 2026-11-01..2027-04-01$");
  const QRegularExpressionMatch captions = counted.match(lines[0]), titles = counted.match(lines[1]);
  ASSERT_TRUE(captions.hasMatch()) << lines[0].toStdString();
  ASSERT_TRUE(titles.hasMatch()) << lines[1].toStdString();
  EXPECT_EQ(captions.captured(1), "OnCaptionDraw");
  const int paints = captions.captured(2).toInt() / 6;
  EXPECT_GE(paints, 1);
  EXPECT_EQ(captions.captured(2).toInt(), 6 * paints);
  EXPECT_EQ(titles.captured(2).toInt(), 42 * paints);
}

}  // namespace
