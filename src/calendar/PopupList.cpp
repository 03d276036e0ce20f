/*
 * Pops up a month list over the calendar: 2 * side + 1 lines of month and year centred on
 * CenterDate, where side is PopupListDays capped at the calendar's month count. While the list
 * tracks the button, a pointer held above or below it starts a timer. Each tick moves CenterDate a
 * month and refills the lines, ticking faster the farther out the pointer is. Losing capture hides
 * the list; Close stops the timer and hides the window. Each line is drawn into a bitmap in the
 * calendar's font and popup colours, then copied to the list.
 */
#include "qvcalendar/calendar/PopupList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Bitmap.h"

namespace qv {
namespace {

// Every month of years 1..9999: no more lines than that on either side show anything new (the
// months past the ends repeat the end months), and the list's size stays within reason whatever
// PopupListDays holds.
constexpr int MonthsInCalendar = (MaxYear - MinYear + 1) * 12;

// Font heights may be negative; the absolute value is taken in 64 bits so the lowest int cannot
// overflow before saturating. Example: Height -11 gives items 15 high and a list 110 wide.
int FontSize(const TFont& font) { return SaturateToInt(std::llabs(std::int64_t{font.Height()})); }

}  // namespace

TQVCPopupListBox::TQVCPopupListBox(TQVCalendar& owner) : TCustomListBox(&owner), FCalendar(owner) {
  // The popup is built with its calendar, on the same platform.
  FScrollTimer = std::make_unique<TTimer>(*WindowPlatform());
  FScrollTimer->SetOnTimer([this](TObject* sender) { ScrollTimerTick(sender); });
  FScrollTimer->SetEnabled(false);
  FScrollTimer->SetInterval(500);
  SetStyle(lbOwnerDrawFixed);
  const int size = FontSize(owner.Font());
  SetItemHeight(SatAdd(size, 4));
  SetWidth(SaturateToInt(std::int64_t{10} * size));
  ScrollDown = false;
  ScrollUp = false;
}

// The timer, whose handler captures this, is released first.
TQVCPopupListBox::~TQVCPopupListBox() { FScrollTimer.reset(); }

int TQVCPopupListBox::LinesEachSide() const {
  return std::min(FCalendar.PopupListDays(), MonthsInCalendar);
}

// Example: items 15 high, 3 lines each side gives 15 * 7 + 2 = 107.
int TQVCPopupListBox::HeightForLines() const {
  return SaturateToInt(std::int64_t{ItemHeight()} * (2 * std::int64_t{LinesEachSide()} + 1) + 2);
}

void TQVCPopupListBox::CreateParams(TCreateParams& params) {
  TCustomListBox::CreateParams(params);
  params.Style |= WS_BORDER;
  params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  params.WindowClassStyle = CS_SAVEBITS;
}

void TQVCPopupListBox::CreateWnd() {
  TCustomListBox::CreateWnd();
  const HWND window = Handle();
  if (!window) return;
  Platform& platform = *WindowPlatform();
  platform.SetParent(window, 0);
  // A parent of 0 makes the list a top-level window, in line with the topmost tool-window styles
  // set in CreateParams.
  CallWindowProc(platform.WindowProc(window), window, WM_SETFOCUS, 0, 0);
}

void TQVCPopupListBox::Close() {
  FScrollTimer->SetEnabled(false);
  if (!HandleAllocated()) return;
  WindowPlatform()->SetWindowPos(
      Handle(), 0, 0, 0, 0, 0,
      SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

bool TQVCPopupListBox::Shown() const {
  return HandleAllocated() && WindowPlatform()->IsWindowVisible(WindowHandle());
}

void TQVCPopupListBox::WMCaptureChanged(TMessage& message) {
  TCustomListBox::WMCaptureChanged(message);
  if (Shown()) Close();
}

// A list already the right length has its lines overwritten in place, index i + side mapping
// -side..side onto 0..2 * side.
void TQVCPopupListBox::FillItems() {
  const int side = LinesEachSide();
  // A list filled for another PopupListDays is rebuilt whole.
  if (Items().Count() != 2 * side + 1) Items().Clear();
  const bool empty = Items().Count() == 0;
  for (int i = -side; i <= side; ++i) {
    std::string text =
        FormatDateTime("mmmm yyyy", IncMonth(CenterDate, i), FCalendar.LocaleNames());
    if (empty) {
      Items().Add(std::move(text));
    } else {
      Items().Set(i + side, std::move(text));
    }
  }
}

// The interval shrinks 200 ms per whole line of distance. Example: items 15 high and the pointer
// 20 pixels out give 1 line and 400 ms. Three lines or more reach 0 or below and run at 50 ms;
// std::max keeps a zero item height from dividing by zero.
void TQVCPopupListBox::ScrollEvery(bool down, std::int64_t distance) {
  const std::int64_t lines = distance / std::max(1, ItemHeight());
  const std::int64_t interval = 600 - 200 * lines;
  FScrollTimer->SetEnabled(true);
  ScrollDown = down;
  ScrollUp = !down;
  FScrollTimer->SetInterval(interval <= 0 ? 50 : static_cast<unsigned>(interval));
}

void TQVCPopupListBox::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomListBox::MouseMove(Shift, X, Y);
  // Only a shown list that tracks the button scrolls: a closed one may still hold the mouse while
  // another button is down, and a press there tracks again.
  if (!Tracking() || !Shown()) {
    FScrollTimer->SetEnabled(false);
  } else if (Y < 0) {
    ScrollEvery(false, -std::int64_t{Y});
  } else if (Y > Height()) {
    ScrollEvery(true, std::int64_t{Y} - Height());
  } else {
    FScrollTimer->SetEnabled(false);
  }
}

// With neither flag set, a tick changes nothing.
void TQVCPopupListBox::ScrollTimerTick(TObject*) {
  if (ScrollDown) {
    CenterDate = IncMonth(CenterDate, 1);
    FillItems();
  } else if (ScrollUp) {
    CenterDate = IncMonth(CenterDate, -1);
    FillItems();
  }
}

// An empty rectangle or a missing platform draws nothing. Otherwise the selected state picks the
// highlight colours before the line is filled and its text centred.
void TQVCPopupListBox::DrawItem(int Index, TRect Rect, std::uint32_t State) {
  const int w = Rect.Width(), h = Rect.Height();
  if (w <= 0 || h <= 0) return;
  Platform* platform = WindowPlatform();
  if (!platform) return;
  TBitmap line(*platform, w, h);
  TCanvas& canvas = line.Canvas();
  canvas.SetFont(FCalendar.Font());
  const bool selected = (State & ODS_SELECTED) != 0;
  const TQVCPopupColors& colors = FCalendar.PopupColors();
  canvas.Font().SetColor(selected ? colors.HighlightText : colors.Text);
  canvas.Brush().SetColor(selected ? colors.Highlight : colors.Background);
  TRect box{0, 0, w, h};
  canvas.FillRect(box);
  DrawText(canvas, Items()[Index], -1, box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  line.Draw(Canvas(), Rect.Left, Rect.Top);
}

}  // namespace qv
