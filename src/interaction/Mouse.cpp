// The control's reaction to the mouse: the month buttons with their auto-repeat, the caption
// press that opens the month popup, and the selection gestures.
//
// Gesture states (the release of any button and the loss of the capture both end whatever runs):
//
//   state          entered by                              moves                    ends with
//   idle           -                                       cursor only              -
//   button held    left press on an enabled month button   cursor only              timer killed
//   selecting      accepted day press, or any week press    extend days or weeks     one OnSelectionChange,
//                                                                                    at most one month step
//
// Hit tests work in 64 bits on panel coordinates of the left-to-right picture (a mirrored
// calendar's points are mirrored first); a point outside every visible panel, or any
// point while a panel has no positive size, hits no panel, so it selects nothing and opens no
// popup.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/calendar/PopupList.h"

namespace qv {
namespace {

using i64 = std::int64_t;

struct PanelPoint {
  int column;
  int row;
  i64 px;  // the point inside the panel
  i64 py;
};

// (clientX, Y) is a client point; the panel point is in the left-to-right picture.
std::optional<PanelPoint> PanelAt(const TQVCalendar& c, int clientX, int Y) {
  const i64 X = c.MirrorX(clientX);
  const i64 mw = c.MonthWidth(), mh = c.MonthHeight();
  if (mw <= 0 || mh <= 0 || X < 0 || Y < 0) return std::nullopt;
  const i64 column = X / mw, row = Y / mh;
  if (column >= c.MonthsInWidth() || row >= c.MonthsInHeight()) return std::nullopt;
  return PanelPoint{static_cast<int>(column), static_cast<int>(row), X - column * mw,
                    Y - row * mh};
}

i64 DaysTop(const TQVCalendar& c) { return i64{c.CaptionHeight()} + c.TitlesHeight() + 1; }

// The week row (0..5) of a point inside the day rows; none outside them.
std::optional<int> WeekRowAt(const TQVCalendar& c, i64 py) {
  const i64 top = DaysTop(c);
  if (py < top || py >= i64{c.MonthHeight()} - 2 || c.DayHeight() <= 0) return std::nullopt;
  const i64 row = (py - top) / c.DayHeight();
  if (row > 5) return std::nullopt;  // only a saturated panel height is out of step like this
  return static_cast<int>(row);
}

bool InRightMargin(const TQVCalendar& c, i64 px) {
  return px >= i64{c.MonthWidth()} - c.BorderWidth() && px < c.MonthWidth();
}

// The day column (0..6) of a point right of the side-week column and left of the right margin.
std::optional<int> DayColumnAt(const TQVCalendar& c, i64 px) {
  if (c.DayWidth() <= 0) return std::nullopt;
  const i64 column = (px - c.BorderWidth()) / c.DayWidth();
  if (column < 0 || column > 6) return std::nullopt;
  return static_cast<int>(column);
}

}  // namespace

// ---- Press ----

void TQVCalendar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button != mbLeft) return;
  const TPoint point{X, Y};
  const int ch = FCaptionHeight;
  if (FPrevMonthButton && PtInRect(MonthButtonRect(false), point)) {
    FPrevButtonDown = true;
    GotoPrevMonth();
    FTimerId = SetWindowTimer(0, 500);
  } else if (FNextMonthButton && PtInRect(MonthButtonRect(true), point)) {
    FNextButtonDown = true;
    GotoNextMonth();
    FTimerId = SetWindowTimer(0, 500);
  } else if (const auto hit = PanelAt(*this, X, Y); hit && FEnableCaptionPopup && hit->py < ch) {
    OpenPopup(hit->column, hit->row, X, Y);
  } else if (hit && FSelectionKind != skNone) {
    HandleClickOnCalendar(hit->column, hit->row, X, Y, Shift);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TQVCalendar::HandleClickOnCalendar(int column, int row, int X, int Y, TShiftState Shift) {
  // The focus day and the selection move together: their cells compared once.
  const CellChangeScope repaint(*this);
  FDragAdds = false;
  FWeekDrag = false;
  const auto hit = PanelAt(*this, X, Y);
  if (!hit || hit->column != column || hit->row != row) return;
  const auto weekRow = WeekRowAt(*this, hit->py);
  if (!weekRow) return;
  const TQVMonthData& panel = FMonths[column][row];
  const bool sideWeek = hit->px <= FBorderWidth;
  if (!sideWeek && !InRightMargin(*this, hit->px)) FocusPressedDay(panel, hit->px, *weekRow);
  if (FSelectionKind == skWeek || (sideWeek && FSideWeekSelect)) {
    WeekPress(panel, *weekRow, Shift);
  } else if (!sideWeek && !InRightMargin(*this, hit->px)) {
    if (const auto dayColumn = DayColumnAt(*this, hit->px)) {
      DayPress(panel, *dayColumn, *weekRow, Shift);
    }
  }
}

// The focus day goes where the user pressed, when that day's month is shown; the view stays.
void TQVCalendar::FocusPressedDay(const TQVMonthData& panel, std::int64_t px, int weekRow) {
  const auto dayColumn = DayColumnAt(*this, px);
  if (!dayColumn) return;
  const TQVDayCell& cell = panel.Cells[*dayColumn][weekRow];
  if ((cell.Flags & dcShown) && ShowsMonthOf(cell.Date) && InDateRange(cell.Date)) {
    MoveFocus(cell.Date);
  }
}

void TQVCalendar::WeekPress(const TQVMonthData& panel, int weekRow, TShiftState Shift) {
  FWeekDrag = true;
  FAnchorDate = panel.WeekStartDates[weekRow];
  FDragDate = FAnchorDate + 6;
  if (!FMultiSelect) {
    InternalSelectDates(FAnchorDate, FDragDate);
  } else if (Shift & ssCtrl) {
    InternalAddSelections(FAnchorDate, FDragDate);  // a week is only ever added
  } else {
    InternalSetSelections(FAnchorDate, FDragDate);
  }
  FSelecting = true;
}

void TQVCalendar::DayPress(const TQVMonthData& panel, int dayColumn, int weekRow,
                           TShiftState Shift) {
  const TQVDayCell& cell = panel.Cells[dayColumn][weekRow];
  if (!(cell.Flags & dcShown)) return;
  const TDate day = cell.Date;
  if (!CanSelect(day)) return;
  FSelecting = true;
  FAnchorDate = day;
  FDragDate = day;
  if (!FMultiSelect) {
    InternalSelectDates(day, day);
  } else if (!(Shift & ssCtrl)) {
    InternalSetSelections(day, day);
  } else {
    FDragAdds = !IsDaySelected(day);
    if (FDragAdds) {
      InternalAddSelections(day, day);
    } else {
      InternalRemoveSelection(day, day);
    }
  }
}

// ---- Month popup ----

void TQVCalendar::OpenPopup(int column, int row, int X, int Y) {
  PlacePopup(column, row);
  ShowPopupAt(ClientToScreen({X, Y}));
  const HWND window = FPopupList->WindowHandle();
  Platform* platform = FPopupList->WindowPlatform();
  // The list takes over the button the user still holds, as if pressed on its first line.
  if (window && platform) platform->PostMessage(window, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
}

// The list's lines around the month of panel (column, row).
void TQVCalendar::PlacePopup(int column, int row) {
  TQVCPopupListBox& list = *FPopupList;
  list.SetParent(this);
  FPopupMonthIndex = row * FMonthsInWidth + column;
  const TDate centre = IncMonth(EncodeDate(FYear, FMonth, 1), FPopupMonthIndex);
  list.Items().Clear();
  list.SetFont(Font());
  list.CenterDate = centre;
  list.FillItems();
}

// Shows the list centred on a screen point, without taking the activation.
void TQVCalendar::ShowPopupAt(TPoint screen) {
  TQVCPopupListBox& list = *FPopupList;
  const HWND window = list.Handle();
  Platform* platform = list.WindowPlatform();
  if (!window || !platform) return;
  const TRect screenRect = platform->ScreenRect();
  const i64 height = list.Height(), width = list.Width();
  const i64 screenHeight = screenRect.Height(), screenWidth = screenRect.Width();
  const i64 ry = screen.Y + height > screenHeight ? screenHeight - height : screen.Y;
  i64 left = screen.X - width / 2;
  i64 top = ry - height / 2;
  // Centred on the point; moved only as far as it takes to keep a list that fits the screen
  // wholly on it.
  if (width <= screenWidth) left = std::clamp<i64>(left, 0, screenWidth - width);
  if (height <= screenHeight) top = std::clamp<i64>(top, 0, screenHeight - height);
  platform->SetWindowPos(window, HWND_TOP, SaturateToInt(left), SaturateToInt(top), 0, 0,
                         SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
}

void TQVCalendar::NavigListMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  TQVCPopupListBox& list = *FPopupList;
  const bool inside = PtInRect(list.ClientRect(), {X, Y});
  // A hidden list scrolls no more.
  list.Close();
  if (!inside) return;
  const int offset = list.ItemIndex() - FPopupMonthIndex - list.LinesEachSide();
  GotoDate(IncMonth(list.CenterDate, offset));
}

// ---- Moves ----

void TQVCalendar::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!PtInRect(ClientRect(), {X, Y})) return;
  const auto hit = PanelAt(*this, X, Y);
  ShowCursorAt(hit ? hit->px : -1, hit ? hit->py : -1);
  if (!FSelecting || !hit) return;
  const auto weekRow = WeekRowAt(*this, hit->py);
  if (!weekRow || FSelectionKind == skSingleDay || FSelectionKind == skWeek) return;
  if ((hit->px >= 0 && hit->px < FBorderWidth) || FWeekDrag) {
    ExtendWeek(FMonths[hit->column][hit->row], *weekRow, Shift);
  } else {
    ExtendDays(hit->column, hit->row, static_cast<int>(hit->px), *weekRow, Shift);
  }
}

// Cursor 34 over the side-week column below the titles, the Cursor property elsewhere.
void TQVCalendar::ShowCursorAt(int px, int py) {
  const bool sideWeek = px >= 0 && px <= FBorderWidth &&
                        py > i64{FCaptionHeight} + FTitlesHeight && FSideWeekSelect;
  ShowCursor(sideWeek ? crSideWeek : FCursor);
}

void TQVCalendar::ExtendWeek(const TQVMonthData& panel, int weekRow, TShiftState Shift) {
  FDragDate = panel.WeekStartDates[weekRow];
  const TDate from = FDragDate >= FAnchorDate ? FAnchorDate : FAnchorDate + 6;
  const TDate to = FDragDate >= FAnchorDate ? FDragDate + 6 : FDragDate;
  if (!FMultiSelect) {
    InternalSelectDates(from, to);
  } else if (!(Shift & ssCtrl)) {
    InternalSetSelections(from, to);
  } else if (FWeekDrag || FDragAdds) {
    // With Ctrl the weeks join the days selected before the gesture, as a Ctrl day drag's do.
    InternalAddSelections(from, to);
  } else {
    InternalRemoveSelection(from, to);
  }
}

void TQVCalendar::ExtendDays(int column, int row, int px, int weekRow, TShiftState Shift) {
  if (InRightMargin(*this, px)) return;
  const auto dayColumn = DayColumnAt(*this, px);
  if (!dayColumn) return;
  const TQVMonthData& panel = FMonths[column][row];
  const TQVDayCell& cell = panel.Cells[*dayColumn][weekRow];
  if (!(cell.Flags & dcShown)) return;
  const TDate day = cell.Date;
  FDragDate = day;
  if (!FCanSelectAnother && !InMonthOf(day, FAnchorDate)) return;
  TDate from = FAnchorDate, to = day;
  if (std::fabs(day - FAnchorDate) >= 7 && FSelectionKind == skProgressive) {
    from = panel.LastDate;
    to = panel.FirstDate;
  }
  if (!FMultiSelect) {
    InternalSelectDates(from, to);
  } else if (!(Shift & ssCtrl)) {
    InternalSetSelections(from, to);
  } else if (FDragAdds) {
    InternalAddSelections(from, to);
  } else {
    InternalRemoveSelection(from, to);
  }
}

// ---- End of a press ----

void TQVCalendar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  StopMonthButtons();
  EndGesture();
}

void TQVCalendar::StopMonthButtons() {
  if (!FPrevButtonDown && !FNextButtonDown) return;
  KillMonthButtonTimer();
  FPrevButtonDown = false;
  FNextButtonDown = false;
}

// A killed timer's id is forgotten: the platform may give the same id to another timer.
void TQVCalendar::KillMonthButtonTimer() {
  if (FTimerId != 0) KillWindowTimer(FTimerId);
  FTimerId = 0;
}

void TQVCalendar::WMCaptureChanged(TMessage& message) {
  TCustomControl::WMCaptureChanged(message);
  KillMonthButtonTimer();
  FNextButtonDown = false;
  FPrevButtonDown = false;
  EndGesture();
}

void TQVCalendar::EndGesture() {
  if (!FSelecting) return;
  FSelecting = false;
  FOnSelectionChange(this);
  if (NeedToMoveToPrevMonth()) {
    GotoPrevMonth();
  } else if (NeedToMoveToNextMonth()) {
    GotoNextMonth();
  }
}

// Only the held button's own timer steps: a WM_TIMER of another id, or one that was already queued
// when the release killed the timer, changes nothing.
void TQVCalendar::WMTimer(TMessage& message) {
  if (FTimerId == 0 || message.WParam != FTimerId) return;
  KillWindowTimer(FTimerId);
  FTimerId = SetWindowTimer(0, 200);
  if (FPrevButtonDown) GotoPrevMonth();
  if (FNextButtonDown) GotoNextMonth();
}

}  // namespace qv
