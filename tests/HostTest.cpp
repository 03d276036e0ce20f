// The control base class on the simulated platform: bounds, frame, size messages, re-creation.

#include <gtest/gtest.h>

#include <climits>

#include <vector>

#include "qvcalendar/host/Characters.h"
#include "qvcalendar/host/Control.h"
#include "qvcalendar/host/sim/SimPlatform.h"

using namespace qv;

namespace {

class SizeRecordingControl : public TCustomControl {
 public:
  explicit SizeRecordingControl(std::uint32_t exStyle = 0) : TCustomControl(nullptr), exStyle_(exStyle) {}
  std::vector<TPoint> sizes;  // client sizes seen in WM_SIZE

 protected:
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    params.ExStyle |= exStyle_;
  }
  void WMSize(TMessage& message) override {
    sizes.push_back({ClientWidth(), ClientHeight()});
    TCustomControl::WMSize(message);
  }

 private:
  std::uint32_t exStyle_;
};

class HostTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
};

TEST_F(HostTest, TheFrameComesOutOfTheClientAreaOnceTheWindowExists) {
  SizeRecordingControl control(WS_EX_CLIENTEDGE);
  control.SetBounds(5, 6, 100, 50);
  EXPECT_EQ(control.ClientWidth(), 100);
  EXPECT_FALSE(control.HandleAllocated());

  control.HandleNeeded();
  EXPECT_EQ(control.ClientRect(), Rect(0, 0, 96, 46));
  // Without a window the size reached the control as well.
  EXPECT_EQ(control.sizes, (std::vector<TPoint>{{100, 50}, {96, 46}}));
  EXPECT_EQ(sim.WindowRect(control.Handle()), Rect(5, 6, 105, 56));
}

TEST_F(HostTest, SizeMessagesFollowRealChangesOnly) {
  SizeRecordingControl control;
  control.HandleNeeded();
  control.SetBounds(0, 0, 40, 30);
  control.SetBounds(0, 0, 40, 30);
  control.SetBounds(10, 10, 40, 30);  // moved, same size
  ASSERT_EQ(control.sizes.size(), 2u);
  EXPECT_EQ(control.sizes[1], Point(40, 30));

  // A resize from outside (the user, a layout) reaches the control with its new bounds.
  sim.MoveWindow(control.Handle(), Rect(10, 10, 70, 50));
  ASSERT_EQ(control.sizes.size(), 3u);
  EXPECT_EQ(control.Width(), 60);
  EXPECT_EQ(control.Height(), 40);
}

// A window smaller than its frame has no client area, and still hears of every new size: a
// self-sizing control there must not keep a size it never reacted to.
TEST_F(HostTest, AWindowSmallerThanItsFrameHearsOfItsNewSizes) {
  SizeRecordingControl control(WS_EX_CLIENTEDGE);
  control.SetBounds(0, 0, 3, 3);
  control.HandleNeeded();
  control.sizes.clear();
  control.SetBounds(0, 0, 2, 3);
  control.SetBounds(0, 0, 2, 1);
  EXPECT_EQ(control.sizes, (std::vector<TPoint>{{0, 0}, {0, 0}}));
}

TEST_F(HostTest, AControlWithoutAWindowHearsOfItsNewSizesToo) {
  SizeRecordingControl control;
  control.SetBounds(0, 0, 40, 30);
  control.SetBounds(10, 10, 40, 30);  // moved, same size
  control.SetBounds(10, 10, 50, 30);
  EXPECT_EQ(control.sizes, (std::vector<TPoint>{{40, 30}, {50, 30}}));
}

TEST_F(HostTest, NegativeSizesBecomeEmpty) {
  SizeRecordingControl control(WS_EX_CLIENTEDGE);
  control.SetBounds(0, 0, -20, 3);
  EXPECT_EQ(control.Width(), 0);
  control.HandleNeeded();
  EXPECT_EQ(control.ClientWidth(), 0);
  EXPECT_EQ(control.ClientHeight(), 0);
}

// A control pushed against the end of the coordinates keeps its size, so that moving it back
// finds it whole.
TEST_F(HostTest, AnEdgePastTheIntRangeMovesTheControlBack) {
  SizeRecordingControl control;
  control.SetBounds(0, 0, 136, 135);
  control.HandleNeeded();
  control.SetBounds(INT_MAX, INT_MAX - 100, 136, 135);
  EXPECT_EQ(control.Left(), INT_MAX - 136);
  EXPECT_EQ(control.Top(), INT_MAX - 135);
  EXPECT_EQ(control.Width(), 136);
  control.SetBounds(INT_MIN, 0, control.Width(), control.Height());
  EXPECT_EQ(control.Width(), 136);
  EXPECT_EQ(control.ClientWidth(), 136);
}

TEST_F(HostTest, RepaintRequestsNeedAWindowAndRecreationReplacesIt) {
  SizeRecordingControl control;
  control.Invalidate();
  EXPECT_EQ(sim.WindowsCreated(), 0);

  const HWND first = control.Handle();
  control.Invalidate();
  control.Invalidate();
  EXPECT_EQ(sim.InvalidateCount(first), 2);

  control.RecreateWnd();
  EXPECT_FALSE(sim.Exists(first));
  EXPECT_TRUE(sim.Exists(control.Handle()));
  EXPECT_EQ(sim.WindowsCreated(), 2);
}

TEST_F(HostTest, SystemColoursResolveThroughThePlatform) {
  EXPECT_EQ(ColorToRGB(clHighlight, &sim), 0x800000u);
  EXPECT_EQ(ColorToRGB(clBtnFace, &sim), 0xC0C0C0u);
  EXPECT_EQ(ColorToRGB(clBtnShadow, &sim), 0x808080u);
  EXPECT_EQ(ColorToRGB(0x123456, &sim), 0x123456u);
  // Without a platform named, the thread's default (the one the fixture installed) resolves.
  EXPECT_EQ(ColorToRGB(clHighlight), 0x800000u);
  EXPECT_EQ(ColorToRGB(clHighlight, nullptr), 0x800000u);
  EXPECT_EQ(Date(), EncodeDate(2026, 3, 10));
}

TEST_F(HostTest, AFontReportsEachRealChangeOnce) {
  TFont font;
  int changes = 0;
  font.SetOnChange([&changes](TObject*) { ++changes; });
  font.SetHeight(font.Height());
  EXPECT_EQ(changes, 0);
  font.SetStyle(fsBold);
  TFont other;
  other.SetName("Other");
  other.SetColor(clRed);
  font.Assign(other);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(font.SameAttributes(other));
}

}  // namespace

TEST(Characters, TheFirstCharacterIsAWholeSequenceWithItsMarks) {
  struct Case {
    const char* text;
    std::size_t length;
  } cases[] = {
      {"", 0},
      {"Mo", 1},
      {"Пн", 2},                                      // Cyrillic: two bytes
      {"月曜日", 3},                                   // CJK: three bytes
      {"e\xCC\x81t", 3},                              // e and a combining acute accent
      {"a\xCC\x80t", 3},                              // U+0300, the first combining mark, joins
      {"a\xCB\xBFt", 1},                              // U+02FF, a letter before the marks
      {"a\xCD\xAFt", 3},                              // U+036F, the last of that block, joins
      {"a\xCD\xB0t", 1},                              // U+0370, a Greek letter after it
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", 8},       // a thumb and its skin tone
      {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 11},  // woman, zero-width joiner, laptop
      {"\xFF\xFE", 1},                                // no UTF-8 lead byte: one byte alone
      {"\xC3", 1},                                    // a sequence cut short
      {"\xC0\xAF", 1},                                // an overlong form
      {"\xED\xA0\x80", 1},                            // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(qv::FirstCharacterLength(c.text), c.length) << c.text;
}
