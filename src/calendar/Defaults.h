#pragma once
// The values a new calendar starts with, in one place: the constructor gives them, the published
// property table describes them (a value equal to its stored default is not written), and the Qt
// widget sizes itself from the default cells. Where the stored default differs (Year and Month
// start at today's month), the table says so.

#include "qvcalendar/calendar/Types.h"
#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Cursor.h"
#include "qvcalendar/host/Dates.h"

namespace qv::initial {

constexpr TQVCFirstWeekDay FirstWeekDay = fwdSunday;
constexpr TCursor Cursor = crDefault;
constexpr TQVCSelectionKind SelectionKind = skProgressive;
constexpr int MonthsInWidth = 1;
constexpr int MonthsInHeight = 1;
constexpr bool FixedSize = true;
constexpr bool FlatLook = true;
constexpr int DayWidth = 16;
constexpr int DayHeight = 16;
constexpr bool ShowLines = true;
constexpr bool ShowNextMonth = false;
constexpr bool ShowPrevMonth = false;
constexpr TColor PrevMonthColor = clSilver;
constexpr TColor NextMonthColor = clSilver;
constexpr int BorderWidth = 10;
constexpr int CaptionHeight = 16;
constexpr int TitlesHeight = 16;
constexpr bool PrevMonthButton = true;
constexpr bool NextMonthButton = true;
constexpr bool ShowToday = true;
constexpr TColor TodayColor = clRed;
constexpr TColor TitlesColor = clBlack;
constexpr TAlignment DayAlignment = taCenter;
constexpr TColor CaptionsColor = clBlack;
constexpr int PopupListDays = 3;
constexpr bool SideWeekSelect = true;
constexpr bool EnableCaptionPopup = true;
constexpr TColor SelectionColor = clHighlight;
constexpr TColor SelectionTextColor = clHighlightText;
constexpr TColor DividersColor = clSilver;
constexpr bool ShowDividers = false;
constexpr bool MultiSelect = false;
constexpr TBorderStyle BorderStyle = bsSingle;
constexpr bool CanSelectAnother = true;
constexpr int MaxSelections = 0;
constexpr bool CustomCellsDraw = false;
constexpr bool CustomCaptionsDraw = false;
constexpr bool CustomTitlesDraw = false;
constexpr bool FlatBorder = false;
constexpr bool ShowWeekNumbers = false;
constexpr TColor LinesColor = clBlack;
constexpr TColor Color = clWhite;
constexpr bool Ctl3D = true;
// No range of its own: every day of the calendar.
constexpr TDate MinimumDate = MinDateSerial;
constexpr TQVCWeekNumberRule WeekNumberRule = wnrFromJanuaryFirst;
constexpr TDate MaximumDate = MaxDateSerial;
constexpr bool RightToLeft = false;

// The stored defaults of Year and Month: fixed values, while a new calendar shows today's month.
constexpr int StoredYear = 1998;
constexpr int StoredMonth = 9;

}  // namespace qv::initial
