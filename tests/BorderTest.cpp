// The window border: frame bits, re-creation and the flat one-pixel line.

#include "CalendarFixture.h"
#include "qvcalendar/host/Bitmap.h"

using namespace qv;
using qvtest::CalendarTest;

namespace {

struct BorderCase {
  TBorderStyle style;
  bool ctl3D;
  bool newStyle;
  bool border;      // WS_BORDER
  bool clientEdge;  // WS_EX_CLIENTEDGE
};

// Only bsSingle with Ctl3D on and new-style controls gets the sunken client edge. Every other
// single border falls back to the WS_BORDER line, and bsNone gets neither bit in all four
// combinations.
TEST_F(CalendarTest, CreateParamsChoosesTheFrameFromStyleAnd3DLook) {
  const BorderCase cases[] = {
      {bsSingle, true, true, false, true},   {bsSingle, false, true, true, false},
      {bsSingle, true, false, true, false},  {bsSingle, false, false, true, false},
      {bsNone, true, true, false, false},    {bsNone, false, true, false, false},
      {bsNone, true, false, false, false},   {bsNone, false, false, false, false},
  };
  for (const BorderCase& c : cases) {
    // Set before Handle() below creates the window, so the params looked up belong to this row's
    // settings; the streamed style, 3D and new-style values name a failing row.
    SetNewStyleControls(c.newStyle);
    TQVCalendar calendar;
    calendar.SetBorderStyle(c.style);
    calendar.SetCtl3D(c.ctl3D);
    const TCreateParams* params = sim.Params(calendar.Handle());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ((params->Style & WS_BORDER) != 0, c.border) << c.style << c.ctl3D << c.newStyle;
    EXPECT_EQ((params->ExStyle & WS_EX_CLIENTEDGE) != 0, c.clientEdge)
        << c.style << c.ctl3D << c.newStyle;
  }
  // Puts the setting back to true after the last row left it false.
  SetNewStyleControls(true);
}

TEST_F(CalendarTest, TheClientAreaIsTheGridWhateverTheFrame) {
  cal->HandleNeeded();
  EXPECT_EQ(cal->ClientWidth(), 132);
  EXPECT_EQ(cal->Width(), 136);  // two-pixel client edge on each side
  // The client area stays the grid's 132 pixels and only the outer width follows the frame: 136 -
  // 132 = 4 for the client edge, 134 - 132 = 2 for the flat line.
  cal->SetFlatBorder(true);
  EXPECT_EQ(cal->ClientWidth(), 132);
  EXPECT_EQ(cal->Width(), 134);  // one-pixel border
}

TEST_F(CalendarTest, BorderChangesRecreateTheWindow) {
  cal->HandleNeeded();
  const int base = sim.WindowsCreated();
  // Both values are already in place, so neither call re-creates the window.
  cal->SetBorderStyle(bsSingle);
  cal->SetFlatBorder(false);
  EXPECT_EQ(sim.WindowsCreated(), base);

  // Ctl3D off, then the style already single, then the final re-creation.
  cal->SetFlatBorder(true);
  EXPECT_EQ(sim.WindowsCreated(), base + 2);
  EXPECT_FALSE(cal->Ctl3D());

  // These three calls re-create twice: once for the style change and once for the flat border
  // going off. Setting flat while it is already flat adds nothing.
  cal->SetBorderStyle(bsNone);
  cal->SetFlatBorder(true);
  cal->SetFlatBorder(false);  // only stores and re-creates; Ctl3D stays off
  EXPECT_EQ(sim.WindowsCreated(), base + 4);
  EXPECT_FALSE(cal->Ctl3D());
  EXPECT_EQ(cal->BorderStyle(), bsNone);

  cal->SetBorderStyle(bsSingle);
  cal->SetFlatBorder(true);  // style changes now too
  EXPECT_EQ(sim.WindowsCreated(), base + 6);
  cal->SetCtl3D(true);
  EXPECT_EQ(sim.WindowsCreated(), base + 7);
  // With Ctl3D on again, the re-created window carries WS_EX_CLIENTEDGE once more.
  EXPECT_TRUE(sim.Params(cal->Handle())->ExStyle & WS_EX_CLIENTEDGE);
}

TEST_F(CalendarTest, TheFlatBorderIsASunkenLineOnTheOuterPixels) {
  cal->HandleNeeded();
  cal->Perform(WM_NCPAINT);
  // Without the flat border the non-client paint goes to the default frame and records nothing in
  // the window's drawing.
  EXPECT_EQ(sim.DefaultFramePaints(cal->Handle()), 1);
  EXPECT_TRUE(sim.WindowDrawing(cal->Handle())->Records().empty());

  cal->SetFlatBorder(true);
  cal->Perform(WM_NCPAINT);
  // The count is kept per handle, and SetFlatBorder gave the window a new one, so 0 means the flat
  // paint bypassed the default frame. Every window DC it took has been given back.
  EXPECT_EQ(sim.DefaultFramePaints(cal->Handle()), 0);
  EXPECT_EQ(sim.OpenWindowDCs(), 0);
  // The grey top and left lines stop one pixel short of the far edge, so the white bottom and
  // right lines own the corners.
  EXPECT_EQ(sim.WindowDrawing(cal->Handle())->ToText(),
            "fill (0,0,133,1) #808080\n"
            "fill (0,0,1,132) #808080\n"
            "fill (0,132,134,133) #FFFFFF\n"
            "fill (133,0,134,133) #FFFFFF\n");
}

TEST_F(CalendarTest, ABitmapIsComposedOffScreenAndCopiedInOnePiece) {
  TBitmap bitmap(20, 10);  // on the thread's platform, the fixture's
  bitmap.Canvas().Brush().SetColor(clRed);
  bitmap.Canvas().FillRect(Rect(0, 0, 20, 10));
  RecordingDevice screen;
  TCanvas canvas(screen);
  // Building a canvas on the device draws nothing by itself.
  EXPECT_TRUE(screen.Records().empty());
  // The bitmap arrives as one fill offset by (5,7): (5,7) to (5+20, 7+10) = (25,17), not as the
  // FillRect made on it.
  bitmap.Draw(canvas, 5, 7);
  EXPECT_EQ(screen.ToText(), "fill (5,7,25,17) #0000FF\n");
}

}  // namespace

namespace {

TEST_F(CalendarTest, AWindowPaintIsComposedOffScreenWhenDoubleBuffered) {
  cal->HandleNeeded();
  RecordingDevice direct;
  // A direct paint that the window's screen output is compared against.
  cal->PaintTo(direct);

  cal->Perform(WM_PAINT);
  EXPECT_EQ(sim.OffscreensCreated(), 1);
  EXPECT_EQ(sim.Screen(cal->Handle())->ToText(), direct.ToText());

  // Without double buffering no further off-screen bitmap is created, and the screen still shows
  // the same records.
  cal->SetDoubleBuffered(false);
  cal->Perform(WM_PAINT);
  EXPECT_EQ(sim.OffscreensCreated(), 1);
  EXPECT_EQ(sim.Screen(cal->Handle())->ToText(), direct.ToText());
}

}  // namespace
