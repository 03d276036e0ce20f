// Panel size, self-sizing and the hit tests. Sizes may be any int, so the arithmetic runs in 64
// bits and saturates into int where a result is stored.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {
namespace {

using i64 = std::int64_t;

// Truncating division that never divides by zero: a non-positive divisor gives 0.
i64 SafeDiv(i64 numerator, i64 divisor) { return divisor > 0 ? numerator / divisor : 0; }

}  // namespace

// With FFixedSize off, the cell size comes from the client area. Width loses two borders per panel
// and is split over 7 columns per panel; height loses caption, titles and a 3-pixel gap per panel
// and is split over 6 rows. Example: client 300 wide, border 10, one panel gives (300 - 20) / 7 =
// 40. The panel size then follows from the cells, e.g. 7 * 16 + 2 * 10 = 132.
void TQVCalendar::CalcDimensions() {
  if (!FFixedSize) {
    const TRect client = ClientRect();
    FDayWidth = SaturateToInt(SafeDiv(client.Width() - i64{2} * FBorderWidth * FMonthsInWidth,
                                 i64{7} * FMonthsInWidth));
    FDayHeight = SaturateToInt(
        SafeDiv(client.Height() - (i64{FCaptionHeight} + FTitlesHeight + 3) * FMonthsInHeight,
                i64{6} * FMonthsInHeight));
  }
  FMonthWidth = SaturateToInt(i64{7} * FDayWidth + i64{2} * FBorderWidth);
  FMonthHeight = SaturateToInt(i64{6} * FDayHeight + i64{FCaptionHeight} + FTitlesHeight + 3);
  // Without a handle there is no frame to measure, so only the panel sizes change; Width() -
  // client width keeps the frame when the control is resized to fit the panels exactly.
  if (!HandleAllocated()) return;
  const TRect client = ClientRect();
  SetBounds(Left(), Top(),
            SaturateToInt(i64{FMonthsInWidth} * FMonthWidth + (Width() - client.Width())),
            SaturateToInt(i64{FMonthsInHeight} * FMonthHeight + (Height() - client.Height())));
}

void TQVCalendar::WMSize(TMessage& message) {
  CalcDimensions();
  TCustomControl::WMSize(message);
}

// Right-to-left reflects across the client width and swaps the edges so Left stays below Right.
// Example: width 200, Left 10, Right 30 gives Left 170, Right 190.
TRect TQVCalendar::MirrorRect(const TRect& rect) const {
  if (!FRightToLeft) return rect;
  const i64 width = ClientWidth();
  return {SaturateToInt(width - rect.Right), rect.Top, SaturateToInt(width - rect.Left),
          rect.Bottom};
}

// A pixel column maps to width - 1 - x, so pixel 0 and the last pixel swap: width 200 sends 0 to
// 199.
int TQVCalendar::MirrorX(int x) const {
  return FRightToLeft ? SaturateToInt(i64{ClientWidth()} - 1 - x) : x;
}

// The panel is found by dividing the point by the panel size, then the cell inside the area below
// caption, titles and a 1-pixel gap. Example: border 10, caption 16, titles 16, cells 16, X 30, Y
// 40 gives daysTop 33, i = 20 / 16 = 1, t = 7 / 16 = 0. On false, Date is left untouched.
bool TQVCalendar::GetDate(int X, int Y, TDate& Date) const {
  X = MirrorX(X);
  const i64 mw = FMonthWidth, mh = FMonthHeight, dw = FDayWidth, dh = FDayHeight;
  if (mw <= 0 || mh <= 0 || dw <= 0 || dh <= 0 || X < 0 || Y < 0) return false;
  const i64 c = X / mw, r = Y / mh;
  if (c >= FMonthsInWidth || r >= FMonthsInHeight) return false;
  const i64 x = X - c * mw, y = Y - r * mh;
  const i64 daysTop = i64{FCaptionHeight} + FTitlesHeight + 1;
  // The caption, the titles and the gap, then the bottom margin.
  if (y < FCaptionHeight || y < daysTop || y >= mh - 2) return false;
  // x == BorderWidth is the first pixel of column 0, which belongs to the side-week zone.
  if (x <= FBorderWidth || x >= mw - FBorderWidth) return false;
  const i64 i = (x - FBorderWidth) / dw, t = (y - daysTop) / dh;
  // Only a panel size out of step with the cell size (a saturated one) can push these out.
  if (i < 0 || i > 6 || t < 0 || t > 5) return false;
  // Blank cells and neighbouring-month days not shown are no hit.
  const TQVDayCell& cell = FMonths[c][r].Cells[i][t];
  if (!(cell.Flags & dcShown)) return false;
  Date = cell.Date;
  return true;
}

TRect TQVCalendar::CaptionRect(int column, int row) const {
  return MirrorRect(UnmirroredCaptionRect(column, row));
}

TRect TQVCalendar::UnmirroredCaptionRect(int column, int row) const {
  const i64 left = i64{column} * FMonthWidth, top = i64{row} * FMonthHeight;
  return {SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + FMonthWidth),
          SaturateToInt(top + FCaptionHeight)};
}

// The weekday titles sit in the band under the caption, one cell width each, starting after the
// left border.
TRect TQVCalendar::TitleRect(int column, int row, int i) const {
  const i64 left = i64{column} * FMonthWidth + FBorderWidth + i64{i} * FDayWidth;
  const i64 top = i64{row} * FMonthHeight + FCaptionHeight;
  return MirrorRect({SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + FDayWidth),
                     SaturateToInt(top + FTitlesHeight)});
}

// Rows start one pixel below the titles, the same daysTop that GetDate tests.
TRect TQVCalendar::CellRect(int column, int row, int i, int t) const {
  const i64 left = i64{column} * FMonthWidth + FBorderWidth + i64{i} * FDayWidth;
  const i64 top =
      i64{row} * FMonthHeight + FCaptionHeight + FTitlesHeight + 1 + i64{t} * FDayHeight;
  return MirrorRect({SaturateToInt(left), SaturateToInt(top), SaturateToInt(left + FDayWidth),
                     SaturateToInt(top + FDayHeight)});
}

// Spans the panel's left border up to 3 pixels short of the cells, inset 2 pixels top and bottom
// from the row; a border of 10 leaves 7 pixels.
TRect TQVCalendar::WeekNumberRect(int column, int row, int t) const {
  const TRect cell = CellRect(column, row, 0, t);
  const i64 left = i64{column} * FMonthWidth;
  return MirrorRect({SaturateToInt(left), SaturateToInt(i64{cell.Top} + 2),
                     SaturateToInt(left + FBorderWidth - 3),
                     SaturateToInt(i64{cell.Top} + FDayHeight - 2)});
}

// A square of caption height at each end of the client area's top edge; mirroring swaps the two
// sides.
TRect TQVCalendar::MonthButtonRect(bool next) const {
  const int ch = FCaptionHeight, cw = ClientWidth();
  return MirrorRect(next ? TRect{SatAdd(cw, -i64{ch}), 0, cw, ch} : TRect{0, 0, ch, ch});
}

// Months compare as year * 12 + month. A month before the first panel gives -1, -1; one found in
// no panel gives the panel counts.
void TQVCalendar::IndexesFromDate(int month, int year, int& column, int& row) const {
  const auto key = [](i64 y, i64 m) { return y * 12 + m; };
  const i64 wanted = key(year, month);
  if (wanted < key(FMonths[0][0].Year, FMonths[0][0].Month)) {
    column = -1;
    row = -1;
    return;
  }
  for (int r = 0; r < FMonthsInHeight; ++r) {
    for (int c = 0; c < FMonthsInWidth; ++c) {
      if (key(FMonths[c][r].Year, FMonths[c][r].Month) == wanted) {
        column = c;
        row = r;
        return;
      }
    }
  }
  column = FMonthsInWidth;
  row = FMonthsInHeight;
}

// X is the column and Y the row in the panel's cell grid. Example: day 1 on FirstDayOfWeek 4 with
// WeekStart 0: s = 10, so (3, 1). Then (4 + 6) / 7 = 1 lowers Y to 0, matching CalcMonthData's
// column 3 of row 0.
TPoint TQVCalendar::GetPointFromDate(int day, int column, int row) const {
  if (column < 0 || column >= FMonthsInWidth || row < 0 || row >= FMonthsInHeight) {
    return {-1, -1};
  }
  const TQVMonthData& panel = FMonths[column][row];
  if (day < 1 || day > panel.DaysInMonth) return {-1, -1};
  const int f = panel.FirstDayOfWeek;
  const int s = day + f - FWeekStart + 5;
  TPoint p{s % 7, s / 7};
  // A month whose day 1 falls after the week's first day starts in row 0, not row 1.
  if ((f - FWeekStart + 6) / 7 == 1) --p.Y;
  return p;
}

}  // namespace qv
