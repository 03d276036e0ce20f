// The control's reaction to keys: a focus day that the keys move, select and activate, and the
// month popup opened and driven from the keyboard. Keys never change what a mouse gesture in
// progress does: they wait for its end, but Escape, which ends it as it stands.

#include <algorithm>
#include <cmath>

#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {
namespace {

bool IsMovement(TVirtualKey key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      return true;
    default:
      return false;
  }
}

TDate FirstOfMonth(TDate day) {
  int y = 0, m = 0, d = 0;
  DecodeDate(day, y, m, d);
  return EncodeDate(y, m, 1);
}

TDate LastOfMonth(TDate day) {
  int y = 0, m = 0, d = 0;
  DecodeDate(day, y, m, d);
  return EncodeDate(y, m, TQVCalendar::DaysInMonth(m, y));
}

}  // namespace

// ---- The focus day ----

bool TQVCalendar::ShowsMonthOf(TDate day) const {
  return day >= FFirstVisibleDate && day < FLastVisibleDate + 1;
}

TDate TQVCalendar::FocusDate() const {
  if (FHasFocusDate && ShowsMonthOf(FFocusDate) && InDateRange(FFocusDate)) return FFocusDate;
  return DefaultFocusDate();
}

TDate TQVCalendar::DefaultFocusDate() const {
  const bool rangeSelected = FSelectionFromDate != 0 || FSelectionToDate != 0;
  if (FMultiSelect && !FSelections.Entries().empty()) {
    const TDate first = FSelections.Entries().front();
    if (ShowsMonthOf(first) && InDateRange(first)) return first;
  } else if (!FMultiSelect && rangeSelected) {
    const TDate first = std::floor(FSelectionFromDate);
    if (ShowsMonthOf(first) && InDateRange(first)) return first;
  }
  const TDate today = Today();
  if (ShowsMonthOf(today) && InDateRange(today)) return today;
  // The view always shows a month of the date range.
  return std::clamp(FFirstVisibleDate, FMinimumDate, FMaximumDate);
}

void TQVCalendar::SetFocusDate(TDate day) {
  if (!std::isfinite(day)) return;
  MoveFocus(std::clamp(Int(ClampToDateRange(day)), FMinimumDate, FMaximumDate));
}

// The view pages by whole months, so that the panel that showed the focus day shows the new one.
void TQVCalendar::MoveFocus(TDate day) {
  const TDate old = FocusDate();
  // The ring leaves one cell for another; paging repaints everything.
  const CellChangeScope repaint(*this);
  if (!ShowsMonthOf(day)) {
    int y = 0, m = 0, d = 0;
    DecodeDate(old, y, m, d);
    const int panel = (y - FYear) * 12 + (m - FMonth);
    DecodeDate(day, y, m, d);
    const TDate first = IncMonth(EncodeDate(y, m, 1), -panel);
    DecodeDate(first, y, m, d);
    SetView(y, m);
  }
  FFocusDate = day;
  FHasFocusDate = true;
  if (old != day) FOnFocusDateChange(this);
}

void TQVCalendar::FocusChanged() {
  // A list the keys opened closes with the focus; a list the mouse holds closes by itself.
  if (!Focused() && FPopupList->Shown() && !FPopupList->Tracking()) FPopupList->Close();
  // The ring comes or goes: its cell alone changes.
  InvalidateOwnCell(FocusDate());
}

// ---- Keys ----

bool TQVCalendar::InMouseGesture() const {
  return FSelecting || FPrevButtonDown || FNextButtonDown ||
         (FPopupList->Shown() && FPopupList->Tracking());
}

void TQVCalendar::KeyDown(TVirtualKey& Key, TShiftState Shift) {
  if (InMouseGesture()) {
    if (Key == VK_ESCAPE) {
      EndGestureByEscape();
      Key = 0;
    }
    return;
  }
  if (FPopupList->Shown()) {
    if (PopupKey(Key)) Key = 0;
    return;
  }
  const bool alt = Shift & ssAlt;
  if ((Key == VK_DOWN && alt) || (Key == VK_F4 && !alt)) {
    if (!FEnableCaptionPopup) return;
    OpenPopupByKeys();
    Key = 0;
    return;
  }
  if (alt) return;
  if (IsMovement(Key)) {
    // The focus day and the selection move together: their cells compared once.
    const CellChangeScope repaint(*this);
    const TDate target = KeyTarget(Key, Shift, FocusDate());
    const bool extends = (Shift & ssShift) && Key != VK_PRIOR && Key != VK_NEXT &&
                         (FSelectionKind == skProgressive || FSelectionKind == skFree);
    if (extends) {
      ExtendByKeys(target, Shift);
    } else {
      MoveFocus(target);
    }
    Key = 0;
  } else if (Key == VK_SPACE || Key == VK_RETURN) {
    const TDate day = FocusDate();
    SelectByKeys(Shift);
    if (Key == VK_RETURN) FOnDayActivate(this, day);
    Key = 0;
  }
}

// The day a movement key leads to from the focus day, within the calendar and the date range.
TDate TQVCalendar::KeyTarget(TVirtualKey key, TShiftState shift, TDate from) const {
  const bool ctrl = shift & ssCtrl;
  const int column = (DayOfWeek(from) - 1 - FWeekStart + 7) % 7;
  // The days of a mirrored week run leftwards.
  const int later = FRightToLeft ? -1 : 1;
  TDate to = from;
  switch (key) {
    case VK_LEFT: to = from - later; break;
    case VK_RIGHT: to = from + later; break;
    case VK_UP: to = from - 7; break;
    case VK_DOWN: to = from + 7; break;
    case VK_PRIOR: to = IncMonth(from, (ctrl || (shift & ssShift)) ? -12 : -1); break;
    case VK_NEXT: to = IncMonth(from, (ctrl || (shift & ssShift)) ? 12 : 1); break;
    case VK_HOME: to = ctrl ? FirstOfMonth(from) : from - column; break;
    case VK_END: to = ctrl ? LastOfMonth(from) : from + 6 - column; break;
    default: break;
  }
  return std::clamp(ClampToDateRange(to), FMinimumDate, FMaximumDate);
}

// Shift with a movement: the range from the anchor to the new focus day, as a drag from the
// anchor to that day would select it.
void TQVCalendar::ExtendByKeys(TDate day, TShiftState shift) {
  if (!FHasKeyAnchor) {
    FKeyAnchor = FocusDate();
    FHasKeyAnchor = true;
  }
  MoveFocus(day);
  if (!FCanSelectAnother && !InMonthOf(day, FKeyAnchor)) return;
  TDate from = FKeyAnchor, to = day;
  if (std::fabs(day - FKeyAnchor) >= 7 && FSelectionKind == skProgressive) {
    from = LastOfMonth(day);
    to = FirstOfMonth(day);
  }
  bool changed = false;
  if (!FMultiSelect) {
    changed = InternalSelectDates(from, to);
  } else if (shift & ssCtrl) {
    changed = InternalAddSelections(from, to);
  } else {
    changed = InternalSetSelections(from, to);
  }
  NotifySelectionChange(changed);
}

// Space and Enter: the focus day, or its week, by the selection kind.
void TQVCalendar::SelectByKeys(TShiftState shift) {
  if (FSelectionKind == skNone) return;
  const TDate day = FocusDate();
  bool changed = false;
  if (FSelectionKind == skWeek) {
    const TDate first = day - (DayOfWeek(day) - 1 - FWeekStart + 7) % 7;
    if (!FMultiSelect) {
      changed = InternalSelectDates(first, first + 6);
    } else if (shift & ssCtrl) {
      changed = InternalAddSelections(first, first + 6);
    } else {
      changed = InternalSetSelections(first, first + 6);
    }
  } else if (FMultiSelect && (shift & ssCtrl)) {
    // As a Ctrl press on the day: it leaves the list if it was in, else joins it if it may.
    changed = IsDaySelected(day) ? InternalRemoveSelection(day, day)
                                 : InternalAddSelections(day, day);
  } else if (CanSelect(day)) {
    changed = FMultiSelect ? InternalSetSelections(day, day) : InternalSelectDates(day, day);
  }
  FKeyAnchor = day;
  FHasKeyAnchor = true;
  NotifySelectionChange(changed);
}

// Escape in a gesture: the held month button stops, the selection stays as it is (reported once,
// as the gesture's end would), the month list closes without a choice, and the mouse is let go.
void TQVCalendar::EndGestureByEscape() {
  StopMonthButtons();
  if (FPopupList->Shown()) FPopupList->Close();
  const bool selecting = FSelecting;
  FSelecting = false;
  if (selecting) FOnSelectionChange(this);
  if (Platform* platform = WindowPlatform(); platform && HandleAllocated() &&
                                             platform->GetCapture() == WindowHandle()) {
    platform->ReleaseCapture();
  }
}

// ---- The month popup from the keyboard ----

void TQVCalendar::OpenPopupByKeys() {
  int y = 0, m = 0, d = 0;
  DecodeDate(FocusDate(), y, m, d);
  const int panel = std::clamp((y - FYear) * 12 + (m - FMonth), 0,
                               FMonthsInWidth * FMonthsInHeight - 1);
  const int column = panel % FMonthsInWidth, row = panel / FMonthsInWidth;
  PlacePopup(column, row);
  FPopupList->SetItemIndex(FPopupList->LinesEachSide());
  const TRect caption = CaptionRect(column, row);
  ShowPopupAt(ClientToScreen({SaturateToInt((std::int64_t{caption.Left} + caption.Right) / 2),
                              SaturateToInt((std::int64_t{caption.Top} + caption.Bottom) / 2)}));
}

// Up and Down move the line, scrolling the months at the list's ends; Enter shows the month of
// the line in the panel it was opened on, the focus day going along; Escape closes.
bool TQVCalendar::PopupKey(TVirtualKey key) {
  TQVCPopupListBox& list = *FPopupList;
  const int last = list.Items().Count() - 1;
  switch (key) {
    case VK_UP:
    case VK_DOWN: {
      const int step = key == VK_UP ? -1 : 1;
      const int line = list.ItemIndex() + step;
      if (line < 0 || line > last) {
        list.CenterDate = IncMonth(list.CenterDate, step);
        list.FillItems();
      } else {
        list.SetItemIndex(line);
      }
      return true;
    }
    case VK_RETURN: {
      const TDate focus = FocusDate();
      const TDate chosen =
          IncMonth(list.CenterDate, list.ItemIndex() - list.LinesEachSide());
      list.Close();
      GotoDate(IncMonth(chosen, -FPopupMonthIndex));
      int y = 0, m = 0, d = 0, fy = 0, fm = 0, fd = 0;
      DecodeDate(chosen, y, m, d);
      DecodeDate(focus, fy, fm, fd);
      SetFocusDate(EncodeDate(y, m, std::min(fd, DaysInMonth(m, y))));
      return true;
    }
    case VK_ESCAPE:
      list.Close();
      return true;
    default:
      return false;
  }
}

}  // namespace qv
