#pragma once
// TQVCalendar: a grid of whole month panels (1..10 columns by 1..10 rows) with day selection,
// month navigation, marks and custom drawing.
//
// The class is declared once, here; its members are defined in the folder of their subsystem:
// state and properties in calendar/QVCalendar.cpp, the month table in calendar/Layout.cpp, panel
// geometry and hit tests in calendar/Geometry.cpp, the selection stores in calendar/Selection.cpp,
// navigation in calendar/Navigation.cpp, painting in render/, mouse handling in interaction/.
//
// Ends of the calendar. Dates exist only in years 1..9999 (1 January 0001 .. 31 December 9999).
// The view always keeps the whole grid inside that span: Year and Month are held so that the first
// panel is January 0001 or later and the last panel December 9999 or earlier, by the Year/Month
// setters, by navigation and by every rebuild of the month table (a larger grid pulls the first
// month back). A neighbouring-month cell whose day would fall outside the span is blank, so such a
// day is never shown, marked, asked about or selected. WeekStartDates keeps the arithmetic serial
// of column 0 even where that day lies outside the span (the row before 1 January 0001, the rows
// after 31 December 9999); it is a plain number there, never shown. The selection stores hold
// only days of the span: a range end outside it is moved to the nearest end, and adding days
// skips those outside it.
//
// Week numbers. By default (wnrFromJanuaryFirst) they are not ISO 8601 weeks: a row's number
// counts the seven-day blocks from 1 January of the year of the row's leftmost shown day to the
// row's last day, 1 + (last day of the row - 1 January) div 7. With Monday first, the row of 1 to
// 7 February 2027 is week 1 + 37 div 7 = 6, where ISO 8601 says 5. With wnrIso8601 a row shows the
// ISO 8601 week of its Thursday, the week that holds four or more of its days whatever the first
// day of the week. Where the left margin is too narrow for two
// digits (7 pixels with the default BorderWidth 10), the number is narrowed to fit, never cut.
//
// Robustness. The size properties accept any int, as stored values; every pixel computation runs
// in 64 bits and saturates into int, and hit tests reject every point outside the grid, so no
// value and no point can divide by zero, overflow or read outside the visible block of Months.

#include <cstdint>
#include <memory>
#include <vector>

#include "qvcalendar/calendar/SelectionList.h"
#include "qvcalendar/calendar/Types.h"
#include "qvcalendar/host/Control.h"
#include "qvcalendar/host/Event.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Locale.h"

namespace qv {

class TQVCPopupListBox;

// The cursor shown over the side-week column: the arrow mirrored left to right, installed in the
// screen's cursor table by the module's start-up.
constexpr TCursor crSideWeek = 34;

class QV_CORE_EXPORT TQVCalendar : public TCustomControl {
 public:
  explicit TQVCalendar(TComponent* owner = nullptr);
  ~TQVCalendar() override;

  // ---- Published properties, in their published order ----
  TQVCFirstWeekDay FirstWeekDay() const { return FFirstWeekDay; }
  void SetFirstWeekDay(TQVCFirstWeekDay value);
  // Cursor() is the control's: one property, whatever the pointer shows meanwhile.
  void SetCursor(TCursor value) override;
  TQVCSelectionKind SelectionKind() const { return FSelectionKind; }
  void SetSelectionKind(TQVCSelectionKind value);
  int MonthsInWidth() const { return FMonthsInWidth; }
  void SetMonthsInWidth(int value);
  int MonthsInHeight() const { return FMonthsInHeight; }
  void SetMonthsInHeight(int value);
  bool FixedSize() const { return FFixedSize; }
  void SetFixedSize(bool value);
  bool FlatLook() const { return FFlatLook; }
  void SetFlatLook(bool value);
  int DayWidth() const { return FDayWidth; }
  void SetDayWidth(int value);
  int DayHeight() const { return FDayHeight; }
  void SetDayHeight(int value);
  bool ShowLines() const { return FShowLines; }
  void SetShowLines(bool value);
  bool ShowNextMonth() const { return FShowNextMonth; }
  void SetShowNextMonth(bool value);
  bool ShowPrevMonth() const { return FShowPrevMonth; }
  void SetShowPrevMonth(bool value);
  TColor PrevMonthColor() const { return FPrevMonthColor; }
  void SetPrevMonthColor(TColor value);
  TColor NextMonthColor() const { return FNextMonthColor; }
  void SetNextMonthColor(TColor value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  int CaptionHeight() const { return FCaptionHeight; }
  void SetCaptionHeight(int value);
  int TitlesHeight() const { return FTitlesHeight; }
  void SetTitlesHeight(int value);
  bool PrevMonthButton() const { return FPrevMonthButton; }
  void SetPrevMonthButton(bool value);
  bool NextMonthButton() const { return FNextMonthButton; }
  void SetNextMonthButton(bool value);
  bool ShowToday() const { return FShowToday; }
  void SetShowToday(bool value);
  TColor TodayColor() const { return FTodayColor; }
  void SetTodayColor(TColor value);
  TColor TitlesColor() const { return FTitlesColor; }
  void SetTitlesColor(TColor value);
  TAlignment DayAlignment() const { return FDayAlignment; }
  void SetDayAlignment(TAlignment value);
  TColor CaptionsColor() const { return FCaptionsColor; }
  void SetCaptionsColor(TColor value);
  int Year() const { return FYear; }
  void SetYear(int value);
  int Month() const { return FMonth; }
  void SetMonth(int value);
  int PopupListDays() const { return FPopupListDays; }
  void SetPopupListDays(int value);
  bool SideWeekSelect() const { return FSideWeekSelect; }
  void SetSideWeekSelect(bool value) { FSideWeekSelect = value; }
  bool EnableCaptionPopup() const { return FEnableCaptionPopup; }
  void SetEnableCaptionPopup(bool value) { FEnableCaptionPopup = value; }
  TColor SelectionColor() const { return FSelectionColor; }
  void SetSelectionColor(TColor value);
  TColor SelectionTextColor() const { return FSelectionTextColor; }
  void SetSelectionTextColor(TColor value);
  TColor DividersColor() const { return FDividersColor; }
  void SetDividersColor(TColor value);
  bool ShowDividers() const { return FShowDividers; }
  void SetShowDividers(bool value);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  bool CanSelectAnother() const { return FCanSelectAnother; }
  void SetCanSelectAnother(bool value);
  int MaxSelections() const { return FMaxSelections; }
  void SetMaxSelections(int value);
  bool CustomCellsDraw() const { return FCustomCellsDraw; }
  void SetCustomCellsDraw(bool value);
  bool CustomCaptionsDraw() const { return FCustomCaptionsDraw; }
  void SetCustomCaptionsDraw(bool value);
  bool CustomTitlesDraw() const { return FCustomTitlesDraw; }
  void SetCustomTitlesDraw(bool value);
  bool FlatBorder() const { return FFlatBorder; }
  void SetFlatBorder(bool value);
  bool ShowWeekNumbers() const { return FShowWeekNumbers; }
  void SetShowWeekNumbers(bool value);
  TFont& WeekNumbersFont() { return FWeekNumbersFont; }
  const TFont& WeekNumbersFont() const { return FWeekNumbersFont; }
  void SetWeekNumbersFont(const TFont& value) { FWeekNumbersFont.Assign(value); }
  TColor LinesColor() const { return FLinesColor; }
  void SetLinesColor(TColor value);
  // Which week numbers the rows show; see the top of this file.
  TQVCWeekNumberRule WeekNumberRule() const { return FWeekNumberRule; }
  void SetWeekNumberRule(TQVCWeekNumberRule value);
  // The picture mirrored for right-to-left readers; see "Right to left" below.
  bool RightToLeft() const { return FRightToLeft; }
  void SetRightToLeft(bool value);

  // ---- Date range ----
  // The days a user may reach: outside them days are drawn in the disabled text colour and are
  // never selected, by the mouse or by any operation (a range end moves inside, a list skips
  // them, CanSelect refuses them without asking OnCanSelect), and no navigation leaves a view
  // without a day of the range. By default every day of the calendar, which changes nothing.
  // Values are whole days, kept within the calendar; a minimum after the maximum moves the
  // maximum to it, and the other way round. A new range moves the selection and the view into it.
  TDate MinimumDate() const { return FMinimumDate; }
  void SetMinimumDate(TDate value);
  TDate MaximumDate() const { return FMaximumDate; }
  void SetMaximumDate(TDate value);
  // Both ends at once, in either order.
  void SetDateRange(TDate first, TDate second);
  // Whether the range is narrower than the calendar.
  bool HasDateRange() const;
  bool InDateRange(TDate day) const { return day >= FMinimumDate && day < FMaximumDate + 1; }
  // Whether the month buttons can still step; false at the range's ends (and the calendar's).
  bool CanGoToPrevMonth() const;
  bool CanGoToNextMonth() const;

  // ---- Events ----
  void SetOnSelectionChange(TNotifyEvent handler) { FOnSelectionChange = std::move(handler); }
  void SetOnMark(TQVCMarkEvent handler);
  void SetOnCanSelect(TQVCCanSelectEvent handler) { FOnCanSelect = std::move(handler); }
  void SetOnCellDraw(TQVCCellDrawEvent handler) { FOnCellDraw = std::move(handler); }
  void SetOnCaptionDraw(TQVCCaptionDrawEvent handler) { FOnCaptionDraw = std::move(handler); }
  void SetOnTitleDraw(TQVCTitleDrawEvent handler) { FOnTitleDraw = std::move(handler); }
  void SetOnDatesChanged(TQVCDatesChangedEvent handler) { FOnDatesChanged = std::move(handler); }
  TQVCDatesChangedEvent OnDatesChanged() const { return FOnDatesChanged.Get(); }

  // ---- Month layout ----
  const TQVMonthTable& Months() const { return FMonths; }
  int WeekStart() const { return FWeekStart; }
  static bool IsLeapYear(int year);
  // Length of month (1..12) of year; 0 for a month outside 1..12.
  static int DaysInMonth(int month, int year);
  void CalcMonthsData(bool notify);
  // Lays out Months[column][row] from its Month and Year; does nothing for indices outside 0..9
  // or a record whose month is not a month of years 1..9999.
  void CalcMonthData(int column, int row);
  void UpdateChanges();
  TDate GetFirstVisibleDate() const { return FFirstVisibleDate; }
  TDate GetLastVisibleDate() const { return FLastVisibleDate; }

  // ---- Geometry and hit testing ----
  int MonthWidth() const { return FMonthWidth; }
  int MonthHeight() const { return FMonthHeight; }
  void CalcDimensions();
  // True when (X, Y) lies on a shown day cell; Date then holds its date. Points outside the grid
  // hit nothing.
  bool GetDate(int X, int Y, TDate& Date) const;
  // Rectangles of panel (column, row), in client pixels: the caption band, the weekday title of
  // column i, the day cell (i, t) (the one rule that painting and hit testing share) and the week
  // number of row t.
  TRect CaptionRect(int column, int row) const;
  TRect TitleRect(int column, int row, int i) const;
  TRect CellRect(int column, int row, int i, int t) const;
  TRect WeekNumberRect(int column, int row, int t) const;
  // Where a press steps a month: the previous-month button's square or the next one's.
  TRect MonthButtonRect(bool next) const;
  // Right to left. The calendar lays out, paints and hit-tests the left-to-right picture, and
  // RightToLeft mirrors it in the client area's vertical middle where it meets the screen: the
  // rectangles above, the month buttons' areas, every line and frame painted, and the points of
  // the mouse. Text is laid out as ever inside its mirrored box, so it stays readable. MirrorRect
  // gives where a left-to-right rectangle [l, r) shows, [W - r, W - l) with W the client width,
  // and MirrorX where a pixel column x shows, W - 1 - x; both give their argument back without
  // RightToLeft, and each is its own inverse.
  TRect MirrorRect(const TRect& rect) const;
  int MirrorX(int x) const;
  // Panel that shows month/year: (-1, -1) before the first panel, (MonthsInWidth, MonthsInHeight)
  // after the last one.
  void IndexesFromDate(int month, int year, int& column, int& row) const;
  // Cell (column 0..6, row 0..5) of day in panel (column, row); (-1, -1) for a panel outside the
  // grid or a day that the panel's month does not have.
  TPoint GetPointFromDate(int day, int column, int row) const;

  // ---- Selection ----
  // Two stores live side by side: a range (SelectionFromDate..SelectionToDate, 0 = none) and a
  // sorted list of single days. MultiSelect picks the one that the reading operations consult;
  // each writing operation works on its own store whatever the mode. The public operations fire
  // OnSelectionChange when their store changed.
  TDateTime SelectionFromDate() const { return FSelectionFromDate; }
  void SetSelectionFromDate(TDateTime date);
  TDateTime SelectionToDate() const { return FSelectionToDate; }
  void SetSelectionToDate(TDateTime date);
  void SelectDates(TDateTime first, TDateTime second);
  void AddSelection(TDateTime first, TDateTime second);
  void RemoveSelection(TDateTime first, TDateTime second);
  void SetSelection(TDateTime first, TDateTime second);
  void ClearSelections();
  bool IsDaySelected(TDateTime date) const;
  int GetDaysSelected() const;
  // Enumeration: GetFirstSelected(d), then GetNextSelected(d) with the same d while true.
  bool GetFirstSelected(TDateTime& date) const;
  bool GetNextSelected(TDateTime& date) const;
  // Whether a day may be selected: OnCanSelect's answer, true without a handler. Derived classes
  // may veto days here instead.
  virtual bool CanSelect(TDate Day);
  bool DoesSelectionExist(TDateTime date) const;
  bool InMonthOf(TDateTime first, TDateTime second) const;
  // Whether the selection (the running gesture's days in multi-select mode) lies wholly after or
  // before the visible months.
  bool NeedToMoveToNextMonth() const;
  bool NeedToMoveToPrevMonth() const;
  // The multi-select days, ascending.
  const std::vector<TDate>& Selections() const { return FSelections.Entries(); }

  // The running gesture's first and current day.
  TDate AnchorDate() const { return FAnchorDate; }
  TDate DragDate() const { return FDragDate; }
  bool Selecting() const { return FSelecting; }

  // ---- Navigation ----
  void GotoNextMonth();
  void GotoPrevMonth();
  // Brings today into view when it is not visible, then selects it as the range.
  void GotoToday();
  // Makes the date's month the first panel; dates outside the calendar go to its nearest end.
  void GotoDate(TDateTime date);

  // ---- Names ----
  // The month and day names of captions, titles and the month popup; English by default. Null
  // gives the English ones back. A change repaints, and refills the popup's lines.
  const TLocaleNames& LocaleNames() const { return *FLocaleNames; }
  void SetLocaleNames(TSharedLocaleNames names);
  // The month list's colours, and its line height and width: the list takes its size from the
  // calendar's font once, when it is made; a host whose font changes later sizes it again.
  const TQVCPopupColors& PopupColors() const { return FPopupColors; }
  void SetPopupColors(const TQVCPopupColors& colors);
  void SizePopupList(int itemHeight, int width);

  // ---- Mouse ----
  // A press of the left button steps a month (the buttons in the top corners, repeating while
  // held), opens the month popup (a caption) or starts a selection gesture (the day rows); the
  // gesture follows the moves and ends at the release or at the loss of the capture, whichever
  // comes first, with one OnSelectionChange and at most one month step.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool WeekDrag() const { return FWeekDrag; }
  bool DragAdds() const { return FDragAdds; }
  bool PrevButtonDown() const { return FPrevButtonDown; }
  bool NextButtonDown() const { return FNextButtonDown; }
  std::uintptr_t TimerId() const { return FTimerId; }

  // ---- Keyboard ----
  // The focus day, where the keys act and the focus ring is drawn while the control has the
  // focus: the day last reached by the keys or pressed, while a panel shows its month; else the
  // selection's first day if a panel shows it, else today if shown, else the first day of the
  // first panel; always within the date range.
  TDate FocusDate() const;
  // Moves the focus day (kept within the calendar and the date range); a day whose month no panel
  // shows pages the view as the month buttons do, the focus day's panel keeping its place.
  // Selects nothing.
  void SetFocusDate(TDate day);
  // Fired when the focus day moves, by keys, a press or SetFocusDate.
  void SetOnFocusDateChange(TNotifyEvent handler) { FOnFocusDateChange = std::move(handler); }
  // Fired by Enter on the focus day, after Enter selected it.
  void SetOnDayActivate(TQVCDayEvent handler) { FOnDayActivate = std::move(handler); }
  // Arrows move the focus day a day or a week, Page Up/Down a month (with Ctrl or Shift a year),
  // Home/End to the ends of its week (with Ctrl of its month). Space and Enter select by the
  // selection kind; Shift with a movement extends the range from the anchor as a drag does
  // (progressive and free kinds); in multi-select mode Ctrl with a movement moves the focus alone
  // and Ctrl+Space adds or removes the focus day. Alt+Down or F4 opens the month popup on the
  // focus day's panel, where Up/Down move, Enter takes and Escape cancels. Escape also ends a
  // mouse gesture as it stands; other keys wait until the gesture ends. A key the calendar used
  // comes back as 0.
  void KeyDown(TVirtualKey& Key, TShiftState Shift) override;

  // ---- Month popup ----
  TQVCPopupListBox* PopupList() const { return FPopupList.get(); }
  // Running index of the panel whose caption opened the popup.
  int PopupMonthIndex() const { return FPopupMonthIndex; }

  // ---- Painting ----
  void Paint() override;
  static void DrawLeftArrow(TCanvas& canvas, const TRect& rect, TColor color);
  static void DrawRightArrow(TCanvas& canvas, const TRect& rect, TColor color);
  static void DrawFlatFrame(TCanvas& canvas, const TRect& rect);

  void Loaded() override;

 protected:
  // What the control does for itself: derived controls may build on it, applications have no
  // use for it.

  // Building blocks of the mouse gestures: they change one store and request a repaint, return
  // whether the store changed, and fire nothing.
  bool InternalSelectDates(TDateTime first, TDateTime second);
  bool InternalAddSelections(TDateTime first, TDateTime second);
  bool InternalRemoveSelection(TDateTime first, TDateTime second);
  bool InternalSetSelections(TDateTime first, TDateTime second);
  void InternalAddSelection(const TQVCSelection& item);

  // Change handler of both fonts: chains the control font's own handler, then repaints.
  void MyFontChanged(TObject* sender);

  // The press on panel (column, row) at client point (X, Y).
  void HandleClickOnCalendar(int column, int row, int X, int Y, TShiftState Shift);
  // The month buttons' auto-repeat.
  void WMTimer(TMessage& message) override;
  void WMCaptureChanged(TMessage& message) override;

  // The popup's release: the left button inside the list makes the pressed panel show the
  // chosen month; outside, the list just closes.
  void NavigListMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  void PaintMonths();
  void PaintCaption(int column, int row);
  void PaintTitles(int column, int row);
  void PaintMonth(int column, int row);
  void PaintDates(int column, int row);
  void PaintWeekNumbers(int column, int row);
  void PaintDividers(int column, int row);
  void PaintPrevMonthButton();
  void PaintNextMonthButton();

  void WMSize(TMessage& message) override;
  void FocusChanged() override;
  void CreateParams(TCreateParams& params) override;
  void CMCtl3DChanged(TMessage& message) override;
  void WMNCPaint(TMessage& message) override;

 private:
  void SizePanelsBeforeTheirMargins();
  TRect UnmirroredCaptionRect(int column, int row) const;
  // A month button whose frame and arrow box are given in the left-to-right picture.
  void PaintMonthButton(const TRect& frame, const TRect& arrow, bool pointsLeft, bool enabled);
  void ApplyDateRange(TDate first, TDate last);
  // Keeps Year/Month so that the whole grid lies within January 0001 .. December 9999.
  void FitView(int& year, int& month) const;
  void FitViewToGrid();
  void SetGridSize(int& field, int value);
  void SetView(int year, int month);
  void NotifySelectionChange(bool changed);
  bool ListFull() const;
  bool PaintableGeometry() const;
  // Whether what a step draws within bounds can show in the paint in progress.
  bool ShowsInPaint(const TRect& bounds);
  template <class T>
  void StoreAndRepaint(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  std::string WeekNumber(const TQVMonthData& record, int row) const;
  // Mouse helpers (interaction/Mouse.cpp).
  void OpenPopup(int column, int row, int X, int Y);
  void WeekPress(const TQVMonthData& panel, int weekRow, TShiftState Shift);
  void DayPress(const TQVMonthData& panel, int dayColumn, int weekRow, TShiftState Shift);
  void ExtendWeek(const TQVMonthData& panel, int weekRow, TShiftState Shift);
  void ExtendDays(int column, int row, int px, int weekRow, TShiftState Shift);
  void StopMonthButtons();
  void KillMonthButtonTimer();
  void EndGesture();
  void ShowCursorAt(int px, int py);
  void FocusPressedDay(const TQVMonthData& panel, std::int64_t px, int weekRow);
  void PlacePopup(int column, int row);
  void ShowPopupAt(TPoint screen);
  // Keyboard helpers (interaction/Keyboard.cpp).
  bool InMouseGesture() const;
  bool ShowsMonthOf(TDate day) const;
  TDate DefaultFocusDate() const;
  TDate KeyTarget(TVirtualKey key, TShiftState shift, TDate from) const;
  void MoveFocus(TDate day);
  void ExtendByKeys(TDate day, TShiftState shift);
  void SelectByKeys(TShiftState shift);
  bool PopupKey(TVirtualKey key);
  void OpenPopupByKeys();
  void EndGestureByEscape();

  // Repaints the cells whose look a change made while the scope lives alters (their selected
  // state, the focus ring), each cell of a day wherever the day shows: a run of such cells in a
  // week row as one rectangle. Only the outermost of nested scopes compares; a change that rebuilt
  // the month table, or a geometry whose parts have no reliable bounds, repaints everything.
  class QV_CORE_EXPORT CellChangeScope {
   public:
    explicit CellChangeScope(TQVCalendar& calendar);
    ~CellChangeScope();
    CellChangeScope(const CellChangeScope&) = delete;
    CellChangeScope& operator=(const CellChangeScope&) = delete;

   private:
    TQVCalendar& calendar_;
    bool outermost_ = false;
    std::uint64_t generation_ = 0;
    std::vector<std::uint8_t> looks_;
  };
  // Per shown cell, panel by panel in reading order, 42 cells a panel: bit 0 selected, bit 1 the
  // focus ring; 0 for a blank cell.
  std::vector<std::uint8_t> CellLooks() const;
  // Repaints the cell of a day of a panel's own month.
  void InvalidateOwnCell(TDate day);
  void InvalidateChangedCells(const std::vector<std::uint8_t>& before);
  // Whether every part of a panel lies within the bounds painting tests it by: no size negative.
  bool PartBoundsHold() const;

  // Month layout. The generation counts rebuilds, so that one interrupted by a handler's own
  // rebuild can tell.
  TQVMonthTable FMonths;
  std::uint64_t FLayoutGeneration = 0;
  int FWeekStart = 0;
  TDate FFirstVisibleDate = 0;
  TDate FLastVisibleDate = 0;

  // Selection.
  TDateTime FSelectionFromDate = 0;
  TDateTime FSelectionToDate = 0;
  SelectionList FSelections;
  bool FSelecting = false;
  TDate FAnchorDate = 0;
  TDate FDragDate = 0;
  bool FCellChangeOpen = false;

  // Mouse gestures.
  bool FWeekDrag = false;
  bool FDragAdds = false;
  bool FPrevButtonDown = false;
  // Keyboard: the focus day as last moved (0 with FHasFocusDate false: none yet), and the end
  // that a Shift movement extends the range from.
  TDate FFocusDate = 0;
  bool FHasFocusDate = false;
  TDate FKeyAnchor = 0;
  bool FHasKeyAnchor = false;
  bool FNextButtonDown = false;
  std::uintptr_t FTimerId = 0;
  int FPopupMonthIndex = 0;
  std::unique_ptr<TQVCPopupListBox> FPopupList;

  // Geometry.
  int FMonthWidth = 0;
  int FMonthHeight = 0;

  // Published state. Zero until the constructor gives each its initial value (calendar/
  // Defaults.h), in the order it needs.
  TQVCFirstWeekDay FFirstWeekDay{};
  TCursor FCursor{};
  TQVCSelectionKind FSelectionKind{};
  int FMonthsInWidth{};
  int FMonthsInHeight{};
  bool FFixedSize{};
  bool FFlatLook{};
  int FDayWidth{};
  int FDayHeight{};
  bool FShowLines{};
  bool FShowNextMonth{};
  bool FShowPrevMonth{};
  TColor FPrevMonthColor{};
  TColor FNextMonthColor{};
  int FBorderWidth{};
  int FCaptionHeight{};
  int FTitlesHeight{};
  bool FPrevMonthButton{};
  bool FNextMonthButton{};
  bool FShowToday{};
  TColor FTodayColor{};
  TColor FTitlesColor{};
  TAlignment FDayAlignment{};
  TColor FCaptionsColor{};
  int FYear{};
  int FMonth{};
  int FPopupListDays{};
  bool FSideWeekSelect{};
  bool FEnableCaptionPopup{};
  TColor FSelectionColor{};
  TColor FSelectionTextColor{};
  TColor FDividersColor{};
  bool FShowDividers{};
  bool FMultiSelect{};
  TBorderStyle FBorderStyle{};
  bool FCanSelectAnother{};
  int FMaxSelections{};
  bool FCustomCellsDraw{};
  bool FCustomCaptionsDraw{};
  bool FCustomTitlesDraw{};
  bool FFlatBorder{};
  bool FShowWeekNumbers{};
  TFont FWeekNumbersFont;
  TColor FLinesColor{};
  TDate FMinimumDate{};
  TDate FMaximumDate{};
  TQVCWeekNumberRule FWeekNumberRule{};
  bool FRightToLeft{};

  TEvent<TNotifyEvent> FOnSelectionChange;
  TEvent<TQVCMarkEvent> FOnMark;
  TEvent<TQVCCanSelectEvent> FOnCanSelect;
  TEvent<TQVCCellDrawEvent> FOnCellDraw;
  TEvent<TQVCCaptionDrawEvent> FOnCaptionDraw;
  TEvent<TQVCTitleDrawEvent> FOnTitleDraw;
  TEvent<TQVCDatesChangedEvent> FOnDatesChanged;
  TEvent<TNotifyEvent> FOnFocusDateChange;
  TEvent<TQVCDayEvent> FOnDayActivate;

  TEvent<TNotifyEvent> FSavedFontChange;
  TSharedLocaleNames FLocaleNames = EnglishLocaleNames();
  TQVCPopupColors FPopupColors;
};

}  // namespace qv
