// The widget in QDate terms, as a Qt application drives it: every property tells its changes
// through its NOTIFY signal, once per change; days are selected through the calendar's own
// rules; the first panel pages by months and years.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaProperty>
#include <QWheelEvent>
#include <QSignalSpy>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace {

using qv::qt::QVCalendarWidget;

class WidgetDatesTest : public ::testing::Test {
 protected:
  WidgetDatesTest() {
    widget.setToday(QDate(2026, 12, 12));
    widget.setCurrentPage(2026, 12);
  }
  QVCalendarWidget widget;
};

// A value of the property's type other than current, that the widget may still clamp.
QVariant Another(const QMetaProperty& property, const QVariant& current) {
  if (property.isEnumType()) {
    const QMetaEnum e = property.enumerator();
    return (current.toInt() + 1) % e.keyCount();
  }
  switch (property.metaType().id()) {
    case QMetaType::Bool:
      return !current.toBool();
    case QMetaType::Int:
      return current.toInt() + 1;
    case QMetaType::QColor:
      return current.value<QColor>() == QColor(0x12, 0x34, 0x56) ? QColor(0x65, 0x43, 0x21)
                                                                   : QColor(0x12, 0x34, 0x56);
    case QMetaType::QFont: {
      QFont font = current.value<QFont>();
      font.setBold(!font.bold());
      return font;
    }
    case QMetaType::QDate:
      return QDate(2026, 12, 17);
    default:
      return {};
  }
}

// Connected to every NOTIFY signal, counts the signals of each property; compared with what the
// values did, each property must have told each change once and nothing else.
class NotifyCounter {
 public:
  explicit NotifyCounter(QVCalendarWidget& widget) : widget_(widget) {
    const QMetaObject& meta = *widget.metaObject();
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
      const QMetaProperty property = meta.property(i);
      if (!property.hasNotifySignal()) continue;
      spies_[i] = std::make_unique<QSignalSpy>(&widget, property.notifySignal());
      values_[i] = property.read(&widget);
    }
  }
  // Names the properties whose signal count does not match their changes since the last check.
  std::vector<std::string> Mismatches() {
    std::vector<std::string> wrong;
    const QMetaObject& meta = *widget_.metaObject();
    for (auto& [index, spy] : spies_) {
      const QMetaProperty property = meta.property(index);
      const QVariant now = property.read(&widget_);
      const int changes = now != values_[index] ? 1 : 0;
      if (spy->count() != changes) {
        wrong.push_back(std::string(property.name()) + ": " + std::to_string(spy->count()) +
                        " signals for " + std::to_string(changes) + " change");
      }
      values_[index] = now;
      spy->clear();
    }
    return wrong;
  }

 private:
  QVCalendarWidget& widget_;
  std::map<int, std::unique_ptr<QSignalSpy>> spies_;
  std::map<int, QVariant> values_;
};

TEST_F(WidgetDatesTest, EveryPropertyTellsEachChangeOnceThroughItsSignal) {
  const QMetaObject& meta = *widget.metaObject();
  NotifyCounter counter(widget);
  int written = 0;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    SCOPED_TRACE(property.name());
    ASSERT_TRUE(property.hasNotifySignal());
    const QVariant next = Another(property, property.read(&widget));
    ASSERT_TRUE(next.isValid()) << property.typeName();
    ASSERT_TRUE(property.write(&widget, next));
    written += property.read(&widget) != next ? 0 : 1;
    EXPECT_EQ(counter.Mismatches(), std::vector<std::string>());
    // The same value again changes nothing and tells nothing.
    property.write(&widget, property.read(&widget));
    EXPECT_EQ(counter.Mismatches(), std::vector<std::string>());
  }
  // Most writes take the value as given; the rest are clamped or overruled.
  EXPECT_GT(written, (meta.propertyCount() - meta.propertyOffset()) / 2);
}

// A change made on the calendar itself is told before the screen shows it.
TEST_F(WidgetDatesTest, AChangeOnTheCalendarItselfIsToldByThePaint) {
  QSignalSpy widthChanged(&widget, SIGNAL(monthsInWidthChanged()));
  widget.calendar().SetMonthsInWidth(3);
  widget.grab();
  EXPECT_EQ(widthChanged.count(), 1);
  EXPECT_EQ(widget.property("monthsInWidth").toInt(), 3);
}

TEST_F(WidgetDatesTest, SettersSelectThroughTheCalendarsRulesAndSignalOncePerChange) {
  QSignalSpy changes(&widget, &QVCalendarWidget::selectionChanged);
  widget.setCanSelectFunction([](const QDate& day) { return day.dayOfWeek() < 6; });
  widget.setSelectedDate(QDate(2026, 12, 17));
  EXPECT_EQ(widget.selectedDate(), QDate(2026, 12, 17));
  EXPECT_EQ(changes.count(), 1);
  widget.setSelectedDate(QDate(2026, 12, 17));  // no change
  widget.setSelectedDate(QDate(2026, 12, 19));  // a Saturday: refused
  widget.setSelectedDate(QDate());               // invalid
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(widget.selectedDates(), QList<QDate>{QDate(2026, 12, 17)});

  widget.setSelectedRange(QDate(2026, 12, 22), QDate(2026, 12, 21));
  EXPECT_EQ(widget.selectedDates(), (QList<QDate>{QDate(2026, 12, 21), QDate(2026, 12, 22)}));
  EXPECT_EQ(widget.selectedDate(), QDate(2026, 12, 21));
  EXPECT_EQ(changes.count(), 2);

  // In multi-select mode the list takes what the rules let in, in one change.
  widget.setMultiSelect(true);
  widget.setMaxSelections(3);
  changes.clear();
  widget.setSelectedDates({QDate(2026, 12, 4), QDate(2026, 12, 5), QDate(2026, 12, 1),
                           QDate(2026, 12, 2), QDate(2026, 12, 3)});
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(widget.selectedDates(),
            (QList<QDate>{QDate(2026, 12, 1), QDate(2026, 12, 2), QDate(2026, 12, 3)}));
  widget.setSelectedDates({QDate(2026, 12, 3), QDate(2026, 12, 1), QDate(2026, 12, 2)});
  EXPECT_EQ(changes.count(), 1);  // the same days

  widget.clearSelection();
  EXPECT_EQ(changes.count(), 2);
  EXPECT_TRUE(widget.selectedDates().isEmpty());
  EXPECT_FALSE(widget.selectedDate().isValid());
  widget.clearSelection();
  EXPECT_EQ(changes.count(), 2);
  // It empties both stores: switching back to the range finds nothing selected either.
  widget.setMultiSelect(false);
  EXPECT_TRUE(widget.selectedDates().isEmpty());
  widget.setSelectedDate(QDate(2026, 12, 10));
  changes.clear();
  widget.clearSelection();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_TRUE(widget.selectedDates().isEmpty());
}

// The selected date is a property too: written through QObject, told by selectionChanged().
TEST_F(WidgetDatesTest, SelectedDateIsAPropertyOfTheWidget) {
  QSignalSpy changes(&widget, &QVCalendarWidget::selectionChanged);
  ASSERT_TRUE(widget.setProperty("selectedDate", QDate(2026, 12, 24)));
  EXPECT_EQ(widget.property("selectedDate").toDate(), QDate(2026, 12, 24));
  EXPECT_EQ(changes.count(), 1);
  bool selected = false;
  ASSERT_TRUE(QMetaObject::invokeMethod(&widget, "isDaySelected", Q_RETURN_ARG(bool, selected),
                                        Q_ARG(QDate, QDate(2026, 12, 24))));
  EXPECT_TRUE(selected);
}

struct PageCase {
  const char* name;
  QDate from;
  void (QVCalendarWidget::*go)();
  QDate to;  // the first panel's month afterwards
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class PagingTest : public WidgetDatesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PagingTest, PagesTheFirstPanelAndTellsOnce) {
  const PageCase& c = GetParam();
  widget.setSelectedDate(c.from);
  widget.goToSelectedDate();
  ASSERT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(c.from.year(), c.from.month(), 1));
  QSignalSpy pages(&widget, &QVCalendarWidget::currentPageChanged);
  (widget.*c.go)();
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), c.to);
  ASSERT_EQ(pages.count(), 1);
  EXPECT_EQ(pages[0][0].toInt(), c.to.year());
  EXPECT_EQ(pages[0][1].toInt(), c.to.month());
  EXPECT_EQ(widget.selectedDate(), c.from);  // paging selects nothing
}

using W = QVCalendarWidget;
INSTANTIATE_TEST_SUITE_P(
    Pages, PagingTest,
    ::testing::Values(PageCase{"NextMonth", {1984, 7, 30}, &W::goToNextMonth, {1984, 8, 1}},
                      PageCase{"PreviousMonth", {1984, 7, 30}, &W::goToPreviousMonth, {1984, 6, 1}},
                      PageCase{"NextYear", {1984, 7, 30}, &W::goToNextYear, {1985, 7, 1}},
                      PageCase{"PreviousYear", {1984, 7, 30}, &W::goToPreviousYear, {1983, 7, 1}},
                      PageCase{"IntoFebruary", {2000, 1, 31}, &W::goToNextMonth, {2000, 2, 1}},
                      PageCase{"OverTheYearsEnd", {2026, 12, 31}, &W::goToNextMonth, {2027, 1, 1}},
                      PageCase{"BackOverTheYearsEnd", {2027, 1, 1}, &W::goToPreviousMonth,
                               {2026, 12, 1}},
                      PageCase{"ToToday", {1984, 7, 30}, &W::goToToday, {2026, 12, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetDatesTest, SetCurrentPageKeepsToTheCalendarsMonthsAndTellsOnlyAChange) {
  QSignalSpy pages(&widget, &QVCalendarWidget::currentPageChanged);
  widget.setCurrentPage(2026, 12);
  EXPECT_EQ(pages.count(), 0);
  widget.setCurrentPage(2030, 5);
  EXPECT_EQ(pages.count(), 1);
  widget.setCurrentPage(12000, 15);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(9999, 12, 1));
  widget.setCurrentPage(-5, 0);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(1, 1, 1));
  EXPECT_EQ(pages.count(), 3);
  // A grid of three panels ends with December 9999.
  widget.setMonthsInWidth(3);
  widget.setCurrentPage(9999, 12);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(9999, 10, 1));
  // The month buttons page the same way.
  widget.setCurrentPage(2026, 12);
  pages.clear();
  widget.calendar().GotoNextMonth();
  ASSERT_EQ(pages.count(), 1);
  EXPECT_EQ(pages[0][1].toInt(), 1);
}

// The date range in QDate terms: the setters clamp into it, paging and the wheel stop at its
// ends, an invalid date removes an end.
TEST_F(WidgetDatesTest, TheDateRangeClampsSelectionAndPaging) {
  QSignalSpy minimum(&widget, SIGNAL(minimumDateChanged()));
  widget.setDateRange(QDate(2026, 12, 20), QDate(2026, 11, 10));
  EXPECT_EQ(widget.minimumDate(), QDate(2026, 11, 10));
  EXPECT_EQ(widget.maximumDate(), QDate(2026, 12, 20));
  EXPECT_EQ(minimum.count(), 1);
  widget.setSelectedDate(QDate(2027, 5, 1));
  EXPECT_EQ(widget.selectedDate(), QDate(2026, 12, 20));
  widget.setSelectedDate(QDate(2020, 5, 1));
  EXPECT_EQ(widget.selectedDate(), QDate(2026, 11, 10));
  widget.goToNextMonth();
  widget.goToNextYear();
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(2026, 12, 1));
  widget.setCurrentPage(2020, 1);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(2026, 11, 1));
  widget.setMinimumDate(QDate());
  EXPECT_EQ(widget.minimumDate(), QDate(1, 1, 1));
  EXPECT_EQ(minimum.count(), 2);
}

// The wheel over the calendar, in eighths of a degree (a notch is 120); positive turns it up.
void Turn(QVCalendarWidget& widget, int eighths, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  QWidget* window = qv::qt::ApplicationPlatform().Widget(widget.calendar().Handle());
  const QPointF at(20, 40);
  QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, keys,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(window, &event);
}

struct WheelCase {
  const char* name;
  std::vector<int> turns;
  Qt::KeyboardModifiers keys;
  QDate shown;  // from December 2026
  friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }
};

class WheelTest : public WidgetDatesTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, ANotchPagesAMonthAndWithCtrlAYear) {
  for (int eighths : GetParam().turns) Turn(widget, eighths, GetParam().keys);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Notches, WheelTest,
    ::testing::Values(WheelCase{"Down", {-120}, Qt::NoModifier, {2027, 1, 1}},
                      WheelCase{"Up", {120}, Qt::NoModifier, {2026, 11, 1}},
                      WheelCase{"ThreeUp", {360}, Qt::NoModifier, {2026, 9, 1}},
                      WheelCase{"CtrlDown", {-120}, Qt::ControlModifier, {2027, 12, 1}},
                      WheelCase{"FineStepsMakeANotch", {-30, -30, -30, -30}, Qt::NoModifier,
                                {2027, 1, 1}},
                      WheelCase{"LessThanANotch", {-30, -30, -30}, Qt::NoModifier, {2026, 12, 1}},
                      WheelCase{"BackAndForthAddUp", {-90, 60, -90}, Qt::NoModifier, {2027, 1, 1}},
                      WheelCase{"Horizontal", {0}, Qt::NoModifier, {2026, 12, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetDatesTest, TheWheelStopsAtTheCalendarsEnds) {
  widget.setCurrentPage(9999, 12);
  QSignalSpy pages(&widget, &QVCalendarWidget::currentPageChanged);
  Turn(widget, -120);
  Turn(widget, -120, Qt::ControlModifier);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(9999, 12, 1));
  EXPECT_EQ(pages.count(), 0);
  widget.setCurrentPage(1, 1);
  Turn(widget, 120);
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(1, 1, 1));
}

}  // namespace
