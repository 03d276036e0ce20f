// The module: the palette page, the start-up that installs cursor 34, the resources and the
// version.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Registry.h"
#include "qvcalendar/host/Screen.h"
#include "qvcalendar/package/Module.h"
#include "qvcalendar/calendar/Resources.h"

using namespace qv;

namespace {

TEST(Package, RegisterPutsTheCalendarOnTheTandrelPage) {
  Register();
  Register();  // a second installation adds nothing
  const TPalettePage* page = nullptr;
  for (const TPalettePage& p : Palette()) {
    if (p.Name == "Tandrel") page = &p;
  }
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Classes.size(), 1u);
  EXPECT_EQ(page->Classes[0].Name, "TQVCalendar");
  sim::SimPlatform sim(EncodeDate(2026, 3, 10));
  PlatformScope scope(sim);
  const auto made = page->Classes[0].Create(nullptr);
  EXPECT_NE(dynamic_cast<TQVCalendar*>(made.get()), nullptr);
}

TEST(Package, TheStartUpInstallsCursor34OnceHoweverOftenItRuns) {
  while (ModuleInitialized()) FinalizeModule();
  Screen().SetCursor(crSideWeek, nullptr);
  InitializeModule();
  EXPECT_EQ(Screen().Cursor(crSideWeek), &RightArrowCursor());
  Screen().SetCursor(crSideWeek, nullptr);
  InitializeModule();  // already started: installs nothing
  EXPECT_EQ(Screen().Cursor(crSideWeek), nullptr);
  FinalizeModule();
  EXPECT_TRUE(ModuleInitialized());
  Screen().SetCursor(crSideWeek, &RightArrowCursor());
}

// Shut-downs never count below zero: one too many, or one without a start-up, leaves the count at
// zero, so that the next start-up installs the cursor again.
TEST(Package, ExtraShutDownsLeaveTheNextStartUpToInstallTheCursor) {
  while (ModuleInitialized()) FinalizeModule();
  FinalizeModule();
  FinalizeModule();
  EXPECT_FALSE(ModuleInitialized());
  Screen().SetCursor(crSideWeek, nullptr);
  InitializeModule();
  EXPECT_EQ(Screen().Cursor(crSideWeek), &RightArrowCursor());
  EXPECT_TRUE(ModuleInitialized());
  FinalizeModule();
  EXPECT_FALSE(ModuleInitialized());
}

TEST(Package, TheFirstCalendarFindsCursor34Installed) {
  while (ModuleInitialized()) FinalizeModule();
  Screen().SetCursor(crSideWeek, nullptr);
  sim::SimPlatform sim(EncodeDate(2026, 3, 10));
  PlatformScope scope(sim);
  TQVCalendar calendar;
  EXPECT_EQ(Screen().Cursor(crSideWeek), LoadCursor("RIGHTARROW"));
}

// Rows of a resource image as the pixels they name.
TEST(Package, TheCursorIsTheArrowMirroredWithItsTipAtTheHotSpot) {
  const TCursorImage& arrow = RightArrowCursor();
  EXPECT_EQ(arrow.Width, 32);
  EXPECT_EQ(arrow.Height, 32);
  EXPECT_EQ(arrow.HotSpot, (TPoint{10, 0}));
  for (int y = 0; y < arrow.Height; ++y) EXPECT_EQ(std::string(arrow.Rows[y]).size(), 32u) << y;
  // The tip is the only black pixel of the first row, and the outline runs down the right
  // edge of the arrow and out to the left, as the standard arrow runs down its left edge.
  EXPECT_EQ(std::string(arrow.Rows[0]).find_first_not_of(' '), 10u);
  EXPECT_EQ(std::string(arrow.Rows[0]).find_last_not_of(' '), 10u);
  for (int y = 0; y <= 10; ++y) EXPECT_EQ(arrow.Rows[y][10], 'X') << y;
  EXPECT_EQ(arrow.Rows[5][5], 'X');
  EXPECT_EQ(arrow.Rows[5][7], '.');
  EXPECT_EQ(LoadCursor("RIGHTARROW"), &arrow);
  EXPECT_EQ(LoadCursor("LEFTARROW"), nullptr);
}

TEST(Package, ImagesHaveTheirSizesAndSixteenColoursAtMost) {
  for (const char* name : {"TQVCALENDAR", "MAINICON"}) {
    const TResourceImage* image = LoadBitmap(name);
    ASSERT_NE(image, nullptr) << name;
    std::set<TColor> colours;
    for (int y = 0; y < image->Height; ++y) {
      const std::string row = image->Rows[y];
      EXPECT_EQ(static_cast<int>(row.size()), image->Width) << name << " row " << y;
      for (char c : row) {
        if (c != ' ') colours.insert(ResourceColor(c));
      }
    }
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GE(colours.size(), 3u);
  }
  EXPECT_EQ(PaletteBitmap().Width, 24);
  EXPECT_EQ(PaletteBitmap().Height, 24);
  EXPECT_EQ(MainIcon().Width, 32);
  EXPECT_EQ(PackageVersion(), "1.80.0.0");
}

}  // namespace
