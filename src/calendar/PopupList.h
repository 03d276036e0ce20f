#pragma once
// TQVCPopupListBox: the list of months that a press on a panel caption opens over the calendar.
//
// Line i names the month i - PopupListDays months from CenterDate, so the middle line names
// CenterDate's month. The list is a top-most tool window on the desktop that never takes the
// activation or the focus; the caption press shows it under the pointer and hands it the held
// button, the list tracks the pointer, and its release tells the calendar the choice
// (TQVCalendar::NavigListMouseUp). Held above or below the list, the pointer scrolls the months:
// one per 600 ms less than a line away, 400 ms one line away, 200 ms two lines away, 50 ms three
// lines and more.

#include <memory>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/ListBox.h"
#include "qvcalendar/host/Timer.h"

namespace qv {

class TQVCalendar;

class TQVCPopupListBox : public TCustomListBox {
 public:
  // Sizes the lines from the calendar's font as it is now; later font changes keep the sizes.
  explicit TQVCPopupListBox(TQVCalendar& owner);
  ~TQVCPopupListBox() override;

  TTimer* ScrollTimer() const { return FScrollTimer.get(); }
  bool ScrollDown = false;
  bool ScrollUp = false;
  TDate CenterDate = 0;

  // Lines around CenterDate: appended into an empty list, replaced in place otherwise.
  void FillItems();
  void ScrollTimerTick(TObject* Sender);
  // The lines either side of the middle one: the calendar's PopupListDays, as far as the
  // calendar has months.
  int LinesEachSide() const;
  // The list's height for its lines: every line and a border pixel above and below.
  int HeightForLines() const;

  // Hides the list without activating anything, and stops its scrolling.
  void Close();
  // Whether the list is on the screen.
  bool Shown() const;

  void MouseMove(TShiftState Shift, int X, int Y) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  // Creates the window, moves it to the desktop and lets the list believe it has the focus,
  // while the focus stays where it is.
  void CreateWnd() override;
  // Composes the line off screen and shows it in one copy.
  void DrawItem(int Index, TRect Rect, std::uint32_t State) override;
  // A list that loses the mouse while it is shown (another window took it) closes without a
  // choice: nothing would ever release it.
  void WMCaptureChanged(TMessage& message) override;

 private:
  void ScrollEvery(bool down, std::int64_t distance);

  TQVCalendar& FCalendar;
  std::unique_ptr<TTimer> FScrollTimer;
};

}  // namespace qv
