/*
 * Lines live in TListItems, which repaints the owning list after each change. The list keeps its
 * selection at -1 or a valid line, and turns left presses, moves and releases into selection
 * changes while tracking. It paints by sending itself one CN_DRAWITEM per visible line, or one for
 * the empty list. The handler of that message points the canvas at the given device and calls the
 * overridable DrawItem.
 */
#include "qvcalendar/host/ListBox.h"

#include <algorithm>
#include <cstdint>

namespace qv {

// ---- Lines ----

void TListItems::Add(std::string line) {
  lines_.push_back(std::move(line));
  list_.Invalidate();
}

void TListItems::Set(int index, std::string line) {
  // An index outside the list returns without a change and without a repaint.
  if (index < 0 || index >= Count()) return;
  lines_[static_cast<std::size_t>(index)] = std::move(line);
  list_.Invalidate();
}

void TListItems::Clear() {
  lines_.clear();
  list_.Invalidate();
}

// ---- List ----

TCustomListBox::TCustomListBox(TComponent* owner) : TCustomControl(owner), items_(*this) {
  SetColor(clWindow);
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  RecreateWnd();
}

void TCustomListBox::SetItemHeight(int value) {
  if (value == itemHeight_) return;
  itemHeight_ = value;
  Invalidate();
}

void TCustomListBox::SetItemIndex(int value) {
  if (value < -1 || value >= items_.Count()) value = -1;
  if (value == itemIndex_) return;
  itemIndex_ = value;
  Invalidate();
}

int TCustomListBox::ItemAtPos(TPoint point) const {
  if (items_.Count() == 0) return -1;
  const std::int64_t line = itemHeight_ > 0 && point.Y >= 0 ? point.Y / itemHeight_ : 0;
  return static_cast<int>(std::min<std::int64_t>(line, items_.Count() - 1));
}

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    tracking_ = true;
    SetItemIndex(ItemAtPos({X, Y}));
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int X, int Y) {
  // Moves with no left press before them leave the selection alone.
  if (tracking_) SetItemIndex(ItemAtPos({X, Y}));
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Only the left button's release ends tracking; other buttons released meanwhile leave it
  // running.
  if (tracking_ && Button == mbLeft) {
    SetItemIndex(ItemAtPos({X, Y}));
    tracking_ = false;
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomListBox::WMCaptureChanged(TMessage& message) {
  // When the capture goes without a release, tracking stops, so later moves no longer change the
  // selection.
  tracking_ = false;
  TCustomControl::WMCaptureChanged(message);
}

void TCustomListBox::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  // SetStyle recreates the window, so a style change runs this again with the new flag.
  if (style_ == lbOwnerDrawFixed) params.Style |= LBS_OWNERDRAWFIXED;
}

void TCustomListBox::DrawItem(int Index, TRect Rect, std::uint32_t State) {
  TCanvas& canvas = Canvas();
  const bool selected = (State & ODS_SELECTED) != 0;
  canvas.Brush().SetColor(selected ? clHighlight : Color());
  canvas.FillRect(Rect);
  canvas.SetFont(Font());
  // Set after SetFont, which would otherwise put the control's own colour back on the selected
  // line.
  if (selected) canvas.Font().SetColor(clHighlightText);
  // A clear brush keeps the text from painting background over the highlight just filled.
  canvas.Brush().SetStyle(bsClear);
  DrawText(canvas, items_[Index], -1, Rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

void TCustomListBox::CNDrawItem(TMessage& message) {
  // LParam holds the address of the structure that WMPaint's send builds on its stack; it is valid
  // only during this call.
  const auto& item = *reinterpret_cast<const TDrawItemStruct*>(message.LParam);
  TCanvas& canvas = Canvas();
  canvas.SetDevice(item.hDC);
  canvas.Brush().SetColor(Color());
  // An empty list gets only its background.
  if (item.itemID < 0) {
    canvas.FillRect(item.rcItem);
  } else {
    // Only the low byte of the state reaches DrawItem.
    DrawItem(item.itemID, item.rcItem, item.itemState & 0xFF);
  }
  // Detached after drawing, so the canvas keeps no device once EndPaint ends it.
  canvas.SetDevice(nullptr);
}

void TCustomListBox::WMPaint(TMessage&) {
  if (!HandleAllocated()) return;
  Platform* platform = WindowPlatform();
  const HWND window = Handle();
  TPaintDevice* screen = platform->BeginPaint(window);
  if (!screen) return;
  const TRect client = ClientRect();
  screen->FillRect(client, ColorToRGB(Color(), platform));
  const auto send = [&](int id, std::uint32_t state, TRect rect) {
    TDrawItemStruct item{id, state, screen, rect};
    Perform(CN_DRAWITEM, 0, reinterpret_cast<std::intptr_t>(&item));
  };
  if (items_.Count() == 0) send(-1, 0, client);
  for (int i = 0; i < items_.Count(); ++i) {
    const std::int64_t top = std::int64_t{i} * std::max(1, itemHeight_);
    if (top >= client.Bottom) break;
    send(i, i == itemIndex_ ? ODS_SELECTED : 0,
         {0, static_cast<int>(top), client.Right, SaturateToInt(top + std::max(1, itemHeight_))});
  }
  platform->EndPaint(window, screen);
}

}  // namespace qv
