// Construction, destruction, loading and the reactions of the property setters.
//
// Every setter reacts in one of a few ways: store only; store and repaint; store and recompute
// the geometry (and repaint); store and rebuild the month table with or without OnDatesChanged.
// All but a few compare first and do nothing when the value is unchanged.

#include "qvcalendar/calendar/QVCalendar.h"

#include <algorithm>

#include "qvcalendar/calendar/Defaults.h"
#include "qvcalendar/calendar/ModuleStartup.h"
#include "qvcalendar/calendar/PopupList.h"

namespace qv {
namespace {

// Stores value into field; true when that changed it.
template <class T>
bool Change(T& field, T value) {
  // Compares with ==; a second call with the same value returns false, so the setters skip their
  // recompute.
  if (field == value) return false;
  field = value;
  return true;
}

// std::clamp compares enumerators by their underlying values and needs first not after last. A
// number outside the enumeration, such as one cast from a read int64, becomes the nearer end.
template <class E>
E ClampEnum(E value, E first, E last) {
  return std::clamp(value, first, last);
}

}  // namespace

// The steps keep their order: some setters and CalcDimensions read fields that later steps set.
TQVCalendar::TQVCalendar(TComponent* owner) : TCustomControl(owner) {
  // Runs first, so the module's start-up, which installs crSideWeek in the cursor table, is done
  // before the control can use it.
  EnsureModuleInitialized();
  FMaxSelections = initial::MaxSelections;
  FCanSelectAnother = initial::CanSelectAnother;
  FFirstWeekDay = initial::FirstWeekDay;
  FWeekStart = 0;

  SetDoubleBuffered(true);

  FSelectionColor = initial::SelectionColor;
  FSelectionTextColor = initial::SelectionTextColor;
  FSideWeekSelect = initial::SideWeekSelect;
  FSelectionKind = initial::SelectionKind;
  FMonthsInWidth = initial::MonthsInWidth;
  FMonthsInHeight = initial::MonthsInHeight;
  FFlatLook = initial::FlatLook;
  FFlatBorder = initial::FlatBorder;
  FDayAlignment = initial::DayAlignment;
  FLinesColor = initial::LinesColor;
  FEnableCaptionPopup = initial::EnableCaptionPopup;
  FShowToday = initial::ShowToday;
  FTodayColor = initial::TodayColor;
  FBorderStyle = initial::BorderStyle;
  FCaptionsColor = initial::CaptionsColor;
  FTitlesColor = initial::TitlesColor;
  FShowDividers = initial::ShowDividers;
  FDividersColor = initial::DividersColor;

  // The font's previous handler is kept so that MyFontChanged can still run it after this
  // control's handler replaces it.
  FSavedFontChange = Font().OnChange();
  Font().SetOnChange([this](TObject* sender) { MyFontChanged(sender); });

  // Runs while FBorderWidth, FCaptionHeight and FTitlesHeight still hold their zero member
  // initialisers, which gives the first size described at that method.
  SizePanelsBeforeTheirMargins();

  int day = 0;
  // Year and Month start at today's month, and the day is discarded; this is why their table
  // entries carry no initial value.
  DecodeDate(Today(), FYear, FMonth, day);

  FBorderWidth = initial::BorderWidth;
  FShowNextMonth = initial::ShowNextMonth;
  FShowPrevMonth = initial::ShowPrevMonth;
  FNextMonthColor = initial::NextMonthColor;
  FPrevMonthColor = initial::PrevMonthColor;
  FPrevMonthButton = initial::PrevMonthButton;
  FNextMonthButton = initial::NextMonthButton;
  FShowLines = initial::ShowLines;
  FTitlesHeight = initial::TitlesHeight;
  FCaptionHeight = initial::CaptionHeight;

  SetColor(initial::Color);

  // The week-numbers font shares the handler. A change to it also runs the control font's saved
  // handler, with the week-numbers font as sender, then repaints.
  FWeekNumbersFont.SetOnChange([this](TObject* sender) { MyFontChanged(sender); });

  FPopupListDays = initial::PopupListDays;
  FMinimumDate = initial::MinimumDate;
  FWeekNumberRule = initial::WeekNumberRule;
  FMaximumDate = initial::MaximumDate;
  FRightToLeft = initial::RightToLeft;

  // Made after the font, FPopupListDays and the date range are set. Its constructor sizes the
  // lines from the calendar's font, and HeightForLines counts lines from PopupListDays as far as
  // the calendar has months.
  FPopupList = std::make_unique<TQVCPopupListBox>(*this);
  FPopupList->SetVisible(false);
  FPopupList->SetOnMouseUp([this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                  int y) { NavigListMouseUp(sender, button, shift, x, y); });
  // The list centres on the first day of the month shown now, so its middle line names that month.
  FPopupList->CenterDate = EncodeDate(FYear, FMonth, 1);
  FPopupList->SetHeight(FPopupList->HeightForLines());

  // The first month table, built without firing OnDatesChanged.
  CalcMonthsData(false);
}

// The day cells get their size before the border, caption and titles get theirs: until the next
// CalcDimensions (the first WM_SIZE, or a size property) a panel is 7 x 16 by 6 x 16 plus the
// zero margins' lines, 112 x 99, and so is the window's first size. Persisted forms and the
// sizes applications saw rely on that first size, so the order stays.
void TQVCalendar::SizePanelsBeforeTheirMargins() {
  FFixedSize = initial::FixedSize;
  FDayWidth = initial::DayWidth;
  FDayHeight = initial::DayHeight;
  CalcDimensions();
}

TQVCalendar::~TQVCalendar() {
  // ClearSelections is the public operation and fires OnSelectionChange when a selection existed.
  ClearSelections();
  // The popup holds a reference to this calendar. Released here, it goes while every field still
  // lives, rather than after the fields declared below it, which implicit destruction would
  // destroy first.
  FPopupList.reset();
}

// After a load has set every property, one more quiet rebuild makes the month table match the
// final values.
void TQVCalendar::Loaded() {
  TCustomControl::Loaded();
  CalcMonthsData(false);
}

void TQVCalendar::MyFontChanged(TObject* sender) {
  // The saved handler may be empty; the repaint happens either way.
  if (FSavedFontChange) FSavedFontChange(sender);
  Invalidate();
}

// ---- Month table (with notification) ----

void TQVCalendar::SetFirstWeekDay(TQVCFirstWeekDay value) {
  // A new first weekday moves every cell's date, so the rebuild notifies.
  if (!Change(FFirstWeekDay, ClampEnum(value, fwdSunday, fwdSaturday))) return;
  CalcMonthsData(true);
  Invalidate();
}

void TQVCalendar::SetWeekNumberRule(TQVCWeekNumberRule value) {
  // Only the week numbers change, not which days the cells show, so the rebuild is quiet.
  if (!Change(FWeekNumberRule, ClampEnum(value, wnrFromJanuaryFirst, wnrIso8601))) return;
  CalcMonthsData(false);
  Invalidate();
}

void TQVCalendar::SetGridSize(int& field, int value) {
  // Clamps to 1..MaxPanels before comparing: 0 stores 1, so setting 0 again while 1 is stored does
  // nothing. The panel size is recomputed before the table rebuild, which notifies because the
  // grid now shows more or fewer days.
  if (!Change(field, std::clamp(value, 1, MaxPanels))) return;
  CalcDimensions();
  CalcMonthsData(true);
  Invalidate();
}

void TQVCalendar::SetMonthsInWidth(int value) { SetGridSize(FMonthsInWidth, value); }

void TQVCalendar::SetMonthsInHeight(int value) { SetGridSize(FMonthsInHeight, value); }

// Each part is clamped on its own: SetMonth(13) asks for December. SetView still keeps the whole
// grid inside the calendar, so near year 9999 the view may start at an earlier month.
void TQVCalendar::SetYear(int value) { SetView(std::clamp(value, MinYear, MaxYear), FMonth); }

void TQVCalendar::SetMonth(int value) { SetView(FYear, std::clamp(value, 1, 12)); }

// ---- Month table (quiet) ----

void TQVCalendar::SetShowNextMonth(bool value) {
  // Only whether neighbouring-month days fill the cells around the month changes, so the rebuild
  // is quiet.
  if (!Change(FShowNextMonth, value)) return;
  CalcMonthsData(false);
  Invalidate();
}

void TQVCalendar::SetShowPrevMonth(bool value) {
  if (!Change(FShowPrevMonth, value)) return;
  CalcMonthsData(false);
  Invalidate();
}

// ---- Geometry ----

void TQVCalendar::SetFixedSize(bool value) {
  if (Change(FFixedSize, value)) CalcDimensions();
}

void TQVCalendar::SetDayWidth(int value) {
  if (Change(FDayWidth, value)) CalcDimensions();
}

void TQVCalendar::SetDayHeight(int value) {
  if (Change(FDayHeight, value)) CalcDimensions();
}

void TQVCalendar::SetCaptionHeight(int value) {
  if (Change(FCaptionHeight, value)) CalcDimensions();
}

void TQVCalendar::SetTitlesHeight(int value) {
  if (Change(FTitlesHeight, value)) CalcDimensions();
}

void TQVCalendar::SetBorderWidth(int value) {
  if (!Change(FBorderWidth, value)) return;
  CalcDimensions();
  Invalidate();
}

// ---- Repaint only ----

void TQVCalendar::SetFlatLook(bool value) { StoreAndRepaint(FFlatLook, value); }
void TQVCalendar::SetShowLines(bool value) { StoreAndRepaint(FShowLines, value); }
void TQVCalendar::SetPrevMonthColor(TColor value) { StoreAndRepaint(FPrevMonthColor, value); }
void TQVCalendar::SetNextMonthColor(TColor value) { StoreAndRepaint(FNextMonthColor, value); }
void TQVCalendar::SetPrevMonthButton(bool value) { StoreAndRepaint(FPrevMonthButton, value); }
void TQVCalendar::SetNextMonthButton(bool value) { StoreAndRepaint(FNextMonthButton, value); }
void TQVCalendar::SetShowToday(bool value) { StoreAndRepaint(FShowToday, value); }
void TQVCalendar::SetTodayColor(TColor value) { StoreAndRepaint(FTodayColor, value); }
void TQVCalendar::SetTitlesColor(TColor value) { StoreAndRepaint(FTitlesColor, value); }
void TQVCalendar::SetCaptionsColor(TColor value) { StoreAndRepaint(FCaptionsColor, value); }
void TQVCalendar::SetSelectionColor(TColor value) { StoreAndRepaint(FSelectionColor, value); }
void TQVCalendar::SetSelectionTextColor(TColor value) { StoreAndRepaint(FSelectionTextColor, value); }
void TQVCalendar::SetDividersColor(TColor value) { StoreAndRepaint(FDividersColor, value); }
void TQVCalendar::SetShowDividers(bool value) { StoreAndRepaint(FShowDividers, value); }
void TQVCalendar::SetCustomCellsDraw(bool value) { StoreAndRepaint(FCustomCellsDraw, value); }
void TQVCalendar::SetCustomCaptionsDraw(bool value) { StoreAndRepaint(FCustomCaptionsDraw, value); }
void TQVCalendar::SetCustomTitlesDraw(bool value) { StoreAndRepaint(FCustomTitlesDraw, value); }
void TQVCalendar::SetShowWeekNumbers(bool value) { StoreAndRepaint(FShowWeekNumbers, value); }
void TQVCalendar::SetLinesColor(TColor value) { StoreAndRepaint(FLinesColor, value); }
// Mirroring is applied where the picture meets the screen, so no geometry is recomputed.
void TQVCalendar::SetRightToLeft(bool value) { StoreAndRepaint(FRightToLeft, value); }

void TQVCalendar::SetDayAlignment(TAlignment value) {
  StoreAndRepaint(FDayAlignment, ClampEnum(value, taLeftJustify, taCenter));
}

// ---- Store only ----

void TQVCalendar::SetCursor(TCursor value) {
  // No comparison: both the field and the control's own cursor are set on every call.
  FCursor = value;
  TCustomControl::SetCursor(value);
}

void TQVCalendar::SetLocaleNames(TSharedLocaleNames names) {
  // Null becomes the English names, so FLocaleNames is never null.
  if (!names) names = EnglishLocaleNames();
  // The pointer test skips the content comparison for the very same object; equal content under a
  // new pointer keeps the old pointer and repaints nothing.
  if (names == FLocaleNames || *names == *FLocaleNames) return;
  FLocaleNames = std::move(names);
  Invalidate();
  // An empty list has nothing to rename; otherwise FillItems replaces its lines in place.
  if (FPopupList->Items().Count() > 0) FPopupList->FillItems();
}

void TQVCalendar::SetSelectionKind(TQVCSelectionKind value) {
  // Clamps to skNone..skFree and stores it, with no comparison and no repaint.
  FSelectionKind = ClampEnum(value, skNone, skFree);
}

void TQVCalendar::SetPopupColors(const TQVCPopupColors& colors) {
  // No comparison: the list is recoloured and repainted on every call.
  FPopupColors = colors;
  FPopupList->SetColor(colors.Background);
  FPopupList->Invalidate();
}

void TQVCalendar::SizePopupList(int itemHeight, int width) {
  // Values below 1 become 1, so SizePopupList(0, -5) gives 1-pixel lines in a list 1 pixel wide.
  // The height is computed after the new line height is set.
  FPopupList->SetItemHeight(std::max(1, itemHeight));
  FPopupList->SetWidth(std::max(1, width));
  FPopupList->SetHeight(FPopupList->HeightForLines());
}

void TQVCalendar::SetPopupListDays(int value) {
  // Compares before clamping, so -3 still resizes when 0 is stored. Any negative value stores 0,
  // which leaves the list only its middle line, CenterDate's month.
  if (value == FPopupListDays) return;
  FPopupListDays = std::max(0, value);
  FPopupList->SetHeight(FPopupList->HeightForLines());
}

}  // namespace qv
