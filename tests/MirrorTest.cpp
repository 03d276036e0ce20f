// A calendar mirrored for right-to-left readers: the same calendar as ever, its picture, its
// points and its Left and Right keys mirrored in the client area's vertical middle.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "MouseFixture.h"
#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/host/RecordingDevice.h"

using namespace qv;
using qvtest::D;
using qvtest::MouseTest;

namespace {

// Two panels, March and April 2026, 264 pixels wide: a panel is 132 x 131, a cell 16 x 16 from
// x = 10 of its panel and y = 33.
class MirrorTest : public MouseTest {
 protected:
  MirrorTest() { cal->SetMonthsInWidth(2); }
  int Width() const { return cal->ClientWidth(); }
  TPoint Mirrored(TPoint p) const { return {Width() - 1 - p.X, p.Y}; }
  TRect Mirrored(const TRect& r) const { return {Width() - r.Right, r.Top, Width() - r.Left, r.Bottom}; }
};

struct HitCase {
  const char* name;
  TPoint point;
  TDate plain, mirrored;  // 0: no day
  friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class MirrorHitTest : public MirrorTest, public ::testing::WithParamInterface<HitCase> {};

// GetDate and a click agree on the day under a point, with the picture mirrored or not.
TEST_P(MirrorHitTest, APointHitsTheDayItsMirroredPictureShows) {
  const HitCase& c = GetParam();
  cal->SetSideWeekSelect(false);
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    cal->SetRightToLeft(mirrored);
    cal->SelectDates(0, 0);
    const TDate expected = mirrored ? c.mirrored : c.plain;
    TDate day = 0;
    EXPECT_EQ(cal->GetDate(c.point.X, c.point.Y, day), expected != 0);
    if (expected != 0) {
      EXPECT_EQ(day, expected);
    }
    Press(c.point);
    Release(c.point);
    EXPECT_EQ(Range(), expected != 0 ? (std::vector<TDate>{expected, expected})
                                     : (std::vector<TDate>{0, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, MirrorHitTest,
    ::testing::Values(HitCase{"LeftmostCellOfRow0", {18, 40}, D(2026, 3, 1), D(2026, 4, 4)},
                      HitCase{"RightmostCellOfRow0", {245, 40}, D(2026, 4, 4), D(2026, 3, 1)},
                      HitCase{"SecondPanelRow1", {150, 60}, D(2026, 4, 5), D(2026, 3, 14)},
                      HitCase{"FirstPanelRow3", {60, 90}, D(2026, 3, 25), D(2026, 4, 22)},
                      HitCase{"LeftMargin", {5, 40}, 0, 0},
                      HitCase{"RightMargin", {259, 40}, 0, 0},
                      HitCase{"Titles", {60, 20}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The side-week column lies at the right of a mirrored panel, where the days' row begins.
TEST_F(MirrorTest, TheSideWeekColumnIsTheRightMargin) {
  const struct {
    bool mirrored;
    TPoint point;
    std::vector<TDate> range;
  } cases[] = {
      {false, {5, 40}, {D(2026, 3, 1), D(2026, 3, 7)}},
      {true, {258, 40}, {D(2026, 3, 1), D(2026, 3, 7)}},
      {true, {125, 60}, {D(2026, 4, 5), D(2026, 4, 11)}},  // April's, left of March
      {true, {5, 60}, {0, 0}},  // the outer margin of April, the last panel
  };
  for (const auto& c : cases) {
    cal->SetRightToLeft(c.mirrored);
    cal->SelectDates(0, 0);
    Press(c.point);
    Release(c.point);
    EXPECT_EQ(Range(), c.range) << c.mirrored << " " << c.point.X;
  }
}

// Leftwards is later in a mirrored week: a drag from the 10th to the 12th of March goes left, and
// selects what a plain calendar selects over the mirrored points.
TEST_F(MirrorTest, AMirroredDragSelectsWhatAPlainDragOverTheMirroredPointsSelects) {
  for (const TQVCSelectionKind kind : {skProgressive, skFree}) {
    cal->SetSelectionKind(kind);
    cal->SetRightToLeft(true);
    const std::vector<TPoint> path{At(D(2026, 3, 10)), At(D(2026, 3, 26)), At(D(2026, 3, 12))};
    EXPECT_LT(path[2].X, path[0].X);
    Drag(path);
    const std::vector<TDate> mirrored = Range();
    cal->SetRightToLeft(false);
    Drag({Mirrored(path[0]), Mirrored(path[1]), Mirrored(path[2])});
    EXPECT_EQ(mirrored, Range());
    EXPECT_EQ(mirrored, (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 12)}));
  }
}

TEST_F(MirrorTest, TheMonthButtonsSwapCorners) {
  const struct {
    bool mirrored;
    TPoint point;
    int month;
  } cases[] = {
      {false, {2, 2}, 2},  {false, {261, 2}, 4},  // plain: previous on the left
      {true, {261, 2}, 2}, {true, {2, 2}, 4},     // mirrored: previous on the right
  };
  for (const auto& c : cases) {
    cal->SetMonth(3);
    cal->SetRightToLeft(c.mirrored);
    Press(c.point);
    Release(c.point);
    EXPECT_EQ(cal->Month(), c.month) << c.mirrored << " " << c.point.X;
  }
}

TEST_F(MirrorTest, LeftAndRightSwapTheirDays) {
  sim.SetFocus(cal->Handle());
  const struct {
    bool mirrored;
    TVirtualKey key;
    TDate to;
  } cases[] = {
      {false, VK_LEFT, D(2026, 3, 9)},  {false, VK_RIGHT, D(2026, 3, 11)},
      {true, VK_LEFT, D(2026, 3, 11)},  {true, VK_RIGHT, D(2026, 3, 9)},
      {true, VK_DOWN, D(2026, 3, 17)},
  };
  for (const auto& c : cases) {
    cal->SetRightToLeft(c.mirrored);
    cal->SetFocusDate(D(2026, 3, 10));
    sim.PressKey(c.key, 0);
    EXPECT_EQ(cal->FocusDate(), c.to) << c.mirrored << " " << c.key;
  }
}

// A click repaints the clicked day's cell where the mirrored picture shows it, and nothing else.
TEST_F(MirrorTest, AClickRepaintsTheMirroredCell) {
  cal->SetRightToLeft(true);
  Press(At(D(2026, 3, 10)));
  Release(At(D(2026, 3, 10)));
  sim.ResetInvalidateCount(cal->Handle());
  Press(At(D(2026, 4, 2)));
  EXPECT_EQ(RepaintedCells(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 4, 2)}));
  Release(At(D(2026, 4, 2)));
}

class MirrorPaintTest : public MirrorTest {
 protected:
  std::vector<PaintRecord> Paint(bool mirrored) {
    cal->SetRightToLeft(mirrored);
    RecordingDevice device;
    cal->PaintTo(device);
    return device.Records();
  }
  static std::vector<PaintRecord> Of(const std::vector<PaintRecord>& records,
                                     PaintRecord::Kind kind) {
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : records) {
      if (r.kind == kind) out.push_back(r);
    }
    return out;
  }
  // The n-th text record of t.
  static const PaintRecord* Text(const std::vector<PaintRecord>& records, const std::string& t,
                                 int n = 0) {
    for (const PaintRecord& r : records) {
      if (r.kind == PaintRecord::Text && r.text == t && n-- == 0) return &r;
    }
    return nullptr;
  }
};

// Every text stands in the mirror of its plain place, in the same order, the text itself as
// ever, and so does every filled rectangle (an outline's sides in another order); the first day
// of the week and day 1 at the right.
TEST_F(MirrorPaintTest, TextsAndFillsStandMirroredInTheirOrder) {
  cal->SetShowWeekNumbers(true);
  cal->SelectDates(D(2026, 3, 2), D(2026, 3, 4));
  const std::vector<PaintRecord> plain = Paint(false), mirrored = Paint(true);
  const auto texts = Of(plain, PaintRecord::Text), mirroredTexts = Of(mirrored, PaintRecord::Text);
  ASSERT_EQ(texts.size(), mirroredTexts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(mirroredTexts[i].text, texts[i].text) << i;
    EXPECT_EQ(mirroredTexts[i].rect, Mirrored(texts[i].rect)) << ToString(texts[i]);
  }
  std::vector<std::string> fills, mirroredFills;
  for (PaintRecord r : Of(plain, PaintRecord::Fill)) {
    r.rect = Mirrored(r.rect);
    fills.push_back(ToString(r));
  }
  for (const PaintRecord& r : Of(mirrored, PaintRecord::Fill)) mirroredFills.push_back(ToString(r));
  std::sort(fills.begin(), fills.end());
  std::sort(mirroredFills.begin(), mirroredFills.end());
  EXPECT_EQ(mirroredFills, fills);
  // Sunday's title and day 1 (a Sunday) in the rightmost column of the right-hand panel.
  ASSERT_TRUE(Text(mirrored, "S") && Text(mirrored, "1") && Text(mirrored, "10", 1));
  EXPECT_EQ(Text(mirrored, "S")->rect, (TRect{238, 16, 254, 32}));
  EXPECT_EQ(Text(mirrored, "1")->rect, (TRect{240, 35, 252, 47}));
  // Week numbers in the right margin, against the days.
  EXPECT_EQ(Text(mirrored, "10", 1)->rect, (TRect{257, 35, 264, 47}));
  EXPECT_EQ(Text(mirrored, "10", 1)->format & (DT_CENTER | DT_RIGHT), DT_LEFT);
}

// The lines of the titles, of the week numbers and the dividers are mirrored with the panels;
// the previous month's arrow points right from the top-right corner, the next month's left.
TEST_F(MirrorPaintTest, LinesAndArrowsAreMirrored) {
  cal->SetShowWeekNumbers(true);
  cal->SetShowDividers(true);
  const auto lines = [](const std::vector<PaintRecord>& records) {
    std::vector<std::vector<TPoint>> out;
    for (const PaintRecord& r : Of(records, PaintRecord::Line)) {
      if (r.color == clBlack || r.color == clSilver) out.push_back(r.points);
    }
    return out;
  };
  const auto plain = lines(Paint(false));
  const std::vector<PaintRecord> mirrored = Paint(true);
  const auto flipped = lines(mirrored);
  ASSERT_EQ(plain.size(), flipped.size());
  ASSERT_FALSE(plain.empty());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const TPoint a = plain[i][0], b = plain[i][1];
    // A horizontal line is mirrored as its span, a vertical one as its pixel column.
    const std::vector<TPoint> expected =
        a.Y == b.Y ? std::vector<TPoint>{{Width() - b.X, a.Y}, {Width() - a.X, b.Y}}
                   : std::vector<TPoint>{Mirrored(a), Mirrored(b)};
    EXPECT_EQ(flipped[i], expected) << i;
  }
  const auto arrows = Of(mirrored, PaintRecord::Polygon);
  ASSERT_EQ(arrows.size(), 2u);
  const auto& previous = arrows[0].points;  // the tip first, then the base
  EXPECT_GT(previous[0].X, previous[1].X);
  EXPECT_GT(previous[1].X, Width() / 2);
  const auto& next = arrows[1].points;
  EXPECT_LT(next[0].X, next[1].X);
  EXPECT_LT(next[1].X, Width() / 2);
}

TEST_F(MirrorTest, ThePropertyIsWrittenOnlyWhenSetAndReadBack) {
  EXPECT_EQ(WriteCalendarProperties(*cal).find("RightToLeft"), std::string::npos);
  cal->SetRightToLeft(true);
  const std::string written = WriteCalendarProperties(*cal);
  EXPECT_NE(written.find("RightToLeft = True"), std::string::npos);
  TQVCalendar copy;
  ASSERT_TRUE(ReadCalendarProperties(copy, written).Ok);
  EXPECT_TRUE(copy.RightToLeft());
  EXPECT_EQ(WriteCalendarProperties(copy), written);
}

}  // namespace
