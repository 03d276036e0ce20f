// The accessibility events of the calendar widget: the focus day, the selected days and the page,
// caught by an update handler as Qt's own accessibility tests catch them. Qt hands an update
// handler nothing while its accessibility is off, and only its AT-SPI bridge switches it on: the
// test runs on xcb with an accessibility bus of its own (scripts/with_atspi.sh) and
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON. The handler keeps the events from the bus.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

using qv::qt::QVCalendarWidget;

struct Seen {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& event, std::ostream* out) {
  *out << "{event " << event.type << ", role " << event.role << ", \"" << event.name.toStdString()
       << "\"}";
}

std::vector<Seen> seen;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* part = event->accessibleInterface();
  if (!part) return;
  seen.push_back({event->type(), part->role(), part->text(QAccessible::Name)});
}

bool SawEvent(const Seen& event) {
  return std::find(seen.begin(), seen.end(), event) != seen.end();
}

class WidgetAccessibilityEvents : public ::testing::Test {
 protected:
  WidgetAccessibilityEvents() {
    QAccessible::installUpdateHandler(&Record);
    // The bridge switches on once it has reached the accessibility bus.
    EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "Qt's accessibility did not switch on: is the AT-SPI bus there?";
    widget.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    widget.setFirstWeekDay(QVCalendarWidget::fwdSunday);
    widget.setMonthsInWidth(2);
    widget.setToday(QDate(2026, 12, 12));
    widget.setCurrentPage(2026, 12);
    seen.clear();
  }
  ~WidgetAccessibilityEvents() override {
    QAccessible::installUpdateHandler(nullptr);
    widget.setToday(QDate());
  }
  QAccessibleInterface* Group() { return QAccessible::queryAccessibleInterface(&widget); }
  QString Name(QAccessibleInterface* part) { return part ? part->text(QAccessible::Name) : "(none)"; }
  QAccessibleInterface* Cell(int panel, int row, int column) {
    return Group()->child(2 + panel)->tableInterface()->cellAt(row, column);
  }

  QVCalendarWidget widget;
};

TEST_F(WidgetAccessibilityEvents, SelectionChangesAreToldPerDayAndPerTable) {
  widget.setSelectedDate(QDate(2026, 12, 17));
  EXPECT_EQ(seen, (std::vector<Seen>{
                      {QAccessible::SelectionAdd, QAccessible::Cell, "Thursday, December 17, 2026"},
                      {QAccessible::SelectionWithin, QAccessible::Table, "December 2026"}}));
  seen.clear();
  widget.setSelectedDate(QDate(2027, 1, 4));
  EXPECT_EQ(seen, (std::vector<Seen>{
                      {QAccessible::SelectionAdd, QAccessible::Cell, "Monday, January 4, 2027"},
                      {QAccessible::SelectionRemove, QAccessible::Cell, "Thursday, December 17, 2026"},
                      {QAccessible::SelectionWithin, QAccessible::Table, "December 2026"},
                      {QAccessible::SelectionWithin, QAccessible::Table, "January 2027"}}));
  seen.clear();
  widget.setSelectedDate(QDate(2027, 1, 4));
  EXPECT_TRUE(seen.empty());
}

TEST_F(WidgetAccessibilityEvents, ANewPageResetsTheTablesAndRenamesThem) {
  widget.setCurrentPage(2027, 3);
  EXPECT_TRUE(SawEvent({QAccessible::TableModelChanged, QAccessible::Table, "March 2027"})) << ::testing::PrintToString(seen);
  EXPECT_TRUE(SawEvent({QAccessible::NameChanged, QAccessible::Table, "March 2027"}));
  EXPECT_TRUE(SawEvent({QAccessible::NameChanged, QAccessible::Table, "April 2027"}));
}

TEST_F(WidgetAccessibilityEvents, TheFocusDayIsToldWhileTheWidgetHasTheFocus) {
  widget.setFocusDate(QDate(2026, 12, 20));
  EXPECT_TRUE(seen.empty());  // no focus yet

  widget.setFocusPolicy(Qt::StrongFocus);
  widget.show();
  widget.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
  widget.setFocus();
  ASSERT_TRUE(widget.hasFocus());
  QCoreApplication::processEvents();
  const Seen sunday{QAccessible::Focus, QAccessible::Cell, "Sunday, December 20, 2026"};
  const auto own = std::find(seen.begin(), seen.end(),
                             Seen{QAccessible::Focus, QAccessible::Grouping, "Calendar"});
  ASSERT_NE(own, seen.end());
  EXPECT_EQ(seen.back(), sunday);  // after the widget's own, so that a screen reader ends on it
  EXPECT_TRUE(Cell(0, 3, 0)->state().focused);
  EXPECT_EQ(Group()->focusChild(), Cell(0, 3, 0));

  seen.clear();
  widget.setFocusDate(QDate(2027, 1, 2));
  EXPECT_EQ(seen, (std::vector<Seen>{{QAccessible::Focus, QAccessible::Cell, "Saturday, January 2, 2027"}}));
  EXPECT_FALSE(Cell(0, 3, 0)->state().focused);
  EXPECT_TRUE(Cell(1, 0, 6)->state().focused);

  // A focus day whose month no panel shows pages the view: the day is told on the new page.
  seen.clear();
  widget.setFocusDate(QDate(2027, 3, 5));
  EXPECT_EQ(widget.monthShown(), 2);
  EXPECT_TRUE(SawEvent({QAccessible::Focus, QAccessible::Cell, "Friday, March 5, 2027"}))
      << ::testing::PrintToString(seen);
  widget.setFocusDate(QDate(2027, 1, 2));

  // The cell under a point, as a screen reader's pointer review finds it.
  const QPoint centre = Cell(1, 0, 6)->rect().center();
  QAccessibleInterface* table = Group()->childAt(centre.x(), centre.y());
  ASSERT_TRUE(table);
  EXPECT_EQ(Name(table), "January 2027");
  EXPECT_EQ(table->childAt(centre.x(), centre.y()), Cell(1, 0, 6));
}

TEST_F(WidgetAccessibilityEvents, TheMonthListTellsItsHighlightedMonth) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  widget.setFocusDate(QDate(2026, 12, 20));
  qv::TVirtualKey key = qv::VK_F4;
  widget.calendar().KeyDown(key, {});
  const Seen december{QAccessible::Focus, QAccessible::ListItem, "December 2026"};
  EXPECT_TRUE(QTest::qWaitFor([&] { return SawEvent(december); }, 5000))
      << ::testing::PrintToString(seen);
  key = qv::VK_DOWN;
  widget.calendar().KeyDown(key, {});
  const Seen january{QAccessible::Focus, QAccessible::ListItem, "January 2027"};
  EXPECT_TRUE(QTest::qWaitFor([&] { return SawEvent(january); }, 5000))
      << ::testing::PrintToString(seen);
  EXPECT_TRUE(SawEvent({QAccessible::Selection, QAccessible::ListItem, "January 2027"}));
  key = qv::VK_ESCAPE;
  widget.calendar().KeyDown(key, {});
}

}  // namespace
