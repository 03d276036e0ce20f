// Construction, destruction, loading and the reactions of the property setters.
//
// Every setter reacts in one of a few ways: store only; store and repaint; store and recompute
// the geometry (and repaint); store and rebuild the month table with or without OnDatesChanged.
// All but a few compare first and do nothing when the value is unchanged.

#include "calendar/QVCalendar.h"

#include <algorithm>

#include "calendar/PopupList.h"
#include "package/Module.h"

namespace qv {
namespace {

// Stores value into field; true when that changed it.
template <class T>
bool Change(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

template <class E>
E ClampEnum(E value, E first, E last) {
  return std::clamp(value, first, last);
}

}  // namespace

TQVCalendar::TQVCalendar(TComponent* owner) : TCustomControl(owner) {
  EnsureModuleInitialized();
  FMaxSelections = 0;
  FCanSelectAnother = true;
  FFirstWeekDay = fwdSunday;
  FWeekStart = 0;

  SetDoubleBuffered(true);

  FSelectionColor = clHighlight;
  FSelectionTextColor = clHighlightText;
  FSideWeekSelect = true;
  FSelectionKind = skProgressive;
  FMonthsInWidth = 1;
  FMonthsInHeight = 1;
  FFlatLook = true;
  FFlatBorder = false;
  FDayAlignment = taCenter;
  FLinesColor = clBlack;
  FEnableCaptionPopup = true;
  FShowToday = true;
  FTodayColor = clRed;
  FBorderStyle = bsSingle;
  FCaptionsColor = clBlack;
  FTitlesColor = clBlack;
  FShowDividers = false;
  FDividersColor = clSilver;

  FSavedFontChange = Font().OnChange();
  Font().SetOnChange([this](TObject* sender) { MyFontChanged(sender); });

  FFixedSize = true;
  FDayWidth = 16;
  FDayHeight = 16;
  // The margins are still 0 here, so the panel is 112 x 99 until the next CalcDimensions.
  CalcDimensions();

  int day = 0;
  DecodeDate(Today(), FYear, FMonth, day);

  FBorderWidth = 10;
  FShowNextMonth = false;
  FShowPrevMonth = false;
  FNextMonthColor = clSilver;
  FPrevMonthColor = clSilver;
  FPrevMonthButton = true;
  FNextMonthButton = true;
  FShowLines = true;
  FTitlesHeight = 16;
  FCaptionHeight = 16;

  SetColor(clWhite);

  FWeekNumbersFont.SetOnChange([this](TObject* sender) { MyFontChanged(sender); });

  FPopupListDays = 3;

  FPopupList = std::make_unique<TQVCPopupListBox>(*this);
  FPopupList->SetVisible(false);
  FPopupList->SetOnMouseUp([this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                  int y) { NavigListMouseUp(sender, button, shift, x, y); });
  FPopupList->CenterDate = EncodeDate(FYear, FMonth, 1);
  FPopupList->SetHeight(FPopupList->HeightForLines());

  CalcMonthsData(false);
}

TQVCalendar::~TQVCalendar() {
  ClearSelections();
  FPopupList.reset();
}

void TQVCalendar::Loaded() {
  TCustomControl::Loaded();
  CalcMonthsData(false);
}

void TQVCalendar::MyFontChanged(TObject* sender) {
  if (FSavedFontChange) FSavedFontChange(sender);
  Invalidate();
}

// ---- Month table (with notification) ----

void TQVCalendar::SetFirstWeekDay(TQVCFirstWeekDay value) {
  if (!Change(FFirstWeekDay, ClampEnum(value, fwdSunday, fwdSaturday))) return;
  CalcMonthsData(true);
  Invalidate();
}

void TQVCalendar::SetGridSize(int& field, int value) {
  if (!Change(field, std::clamp(value, 1, MaxPanels))) return;
  CalcDimensions();
  CalcMonthsData(true);
  Invalidate();
}

void TQVCalendar::SetMonthsInWidth(int value) { SetGridSize(FMonthsInWidth, value); }

void TQVCalendar::SetMonthsInHeight(int value) { SetGridSize(FMonthsInHeight, value); }

void TQVCalendar::SetYear(int value) { SetView(std::clamp(value, MinYear, MaxYear), FMonth); }

void TQVCalendar::SetMonth(int value) { SetView(FYear, std::clamp(value, 1, 12)); }

// ---- Month table (quiet) ----

void TQVCalendar::SetShowNextMonth(bool value) {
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

void TQVCalendar::SetDayAlignment(TAlignment value) {
  StoreAndRepaint(FDayAlignment, ClampEnum(value, taLeftJustify, taCenter));
}

// ---- Store only ----

void TQVCalendar::SetCursor(TCursor value) {
  FCursor = value;
  TCustomControl::SetCursor(value);
}

void TQVCalendar::SetLocaleNames(TSharedLocaleNames names) {
  if (!names) names = EnglishLocaleNames();
  if (names == FLocaleNames || *names == *FLocaleNames) return;
  FLocaleNames = std::move(names);
  Invalidate();
  if (FPopupList->Items().Count() > 0) FPopupList->FillItems();
}

void TQVCalendar::SetSelectionKind(TQVCSelectionKind value) {
  FSelectionKind = ClampEnum(value, skNone, skFree);
}

void TQVCalendar::SetPopupListDays(int value) {
  if (value == FPopupListDays) return;
  FPopupListDays = std::max(0, value);
  FPopupList->SetHeight(FPopupList->HeightForLines());
}

}  // namespace qv
