#pragma once
// The calendar's own types: enumerations, event signatures and the month layout records.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Geometry.h"
#include "qvcalendar/host/Object.h"

namespace qv {

class TCanvas;

// The enumerations have int as their underlying type, so that any int read from a property text, a
// Qt property or a cast is a value of the type; the setters clamp it into the named range.
enum TQVCSelectionKind : int { skNone, skSingleDay, skWeek, skProgressive, skFree };
enum TQVCFirstWeekDay : int {
  fwdSunday,
  fwdMonday,
  fwdTuesday,
  fwdWednesday,
  fwdThursday,
  fwdFriday,
  fwdSaturday
};
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
enum TBorderStyle : int { bsNone, bsSingle };

using TQVCMarkEvent = std::function<void(TObject* Sender, TDate Day, bool& Mark)>;
using TQVCCellDrawEvent = std::function<void(TObject* Sender, TDate Day, bool Selected,
                                             bool Marked, bool InMonth, TCanvas* Canvas,
                                             TRect Rect)>;
using TQVCCaptionDrawEvent =
    std::function<void(TObject* Sender, int Month, int Year, TCanvas* Canvas, TRect Rect)>;
using TQVCTitleDrawEvent = std::function<void(TObject* Sender, int Month, int Year, int Day,
                                              TCanvas* Canvas, TRect Rect)>;
using TQVCCanSelectEvent = std::function<void(TObject* Sender, TDate Day, bool& CanSelect)>;
using TQVCDatesChangedEvent =
    std::function<void(TObject* Sender, TDate NewStartDay, TDate NewEndDay)>;
// How a row's week number counts: seven-day blocks from 1 January (the calendar's own rule), or
// the ISO 8601 week of the row's Thursday.
enum TQVCWeekNumberRule : int { wnrFromJanuaryFirst, wnrIso8601 };

using TQVCDayEvent = std::function<void(TObject* Sender, TDate Day)>;

// Cell flags.
constexpr std::uint16_t dcShown = 1;
constexpr std::uint16_t dcToday = 2;
constexpr std::uint16_t dcMarked = 4;
constexpr std::uint16_t dcPrevMonth = 8;
constexpr std::uint16_t dcNextMonth = 16;

// The month popup's lines: black on white, the line under the pointer white on black. A host
// with a theme gives its own.
struct TQVCPopupColors {
  TColor Text = clBlack;
  TColor Background = clWhite;
  TColor HighlightText = clWhite;
  TColor Highlight = clBlack;
  bool operator==(const TQVCPopupColors&) const = default;
};

// One day cell. A cell without dcShown is blank: Flags 0 and Text "  "; its TextLength and Date
// then carry nothing.
struct QV_CORE_EXPORT TQVDayCell {
  char Text[4] = {' ', ' ', '\0', '\0'};
  std::int32_t TextLength = 0;
  std::uint16_t Flags = 0;
  TDate Date = 0;
};

// The layout of one month panel. Cells and the week arrays are indexed [column][row] and [row];
// column 0 is the week's first day.
struct QV_CORE_EXPORT TQVMonthData {
  std::int32_t Month = 0;
  std::int32_t Year = 0;
  TDate FirstDate = 0;
  TDate LastDate = 0;
  std::int32_t FirstDayOfWeek = 0;  // 1 = Sunday .. 7 = Saturday
  std::int32_t LastDayOfWeek = 0;
  std::int32_t DaysInMonth = 0;
  std::int32_t PrevMonthDays = 0;
  std::int32_t PrevMonth = 0;
  std::int32_t PrevYear = 0;
  std::int32_t NextMonth = 0;
  std::int32_t NextYear = 0;
  TQVDayCell Cells[7][6];
  TDate WeekStartDates[6] = {};
  std::string WeekNumbers[6];
};

// One day of the multi-select list.
class QV_CORE_EXPORT TQVCSelection : public TObject {
 public:
  TDateTime Date = 0;
};

constexpr int MaxPanels = 10;  // per direction
using TQVMonthTable = std::array<std::array<TQVMonthData, MaxPanels>, MaxPanels>;

}  // namespace qv
