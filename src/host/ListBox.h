#pragma once
// TCustomListBox: a list of text lines of one fixed height, drawn by the list itself or by its
// owner, one line selected at most.
//
// Tracking: a press selects the line under the pointer (the host's capture then holds the
// mouse), every move while the left button is held selects the line under the pointer (the
// nearest line when the pointer is outside), and the release settles the selection at its point
// before OnMouseUp reports it.

#include <string>
#include <vector>

#include "qvcalendar/host/Control.h"
#include "qvcalendar/host/Export.h"

namespace qv {

// The lines of a list.
class TListItems {
 public:
  explicit TListItems(TCustomControl& list) : list_(list) {}
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }
  void Add(std::string line);
  // Replaces line index; an index outside the list changes nothing.
  void Set(int index, std::string line);
  void Clear();

 private:
  TCustomControl& list_;  // repainted on every change
  std::vector<std::string> lines_;
};

enum TListBoxStyle : int { lbStandard, lbOwnerDrawFixed };

// List-box styles of the window.
constexpr std::uint32_t LBS_NOTIFY = 0x0001;
constexpr std::uint32_t LBS_OWNERDRAWFIXED = 0x0010;
constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;

class QV_CORE_EXPORT TCustomListBox : public TCustomControl {
 public:
  explicit TCustomListBox(TComponent* owner);

  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle value);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  // The selected line; -1 for none.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value);
  TListItems& Items() { return items_; }
  const TListItems& Items() const { return items_; }
  // The line under a client point, the nearest one for a point outside; -1 while the list is
  // empty.
  int ItemAtPos(TPoint point) const;
  // Between a left press and its release (or the loss of the capture).
  bool Tracking() const { return tracking_; }

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  // Draws one line on the canvas, which the owner-draw notification has set up.
  virtual void DrawItem(int Index, TRect Rect, std::uint32_t State);
  // The owner-draw notification: one line, or the empty list (itemID -1), on the given device.
  void CNDrawItem(TMessage& message) override;
  // Paints by asking for every line through the owner-draw notification.
  void WMPaint(TMessage& message) override;
  // Tracking ends with the capture.
  void WMCaptureChanged(TMessage& message) override;

 private:
  TListBoxStyle style_ = lbStandard;
  int itemHeight_ = 16;
  int itemIndex_ = -1;
  bool tracking_ = false;
  TListItems items_;
};

}  // namespace qv
