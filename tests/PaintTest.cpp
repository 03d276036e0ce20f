// What a paint draws, checked on the recording device: rectangles, colours, order and the
// custom-draw hand-overs.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "CalendarFixture.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/host/RecordingDevice.h"

using namespace qv;
using qvtest::CalendarTest;
using qvtest::D;

namespace {

// System colours as the simulated platform resolves them.
constexpr TColor HighlightText = 0xFFFFFF;
constexpr TColor BtnShadow = 0x808080;

class PaintTest : public CalendarTest {
 protected:
  PaintTest() {
    cal->SetBorderStyle(bsNone);
    ShowWindow();
  }
  const std::vector<PaintRecord>& Paint() {
    device.Clear();
    cal->PaintTo(device);
    return device.Records();
  }
  // The records of one kind whose text (or rectangle) matches.
  std::vector<PaintRecord> Texts(const std::string& text) {
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : device.Records()) {
      if (r.kind == PaintRecord::Text && r.text == text) out.push_back(r);
    }
    return out;
  }
  bool HasLine(TPoint a, TPoint b, TColor color) {
    return std::any_of(device.Records().begin(), device.Records().end(), [&](const PaintRecord& r) {
      return r.kind == PaintRecord::Line && r.points[0] == a && r.points[1] == b && r.color == color;
    });
  }
  std::size_t IndexOf(const std::string& line) {
    for (std::size_t i = 0; i < device.Records().size(); ++i) {
      if (ToString(device.Records()[i]) == line) return i;
    }
    return std::string::npos;
  }
  RecordingDevice device;
};

TEST_F(PaintTest, DefaultPanelRectanglesAndLines) {
  cal->SetShowWeekNumbers(true);
  cal->SetShowDividers(true);
  Paint();
  EXPECT_EQ(ToString(device.Records()[0]), "fill (0,0,132,131) #FFFFFF");
  // Flat caption, its top edge above the client area, the caption text over the whole band.
  EXPECT_NE(IndexOf("fill (0,0,132,16) #C0C0C0"), std::string::npos);
  EXPECT_TRUE(HasLine({0, -1}, {132, -1}, BtnShadow));
  ASSERT_EQ(Texts("March 2026").size(), 1u);
  EXPECT_EQ(Texts("March 2026")[0].rect, Rect(0, 0, 132, 16));
  EXPECT_EQ(Texts("March 2026")[0].format, 0x28025u);
  // Titles: one initial per column, Sunday first.
  const auto weekendInitials = Texts("S");
  ASSERT_EQ(weekendInitials.size(), 2u);
  EXPECT_EQ(weekendInitials[0].rect, Rect(10, 16, 26, 32));
  EXPECT_EQ(weekendInitials[1].rect, Rect(106, 16, 122, 32));
  EXPECT_EQ(weekendInitials[0].format, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  // Day 1 in cell (0, 0), day 28 in cell (6, 3): text 2 pixels inside the cell.
  EXPECT_EQ(Texts("1")[0].rect, Rect(12, 35, 24, 47));
  EXPECT_EQ(Texts("28")[0].rect, Rect(108, 83, 120, 95));
  // Week numbers, lines and the divider.
  EXPECT_EQ(Texts("10")[1].rect, Rect(0, 35, 7, 47));
  EXPECT_EQ(Texts("10")[1].format, 0x26u);
  EXPECT_TRUE(HasLine({9, 31}, {122, 31}, clBlack));
  EXPECT_TRUE(HasLine({8, 31}, {8, 130}, clBlack));
  EXPECT_TRUE(HasLine({132, 16}, {132, 131}, clSilver));
  // The flat arrows come last.
  const PaintRecord& next = device.Records().back();
  const PaintRecord& prev = device.Records()[device.Records().size() - 2];
  EXPECT_EQ(prev.points, (std::vector<TPoint>{{4, 7}, {8, 3}, {8, 11}}));
  EXPECT_EQ(next.points, (std::vector<TPoint>{{126, 7}, {122, 3}, {122, 11}}));
  EXPECT_EQ(next.fill, 0x000000u);
  EXPECT_EQ(next.outline, 0x000000u);
}

// Day numbers, week numbers and the caption's year in the locale's digits, in the boxes the
// ASCII ones take.
TEST_F(PaintTest, NumbersAreWrittenInTheLocalesDigits) {
  cal->SetShowWeekNumbers(true);
  Paint();
  const TRect day28 = Texts("28")[0].rect, caption = Texts("March 2026")[0].rect;
  const TRect week10 = Texts("10")[1].rect;
  TLocaleNames names = *EnglishLocaleNames();
  names.Digits = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
  cal->SetLocaleNames(std::make_shared<const TLocaleNames>(names));
  Paint();
  ASSERT_EQ(Texts("٢٨").size(), 1u);
  EXPECT_EQ(Texts("٢٨")[0].rect, day28);
  ASSERT_EQ(Texts("March ٢٠٢٦").size(), 1u);
  EXPECT_EQ(Texts("March ٢٠٢٦")[0].rect, caption);
  ASSERT_EQ(Texts("١٠").size(), 2u);  // 10 March and the week
  EXPECT_EQ(Texts("١٠")[1].rect, week10);
  for (const PaintRecord& r : device.Records()) {
    EXPECT_EQ(r.text.find_first_of("0123456789"), std::string::npos) << ToString(r);
  }
}

TEST_F(PaintTest, ThreeDimensionalCaptionIsAPushButtonBetweenTheScrollButtons) {
  cal->SetFlatLook(false);
  Paint();
  EXPECT_TRUE(HasLine({0, -1}, {133, -1}, 0x000000));
  // The button drawn on (16, 0, 117, 16) has its interior two pixels in.
  ASSERT_EQ(Texts("March 2026").size(), 1u);
  EXPECT_EQ(Texts("March 2026")[0].rect, Rect(18, 2, 115, 14));
  EXPECT_NE(IndexOf("fill (16,0,116,1) #FFFFFF"), std::string::npos);
  EXPECT_NE(IndexOf("fill (116,0,117,16) #000000"), std::string::npos);
  // Scroll buttons on (-1, -1, 16, 16) and (116, -1, 132, 16).
  EXPECT_NE(IndexOf("fill (-1,-1,15,0) #FFFFFF"), std::string::npos);
  EXPECT_NE(IndexOf("fill (131,-1,132,16) #000000"), std::string::npos);

  cal->SetPrevMonthButton(false);
  Paint();
  EXPECT_EQ(Texts("March 2026")[0].rect, Rect(2, 2, 115, 14));
}

TEST_F(PaintTest, CellColoursFollowSelectionNeighboursAndMarks) {
  cal->SetShowPrevMonth(true);
  cal->SetFirstWeekDay(fwdMonday);
  cal->SetOnMark([](TObject*, TDate day, bool& mark) { mark = day == D(2026, 3, 5); });
  cal->SelectDates(D(2026, 2, 27), D(2026, 3, 2));
  Paint();
  // 27 February: selected, filled in the selection colour, number in the previous-month colour.
  const auto feb27 = Texts("27");
  ASSERT_FALSE(feb27.empty());
  EXPECT_EQ(feb27[0].font.Color, clSilver);
  EXPECT_NE(IndexOf("fill (74,33,90,49) #800000"), std::string::npos);
  // 2 March: selected day of the month.
  EXPECT_EQ(Texts("2")[0].font.Color, HighlightText);
  // 3 March: not selected, in the font's colour.
  EXPECT_EQ(Texts("3")[0].font.Color, 0x000000u);
  // Only the marked day is bold.
  EXPECT_TRUE(Texts("5")[0].font.Style & fsBold);
  EXPECT_FALSE(Texts("6")[0].font.Style & fsBold);
}

TEST_F(PaintTest, TodayOutlineIsTheCellRectangleDrawnAfterTheNumber) {
  cal->SelectDates(D(2026, 3, 10), D(2026, 3, 10));
  Paint();
  // 10 March 2026 is a Tuesday in the second week row: cell (2, 1) = (42, 49, 58, 65).
  const std::size_t fill = IndexOf("fill (42,49,58,65) #800000");
  std::size_t text = std::string::npos;
  for (std::size_t i = 0; i < device.Records().size(); ++i) {
    if (device.Records()[i].kind == PaintRecord::Text && device.Records()[i].text == "10") text = i;
  }
  const std::size_t outline = IndexOf("fill (42,49,58,50) #0000FF");
  ASSERT_NE(fill, std::string::npos);
  ASSERT_NE(text, std::string::npos);
  ASSERT_NE(outline, std::string::npos);
  EXPECT_LT(fill, text);
  EXPECT_LT(text, outline);
  EXPECT_NE(IndexOf("fill (57,49,58,65) #0000FF"), std::string::npos);

  cal->SetShowToday(false);
  Paint();
  EXPECT_EQ(IndexOf("fill (42,49,58,50) #0000FF"), std::string::npos);
}

TEST_F(PaintTest, CustomDrawingReplacesExactlyItsElement) {
  std::vector<TDate> cells;
  std::vector<int> titleDays;
  int captions = 0;
  bool sawInMonthFalse = false;
  cal->SetShowNextMonth(true);
  cal->SetOnCellDraw([&](TObject*, TDate day, bool, bool, bool inMonth, TCanvas* canvas, TRect) {
    cells.push_back(day);
    if (!inMonth) sawInMonthFalse = true;
    EXPECT_EQ(canvas->Pen().Style, psClear);
    EXPECT_EQ(canvas->Brush().Style(), bsSolid);
  });
  cal->SetOnTitleDraw([&](TObject*, int, int, int day, TCanvas*, TRect) { titleDays.push_back(day); });
  cal->SetOnCaptionDraw([&](TObject*, int month, int year, TCanvas*, TRect rect) {
    ++captions;
    EXPECT_EQ(month, 3);
    EXPECT_EQ(year, 2026);
    EXPECT_EQ(rect, Rect(0, 0, 132, 16));
  });
  // Handlers alone change nothing while their switches are off.
  Paint();
  EXPECT_TRUE(cells.empty() && titleDays.empty() && captions == 0);

  cal->SetCustomCellsDraw(true);
  cal->SetCustomTitlesDraw(true);
  cal->SetCustomCaptionsDraw(true);
  cal->SetFirstWeekDay(fwdMonday);
  cal->SelectDates(D(2026, 3, 10), D(2026, 3, 10));
  Paint();
  EXPECT_EQ(cells.size(), 36u);  // 31 days of March and 5 of April
  EXPECT_TRUE(sawInMonthFalse);
  EXPECT_EQ(titleDays, (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
  EXPECT_EQ(captions, 1);
  EXPECT_TRUE(Texts("10").empty());
  EXPECT_TRUE(Texts("March 2026").empty());
  EXPECT_FALSE(HasLine({0, -1}, {132, -1}, BtnShadow));
  EXPECT_TRUE(HasLine({9, 31}, {122, 31}, clBlack));  // the underline stays
  EXPECT_EQ(IndexOf("fill (42,49,58,65) #800000"), std::string::npos);
  // The arrows are still drawn over the custom caption.
  EXPECT_EQ(device.Records().back().kind, PaintRecord::Polygon);
}

TEST_F(PaintTest, BoldControlFontStaysOnCaptionsAndTitlesButNotOnUnmarkedDays) {
  cal->Font().SetStyle(fsBold);
  Paint();
  EXPECT_TRUE(Texts("March 2026")[0].font.Style & fsBold);
  EXPECT_TRUE(Texts("M")[0].font.Style & fsBold);
  EXPECT_FALSE(Texts("1")[0].font.Style & fsBold);
}

TEST_F(PaintTest, WeekNumbersWithoutLinesAndYearsWithoutLeadingZeros) {
  cal->SetShowWeekNumbers(true);
  cal->SetShowLines(false);
  cal->SetYear(998);
  Paint();
  EXPECT_EQ(Texts("March 998").size(), 1u);
  EXPECT_FALSE(HasLine({8, 31}, {8, 130}, clBlack));
  EXPECT_FALSE(HasLine({9, 31}, {122, 31}, clBlack));
}

TEST_F(PaintTest, AbsurdSizesPaintOnlyTheBackground) {
  cal->SetDayWidth(INT_MAX);
  cal->SetBorderWidth(INT_MIN);
  Paint();
  ASSERT_EQ(device.Records().size(), 1u);
  EXPECT_EQ(device.Records()[0].kind, PaintRecord::Fill);
}

TEST(DrawFlatFrame, LightTopLeftShadowBottomRight) {
  RecordingDevice device;
  TCanvas canvas(device);
  TQVCalendar::DrawFlatFrame(canvas, Rect(0, 0, 10, 5));
  EXPECT_EQ(device.ToText(),
            "fill (0,0,10,5) #C0C0C0\n"
            "line (9,0)-(0,0) #FFFFFF\n"
            "line (0,0)-(0,4) #FFFFFF\n"
            "line (0,4)-(9,4) #808080\n"
            "line (9,4)-(9,0) #808080\n");
  EXPECT_EQ(canvas.Pen().Color, clBtnShadow);
  EXPECT_EQ(canvas.Brush().Color(), clBtnFace);
}

TEST_F(PaintTest, EachNeighbouringMonthHasItsOwnColour) {
  cal->SetFirstWeekDay(fwdMonday);
  cal->SetShowPrevMonth(true);
  cal->SetShowNextMonth(true);
  cal->SetPrevMonthColor(clRed);
  cal->SetNextMonthColor(clBlue);
  Paint();
  // The first "23" is 23 February, the second "1" is 1 April.
  EXPECT_EQ(Texts("23")[0].font.Color, clRed);
  EXPECT_EQ(Texts("23")[1].font.Color, 0x000000u);
  EXPECT_EQ(Texts("1")[0].font.Color, 0x000000u);
  EXPECT_EQ(Texts("1")[1].font.Color, clBlue);
}

TEST_F(PaintTest, TwoDigitWeekNumbersAreNarrowedIntoTheDefaultStrip) {
  cal->SetShowWeekNumbers(true);
  cal->SetYear(2027);
  cal->SetMonth(5);  // weeks 18 to 23
  Paint();
  int numbers = 0;
  for (const PaintRecord& r : device.Records()) {
    if (r.kind != PaintRecord::Text || r.rect.Right != 7) continue;  // the 7-pixel strip
    ++numbers;
    EXPECT_LE(device.TextWidth(r.text, r.font), r.rect.Width()) << r.text;
    EXPECT_LT(r.font.Stretch, 100) << r.text;
  }
  EXPECT_EQ(numbers, 6);
  // One digit fits as it is.
  cal->SetYear(2027);
  cal->SetMonth(1);
  Paint();
  EXPECT_EQ(Texts("1").front().font.Stretch, 100);
}

// What a custom-draw handler sees of the host canvas: without a pen, a filled rectangle stops one
// pixel short of its right and bottom edges, where the outline would have been.
TEST(CanvasRectangle, AFillWithoutAPenStopsOnePixelShort) {
  RecordingDevice device;
  TCanvas canvas(device);
  canvas.Brush().SetColor(clRed);
  canvas.Pen().Style = psClear;
  canvas.Rectangle(2, 3, 10, 8);
  EXPECT_EQ(device.ToText(), "fill (2,3,9,7) #0000FF\n");
  device.Clear();
  canvas.Pen().Style = psSolid;
  canvas.Pen().Color = clBlack;
  canvas.Rectangle(2, 3, 10, 8);
  EXPECT_EQ(device.Records()[0].rect, Rect(3, 4, 9, 7));
}

// The public drawing routines take any rectangle: edges at the ends of int, and rectangles turned
// inside out. Their midpoints and insets are exact, not wrapped around.
TEST(DrawingRoutines, AnyRectangleIsDrawnWithoutOverflow) {
  const TRect rects[] = {Rect(0, INT_MAX - 1, 10, INT_MAX), Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
                         Rect(INT_MAX, INT_MAX, INT_MIN, INT_MIN), Rect(INT_MAX, 0, INT_MAX, 0),
                         Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN)};
  for (const TRect& r : rects) {
    RecordingDevice device;
    TCanvas canvas(device);
    TQVCalendar::DrawLeftArrow(canvas, r, clBtnText);
    TQVCalendar::DrawRightArrow(canvas, r, clBtnText);
    TQVCalendar::DrawFlatFrame(canvas, r);
    TRect face = r;
    DrawFrameControl(canvas, face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
    face = r;
    DrawFrameControl(canvas, face, DFC_SCROLL, DFCS_SCROLLLEFT);
    DrawEdge(canvas, face, BDR_SUNKENOUTER, BF_RECT);
    canvas.Pen().Style = psSolid;
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    canvas.Pen().Style = psClear;
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    EXPECT_GE(device.Records().size(), 7u);
  }

  RecordingDevice device;
  TCanvas canvas(device);
  TQVCalendar::DrawLeftArrow(canvas, Rect(0, INT_MAX - 1, 10, INT_MAX), clBtnText);
  TQVCalendar::DrawRightArrow(canvas, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), clBtnText);
  TQVCalendar::DrawFlatFrame(canvas, Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN));
  EXPECT_EQ(device.Records()[0].points,
            (std::vector<TPoint>{{2, INT_MAX - 1}, {6, INT_MAX - 1}, {6, INT_MAX}}));
  // A quarter of the width and an eighth of the height in from the edges, about the middle row 0.
  EXPECT_EQ(device.Records()[1].points,
            (std::vector<TPoint>{{1073741824, 0}, {-1073741823, -1610612737}, {-1073741823, 1610612736}}));
  // An empty frame at the corner keeps its lines at the corner.
  EXPECT_EQ(device.Records().back().points, (std::vector<TPoint>{{INT_MIN, INT_MIN}, {INT_MIN, INT_MIN}}));
}

}  // namespace

// A title shows the first character a reader sees of the locale's day name, never a byte of it.
TEST_F(PaintTest, TitlesShowTheFirstWholeCharacterOfEachDayName) {
  TLocaleNames names = *EnglishLocaleNames();
  names.ShortDayNames = {"вс", "月曜", "e\xCC\x81t", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDx", "\xFF\xFEz",
                         "", "Sa"};
  cal->SetLocaleNames(std::make_shared<const TLocaleNames>(names));
  Paint();
  for (const char* initial : {"в", "月", "e\xCC\x81", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xFF", "S"}) {
    EXPECT_EQ(Texts(initial).size(), 1u) << initial;
  }
}
