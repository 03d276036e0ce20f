// The widget mirrors its calendar from layoutDirection(), as every QWidget takes its direction:
// its own, else its parent's; until the application sets rightToLeft, and again after it resets
// it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace {

using qv::qt::QVCalendarWidget;

class WidgetDirectionTest : public ::testing::Test {
 protected:
  QWidget parent;
  QVCalendarWidget* widget = new QVCalendarWidget(&parent);
  QSignalSpy changed{widget, &QVCalendarWidget::rightToLeftChanged};
};

TEST_F(WidgetDirectionTest, FollowsTheLayoutDirectionUntilWrittenAndAgainAfterAReset) {
  const QMetaObject* meta = widget->metaObject();
  const QMetaProperty property = meta->property(meta->indexOfProperty("rightToLeft"));
  ASSERT_TRUE(property.isResettable());
  const struct {
    const char* step;
    std::function<void()> act;
    bool mirrored;
    int told;  // the signals so far; -1: not counted
  } steps[] = {
      {"the parent turns", [&] { parent.setLayoutDirection(Qt::RightToLeft); }, true, 1},
      {"the widget's own", [&] { widget->setLayoutDirection(Qt::LeftToRight); }, false, 2},
      {"written as it is", [&] { widget->setRightToLeft(false); }, false, 2},
      {"stays written", [&] { widget->setLayoutDirection(Qt::RightToLeft); }, false, 2},
      {"reset", [&] { property.reset(widget); }, true, 3},
      {"following again", [&] { widget->setLayoutDirection(Qt::LeftToRight); }, false, 4},
      {"written on the calendar", [&] { widget->calendar().SetRightToLeft(true); }, true, -1},
      {"stays there", [&] { widget->setLayoutDirection(Qt::RightToLeft); }, true, -1},
      {"and there", [&] { widget->setLayoutDirection(Qt::LeftToRight); }, true, -1},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(widget->rightToLeft(), s.mirrored) << s.step;
    EXPECT_EQ(widget->calendar().RightToLeft(), s.mirrored) << s.step;
    if (s.told >= 0) {
      EXPECT_EQ(changed.count(), s.told) << s.step;
    }
  }
}

TEST_F(WidgetDirectionTest, AWidgetMadeInARightToLeftParentStartsMirrored) {
  QWidget rightToLeft;
  rightToLeft.setLayoutDirection(Qt::RightToLeft);
  const QVCalendarWidget* child = new QVCalendarWidget(&rightToLeft);
  EXPECT_TRUE(child->calendar().RightToLeft());
}

// Day 1 of March 2026, a Sunday and the week's first day, selected: the mirrored picture shows
// its cell at the right of row 0, where the plain one shows the 7th.
TEST_F(WidgetDirectionTest, TheMirroredPictureShowsTheFirstDayAtTheRight) {
  qv::TQVCalendar& cal = widget->calendar();
  widget->setFirstWeekDay(QVCalendarWidget::fwdSunday);
  cal.SetYear(2026);
  cal.SetMonth(3);
  cal.SelectDates(qv::EncodeDate(2026, 3, 1), qv::EncodeDate(2026, 3, 1));
  QWidget* window = qv::qt::ApplicationPlatform().Widget(cal.Handle());
  ASSERT_NE(window, nullptr);
  const QImage plain = window->grab().toImage();
  // Inside a corner of the leftmost and the rightmost cell of row 0, clear of the numbers; the
  // picture holds the window's frame around the client area.
  const int frame = (plain.width() - cal.ClientWidth()) / 2;
  const qv::TRect first = cal.CellRect(0, 0, 0, 0), last = cal.CellRect(0, 0, 6, 0);
  const QPoint left{frame + first.Left + 1, frame + first.Top + 1};
  const QPoint right{frame + last.Left + 1, frame + last.Top + 1};
  ASSERT_LT(left.x(), right.x());
  widget->setLayoutDirection(Qt::RightToLeft);
  const QImage mirrored = window->grab().toImage();
  EXPECT_NE(plain.pixelColor(left), plain.pixelColor(right));
  EXPECT_EQ(mirrored.pixelColor(right), plain.pixelColor(left));
  EXPECT_EQ(mirrored.pixelColor(left), plain.pixelColor(right));
}

// A screen reader finds the month buttons in the corners a mirrored calendar gives them: the
// previous month's on the right.
TEST_F(WidgetDirectionTest, TheAccessibleMonthButtonsSwapCorners) {
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(group, nullptr);
  for (const bool mirrored : {false, true}) {
    widget->setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect previous = group->child(0)->rect(), next = group->child(1)->rect();
    EXPECT_EQ(previous.left() > next.left(), mirrored);
    EXPECT_EQ(previous.size(), next.size());
  }
}

}  // namespace
