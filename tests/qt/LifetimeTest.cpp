// Controls and the application object: a calendar built while an application's platform was
// installed outlives that application without reaching it again, and the platform's own widgets
// go with the application (the sanitizer build checks both: no use after free, no leak). Each
// test makes its own application, so this runs apart from the other Qt tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <memory>

#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/RecordingDevice.h"
#include "qvcalendar/qt/Headless.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPlatform.h"

using namespace qv;

namespace {

int argc = 1;
char name[] = "qvlifetime_tests";
char* argv[] = {name, nullptr};

std::unique_ptr<QApplication> MakeApplication() {
  qt::PrepareHeadless();
  return std::make_unique<QApplication>(argc, argv);
}

TEST(Lifetime, ACalendarOutlivesItsApplication) {
  auto application = MakeApplication();
  // The widget's platform becomes the default for calendars built on this thread afterwards.
  auto widget = std::make_unique<qt::QVCalendarWidget>();
  widget->show();
  Platform* first = widget->calendar().WindowPlatform();
  auto calendar = std::make_unique<TQVCalendar>();
  ASSERT_EQ(calendar->WindowPlatform(), first);
  calendar->HandleNeeded();
  QPointer<QWidget> window = qt::ApplicationPlatform().Widget(calendar->Handle());
  // The popup's window is made too, and a window is destroyed but not yet deleted by the loop.
  calendar->PopupList()->HandleNeeded();
  calendar->SetBorderStyle(bsNone);
  ASSERT_TRUE(window.isNull() || !window->isVisible());
  widget.reset();
  application.reset();

  EXPECT_EQ(calendar->WindowPlatform(), nullptr);
  EXPECT_FALSE(calendar->HandleAllocated());
  EXPECT_EQ(calendar->Handle(), 0u);
  calendar->SetMonthsInWidth(2);
  calendar->GotoNextMonth();
  RecordingDevice device;
  calendar->PaintTo(device);
  EXPECT_FALSE(device.Records().empty());

  // A second application gets a platform of its own, and calendars built now use it.
  application = MakeApplication();
  qt::QVCalendarWidget second;
  EXPECT_EQ(TQVCalendar().WindowPlatform(), second.calendar().WindowPlatform());
  EXPECT_NE(second.calendar().WindowPlatform(), nullptr);
  calendar.reset();
}

}  // namespace
