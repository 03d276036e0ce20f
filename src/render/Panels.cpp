// Painting of the month panels: background, captions, weekday titles, day cells, week numbers,
// lines and dividers, then the month buttons on top.
//
// A paint covers the canvas's clip rectangle: the whole client area, or the part a repaint asks
// for. Whatever lies wholly outside it is left out (panels, captions, titles, cells, week
// numbers), in the order a whole paint draws the rest, so the pixels inside come out the same.
// The canvas state carries over from step to step (and into the custom-draw handlers); each step
// sets only what it needs.

#include <cstdint>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Locale.h"

namespace qv {
namespace {

// A mirrored picture puts text against the other side of its box.
std::uint32_t AlignmentFormat(TAlignment alignment, bool mirrored) {
  switch (alignment) {
    case taLeftJustify: return mirrored ? DT_RIGHT : DT_LEFT;
    case taRightJustify: return mirrored ? DT_LEFT : DT_RIGHT;
    default: return DT_CENTER;
  }
}

constexpr std::uint32_t CaptionFormat =
    DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_RTLREADING;
// Week numbers stand against the days.
std::uint32_t WeekNumberFormat(bool mirrored) {
  return DT_SINGLELINE | DT_VCENTER | AlignmentFormat(taRightJustify, mirrored);
}

// A thin solid line from a up to, not including, b.
void ThinLine(TCanvas& canvas, TColor color, TPoint a, TPoint b) {
  canvas.Pen().Color = color;
  canvas.Pen().Style = psSolid;
  canvas.Pen().Width = 0;
  canvas.MoveTo(a.X, a.Y);
  canvas.LineTo(b.X, b.Y);
}

}  // namespace

// Sizes beyond a million pixels show nothing but the background: no panel can be seen then, and
// leaving them out keeps all pixel arithmetic far from int overflow.
bool TQVCalendar::PaintableGeometry() const {
  constexpr int Limit = 1 << 20;
  for (int size : {FDayWidth, FDayHeight, FBorderWidth, FCaptionHeight, FTitlesHeight}) {
    if (size < -Limit || size > Limit) return false;
  }
  return ClientWidth() <= Limit * 16 && ClientHeight() <= Limit * 16;
}

// Where no size is negative, every part of a panel lies within its bounds as PaintMonths and the
// steps test them; a negative size can send its lines anywhere, and then everything is painted.
bool TQVCalendar::PartBoundsHold() const {
  return FDayWidth >= 0 && FDayHeight >= 0 && FBorderWidth >= 0 && FCaptionHeight >= 0 &&
         FTitlesHeight >= 0;
}

bool TQVCalendar::ShowsInPaint(const TRect& bounds) {
  return !PartBoundsHold() || IntersectsRect(Canvas().ClipRect(), bounds);
}

void TQVCalendar::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());
  if (!PaintableGeometry()) return;
  PaintMonths();
  PaintPrevMonthButton();
  PaintNextMonthButton();
}

void TQVCalendar::PaintMonths() {
  for (int row = 0; row < FMonthsInHeight; ++row) {
    for (int column = 0; column < FMonthsInWidth; ++column) {
      // The caption's edge lies a pixel above it and its frame a pixel right of it; the lines
      // of the titles and the week numbers a pixel or two left of the panel, the divider on its
      // right edge.
      const TRect caption = CaptionRect(column, row);
      TRect panel{caption.Left, caption.Top, caption.Right, SatAdd(caption.Top, FMonthHeight)};
      InflateRect(panel, 2, 2);
      if (!ShowsInPaint(panel)) continue;
      TRect captionBounds = caption;
      InflateRect(captionBounds, 1, 1);
      if (ShowsInPaint(captionBounds)) PaintCaption(column, row);
      TRect titles{caption.Left, caption.Bottom, caption.Right, SatAdd(caption.Bottom, FTitlesHeight)};
      InflateRect(titles, 1, 1);
      if (ShowsInPaint(titles)) PaintTitles(column, row);
      PaintMonth(column, row);
      PaintDividers(column, row);
    }
  }
}

void TQVCalendar::PaintCaption(int column, int row) {
  TCanvas& canvas = Canvas();
  const TQVMonthData& m = FMonths[column][row];
  if (FCustomCaptionsDraw && FOnCaptionDraw) {
    TRect rect = CaptionRect(column, row);
    FOnCaptionDraw(this, m.Month, m.Year, &canvas, rect);
    return;
  }
  // The frame is shaped in the left-to-right picture, then mirrored; a horizontal line mirrors
  // as the span of its rectangle.
  TRect rect = UnmirroredCaptionRect(column, row);
  canvas.Pen().Color = cl3DDkShadow;
  canvas.Pen().Width = 0;
  canvas.Pen().Style = psSolid;
  const int edgeY = SaturateToInt(std::int64_t{rect.Top} - 1);
  if (FFlatLook) {
    rect = MirrorRect(rect);
    DrawFlatFrame(canvas, rect);
    canvas.MoveTo(rect.Left, edgeY);
    canvas.LineTo(rect.Right, edgeY);
  } else {
    rect.Right = SaturateToInt(std::int64_t{rect.Right} + 1);
    const TRect edge = MirrorRect(rect);
    canvas.MoveTo(edge.Left, edgeY);
    canvas.LineTo(edge.Right, edgeY);
    const bool lastColumn = column == FMonthsInWidth - 1;
    if (lastColumn) --rect.Right;
    // The month buttons take the outer corners of the first row.
    if (FPrevMonthButton && column == 0 && row == 0) {
      rect.Left = SaturateToInt(std::int64_t{rect.Left} + FCaptionHeight);
    }
    if (FNextMonthButton && lastColumn && row == 0) {
      rect.Right = SaturateToInt(std::int64_t{rect.Right} - FCaptionHeight + 1);
    }
    rect = MirrorRect(rect);
    DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  }
  const std::string text =
      LocaleNames().LongMonthName(m.Month) + " " + LocaleNames().WithDigits(IntToStr(m.Year));
  canvas.SetFont(Font());
  canvas.Font().SetColor(FCaptionsColor);
  canvas.Brush().SetStyle(bsClear);
  DrawTextEx(canvas, text, -1, rect, CaptionFormat);
}

void TQVCalendar::PaintTitles(int column, int row) {
  TCanvas& canvas = Canvas();
  const TQVMonthData& m = FMonths[column][row];
  const std::uint32_t format =
      DT_SINGLELINE | DT_VCENTER | AlignmentFormat(FDayAlignment, FRightToLeft);
  canvas.SetFont(Font());
  canvas.Font().SetColor(FTitlesColor);
  canvas.Brush().SetStyle(bsClear);
  for (int i = 0; i < 7; ++i) {
    TRect rect = TitleRect(column, row, i);
    if (!ShowsInPaint(rect)) continue;
    const int day = (FWeekStart + i) % 7 + 1;
    if (FCustomTitlesDraw && FOnTitleDraw) {
      FOnTitleDraw(this, m.Month, m.Year, day, &canvas, rect);
    } else {
      const std::string_view title = LocaleNames().ShownDayTitle(day);
      DrawTextEx(canvas, title, static_cast<int>(title.size()), rect, format);
    }
  }
  if (!FShowLines) return;
  const TRect panel = UnmirroredCaptionRect(column, row);
  const int y = SaturateToInt(std::int64_t{panel.Top} + FCaptionHeight + FTitlesHeight - 1);
  const TRect line = MirrorRect({SaturateToInt(std::int64_t{panel.Left} + FBorderWidth - 1), y,
                                 SaturateToInt(std::int64_t{panel.Right} - FBorderWidth), y});
  ThinLine(canvas, FLinesColor, {line.Left, y}, {line.Right, y});
}

void TQVCalendar::PaintMonth(int column, int row) {
  PaintDates(column, row);
  PaintWeekNumbers(column, row);
}

void TQVCalendar::PaintDates(int column, int row) {
  TCanvas& canvas = Canvas();
  const TQVMonthData& m = FMonths[column][row];
  canvas.SetFont(Font());
  canvas.Pen().Color = Color();
  canvas.Pen().Style = psClear;
  canvas.Brush().SetStyle(bsClear);
  const std::uint32_t format =
      DT_SINGLELINE | DT_VCENTER | AlignmentFormat(FDayAlignment, FRightToLeft);
  const bool focusRing = Focused();
  const TDate focusDay = focusRing ? FocusDate() : 0;
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 7; ++i) {
      const TQVDayCell& cell = m.Cells[i][t];
      if (!(cell.Flags & dcShown)) continue;
      TRect rect = CellRect(column, row, i, t);
      if (!ShowsInPaint(rect)) continue;
      const bool marked = cell.Flags & dcMarked;
      const TFontStyles style = canvas.Font().Style();
      canvas.Font().SetStyle(marked ? (style | fsBold) : (style & ~fsBold));
      const bool selected = IsDaySelected(cell.Date);
      canvas.Brush().SetColor(selected ? FSelectionColor : Color());
      canvas.Font().SetColor(selected ? FSelectionTextColor : Font().Color());
      bool inMonth = true;
      if (cell.Flags & dcPrevMonth) {
        canvas.Font().SetColor(FPrevMonthColor);
        inMonth = false;
      } else if (cell.Flags & dcNextMonth) {
        canvas.Font().SetColor(FNextMonthColor);
        inMonth = false;
      }
      // Outside the date range a day cannot be selected, and looks it.
      if (!InDateRange(cell.Date)) canvas.Font().SetColor(clGrayText);
      // Asked per cell: a handler may switch custom drawing off or on while it runs.
      if (FCustomCellsDraw && FOnCellDraw) {
        FOnCellDraw(this, cell.Date, selected, marked, inMonth, &canvas, rect);
        continue;
      }
      if (selected) canvas.FillRect(rect);
      InflateRect(rect, -2, -2);
      const std::string number =
          LocaleNames().WithDigits({cell.Text, static_cast<std::size_t>(cell.TextLength)});
      DrawTextEx(canvas, number, -1, rect, format);
      if ((cell.Flags & dcToday) && FShowToday) {
        canvas.Pen().Color = FTodayColor;
        canvas.Pen().Style = psSolid;
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(rect.Left - 2, rect.Top - 2, rect.Right + 2, rect.Bottom + 2);
      }
      if (focusRing && cell.Date == focusDay && inMonth) {
        // One pixel inside today's outline, clear of the number.
        canvas.Pen().Color = selected ? FSelectionTextColor : FSelectionColor;
        canvas.Pen().Style = psSolid;
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
      }
    }
  }
}

void TQVCalendar::PaintWeekNumbers(int column, int row) {
  if (!FShowWeekNumbers) return;
  TCanvas& canvas = Canvas();
  const TQVMonthData& m = FMonths[column][row];
  canvas.SetFont(FWeekNumbersFont);
  canvas.Brush().SetStyle(bsClear);
  for (int t = 0; t < 6; ++t) {
    TRect rect = WeekNumberRect(column, row, t);
    if (!ShowsInPaint(rect)) continue;
    // Two digits are wider than the strip of a narrow border: narrowed, they stay whole.
    DrawTextNarrowed(canvas, LocaleNames().WithDigits(m.WeekNumbers[t]), rect,
                     WeekNumberFormat(FRightToLeft));
  }
  if (!FShowLines) return;
  const TRect panel = UnmirroredCaptionRect(column, row);
  const int x = MirrorX(SaturateToInt(std::int64_t{panel.Left} + FBorderWidth - 2));
  ThinLine(canvas, FLinesColor,
           {x, SaturateToInt(std::int64_t{panel.Top} + FCaptionHeight + FTitlesHeight - 1)},
           {x, SaturateToInt(std::int64_t{panel.Top} + FMonthHeight - 1)});
}

void TQVCalendar::PaintDividers(int column, int row) {
  if (!FShowDividers) return;
  const TRect panel = UnmirroredCaptionRect(column, row);
  const int x = MirrorX(panel.Right);
  ThinLine(Canvas(), FDividersColor, {x, panel.Bottom},
           {x, SaturateToInt(std::int64_t{panel.Top} + FMonthHeight)});
}

}  // namespace qv
