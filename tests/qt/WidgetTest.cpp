// The calendar as a Qt widget, off screen: its Qt properties against the published-property
// table, its signals and answering functions, custom drawing with a QPainter.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace {

using qv::qt::QVCalendarWidget;

// The Qt property that stands for a published property: its name with the first letter lowered,
// a font's attributes in one font property, and the inherited bounds, cursor and font in
// QWidget's own.
std::string QtName(const std::string& published) {
  const std::string base = published.substr(0, published.find('.'));
  if (base == "Left") return "x";
  if (base == "Top") return "y";
  std::string name = base;
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    widget.setToday(QDate(2026, 12, 12));
    widget.calendar().SetYear(2026);
    widget.calendar().SetMonth(12);
  }
  // The calendar's own window: the visible child of the widget.
  QWidget* Window() {
    return qv::qt::ApplicationPlatform().Widget(widget.calendar().Handle());
  }
  QPoint DayCentre(int column, int i, int t) {
    const qv::TRect r = widget.calendar().CellRect(column, 0, i, t);
    const qv::TPoint screen = widget.calendar().ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    return Window()->mapFromGlobal(QPoint(screen.X, screen.Y));
  }
  QVCalendarWidget widget;
};

TEST_F(WidgetTest, EveryPublishedPropertyIsAQtPropertyOfItsName) {
  const QMetaObject* meta = widget.metaObject();
  for (const auto& property : qv::PublishedProperties()) {
    const std::string name = QtName(property.Name);
    const int index = meta->indexOfProperty(name.c_str());
    ASSERT_GE(index, 0) << property.Name << " as " << name;
    EXPECT_TRUE(meta->property(index).isReadable()) << name;
    if (property.Type.Kind == qv::PropertyKind::Enumeration) {
      const QMetaEnum values = meta->property(index).enumerator();
      ASSERT_EQ(values.keyCount(), static_cast<int>(property.Type.EnumNames.size())) << name;
      for (int i = 0; i < values.keyCount(); ++i) {
        EXPECT_EQ(values.key(i), property.Type.EnumNames[static_cast<std::size_t>(i)]);
        EXPECT_EQ(values.value(i), i);
      }
    }
  }
}

TEST_F(WidgetTest, QtPropertiesReachTheCalendarWithItsClamps) {
  qv::TQVCalendar& cal = widget.calendar();
  EXPECT_TRUE(widget.setProperty("monthsInWidth", 3));
  EXPECT_EQ(cal.MonthsInWidth(), 3);
  widget.setProperty("monthsInHeight", 99);  // clamped to the largest grid
  EXPECT_EQ(widget.property("monthsInHeight").toInt(), 10);
  EXPECT_TRUE(widget.setProperty("firstWeekDay", "fwdMonday"));
  EXPECT_EQ(cal.FirstWeekDay(), qv::fwdMonday);
  EXPECT_TRUE(widget.setProperty("showWeekNumbers", true));
  EXPECT_TRUE(cal.ShowWeekNumbers());
  widget.setProperty("todayColor", QColor(0, 128, 255));
  EXPECT_EQ(cal.TodayColor(), 0xFF8000u);
  // A system colour reads as what the desktop shows; an invalid colour gives it back.
  EXPECT_EQ(widget.property("selectionColor").value<QColor>(), QColor(QPalette().color(QPalette::Highlight).rgb()));
  widget.setProperty("selectionColor", QColor(Qt::red));
  widget.setProperty("selectionColor", QColor());
  EXPECT_EQ(cal.SelectionColor(), qv::clHighlight);
  QFont bold("DejaVu Sans");
  bold.setPixelSize(8);
  bold.setBold(true);
  widget.setProperty("weekNumbersFont", bold);
  EXPECT_EQ(cal.WeekNumbersFont().Height(), -8);
  EXPECT_EQ(cal.WeekNumbersFont().Style(), qv::fsBold);
  // QWidget's font is the calendar's Font.
  QFont big("DejaVu Sans");
  big.setPixelSize(14);
  widget.setFont(big);
  EXPECT_EQ(cal.Font().Height(), -14);
}

TEST_F(WidgetTest, FixedSizeGivesTheGridsSizeAndAFixedPolicy) {
  widget.setMonthsInWidth(2);
  EXPECT_EQ(widget.size(), QSize(widget.calendar().Width(), widget.calendar().Height()));
  EXPECT_EQ(widget.sizeHint(), widget.size());
  EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  widget.setFixedSize(false);
  EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  widget.show();  // Qt tells a hidden widget of its size when it is shown
  widget.resize(600, 400);
  EXPECT_GT(widget.calendar().DayWidth(), 16);
  EXPECT_LE(widget.calendar().Width(), 600);
}

// QWidget::setFixedSize(QSize) beside the fixedSize property: the application's size stays
// through later property writes, until it writes fixedSize itself.
TEST_F(WidgetTest, ASizeTheApplicationFixesStaysUntilItWritesFixedSize) {
  widget.setFixedSize(QSize(500, 300));
  widget.setMonthsInWidth(2);
  widget.setDayWidth(20);
  EXPECT_EQ(widget.size(), QSize(500, 300));
  EXPECT_EQ(widget.minimumSize(), QSize(500, 300));
  EXPECT_EQ(widget.maximumSize(), QSize(500, 300));
  EXPECT_TRUE(widget.fixedSize());
  widget.setFixedSize(true);
  const QSize grid(widget.calendar().Width(), widget.calendar().Height());
  EXPECT_EQ(widget.size(), grid);
  EXPECT_EQ(widget.maximumSize(), grid);

  // With fixedSize false, limits the application sets stay too.
  widget.setFixedSize(false);
  EXPECT_EQ(widget.minimumSize(), QSize(0, 0));
  widget.setMinimumSize(200, 100);
  widget.setMonthsInWidth(3);
  EXPECT_EQ(widget.minimumSize(), QSize(200, 100));
}

// Contents margins stand around the grid: in the size hints, the widget's size and the place of
// the calendar's window, whether the grid sizes the widget or the widget sizes the grid.
TEST_F(WidgetTest, ContentsMarginsStandAroundTheGrid) {
  const QSize minimum = widget.minimumSizeHint(), hint = widget.sizeHint();
  widget.setContentsMargins(10, 5, 20, 30);
  EXPECT_EQ(widget.minimumSizeHint(), minimum + QSize(30, 35));
  EXPECT_EQ(widget.sizeHint(), hint + QSize(30, 35));
  EXPECT_EQ(widget.size(), hint + QSize(30, 35));
  EXPECT_EQ(Window()->geometry().topLeft(), QPoint(10, 5));
  widget.setFixedSize(false);
  widget.setContentsMargins(0, 0, 0, 0);
  const QSize smallest = widget.minimumSizeHint();
  widget.setContentsMargins(10, 5, 20, 30);
  EXPECT_EQ(widget.minimumSizeHint(), smallest + QSize(30, 35));
  widget.show();
  widget.resize(600, 400);
  EXPECT_EQ(Window()->geometry(), QRect(10, 5, 570, 365));
}

// A self-sized grid is never squeezed below what its texts need: two digits a cell, a line a row,
// the longest caption a panel; a larger font asks for more.
TEST_F(WidgetTest, TheSmallestSelfSizedGridFitsItsTexts) {
  widget.setFixedSize(false);
  widget.setMonthsInWidth(2);
  const QSize small = widget.minimumSizeHint();
  const QFontMetrics metrics(widget.font());
  EXPECT_GE(small.width(), 2 * 7 * metrics.horizontalAdvance(QStringLiteral("00")));
  EXPECT_GE(small.width(), 2 * metrics.horizontalAdvance(QStringLiteral("September 0000")));
  EXPECT_GE(small.height(), 6 * metrics.height());
  QFont large = widget.font();
  large.setPointSize(large.pointSize() * 2);
  widget.setFont(large);
  EXPECT_GT(widget.minimumSizeHint().width(), small.width());
  EXPECT_GT(widget.minimumSizeHint().height(), small.height());
}

TEST_F(WidgetTest, SignalsCarryTheEventsAndFunctionsAnswerThem) {
  QSignalSpy dates(&widget, &QVCalendarWidget::datesChanged);
  QSignalSpy selection(&widget, &QVCalendarWidget::selectionChanged);
  widget.setMarkFunction([](const QDate& day) { return day.day() == 24; });
  widget.setCanSelectFunction([](const QDate& day) { return day.dayOfWeek() < 6; });
  widget.calendar().GotoNextMonth();
  ASSERT_EQ(dates.count(), 1);
  EXPECT_EQ(dates[0][0].toDate(), QDate(2027, 1, 1));
  EXPECT_EQ(dates[0][1].toDate(), QDate(2027, 1, 31));
  const qv::TQVDayCell& cell = widget.calendar().Months()[0][0].Cells[0][4];  // 24 January 2027
  EXPECT_TRUE(cell.Flags & qv::dcMarked);
  // Saturday 9 January refused, Monday 11 January taken.
  widget.calendar().SetMultiSelect(true);
  widget.calendar().AddSelection(qv::EncodeDate(2027, 1, 9), qv::EncodeDate(2027, 1, 11));
  EXPECT_EQ(widget.selectedDates(), QList<QDate>{QDate(2027, 1, 11)});
  EXPECT_EQ(selection.count(), 1);
}

TEST_F(WidgetTest, ACellPainterDrawsWithAQPainterClippedToTheCell) {
  widget.setBorderStyle(QVCalendarWidget::bsNone);
  widget.setCustomCellsDraw(true);
  int calls = 0;
  widget.setCellPainter([&](QPainter& painter, const QRect& rect, const QVCalendarWidget::Cell& cell) {
    ++calls;
    // More than the cell: the clip keeps the neighbours intact.
    painter.fillRect(rect.adjusted(-5, -5, 5, 5), cell.date.day() == 17 ? Qt::green : Qt::white);
  });
  const QImage picture = Window()->grab().toImage();
  EXPECT_EQ(calls, 31);  // the shown days of December
  const qv::TRect r = widget.calendar().CellRect(0, 0, 4, 2);  // Thursday 17 December 2026
  EXPECT_EQ(picture.pixelColor(r.Left, r.Top), QColor(Qt::green));
  EXPECT_EQ(picture.pixelColor(r.Right - 1, r.Bottom - 1), QColor(Qt::green));
  EXPECT_EQ(picture.pixelColor(r.Right, r.Bottom), QColor(Qt::white));
}

// A painter that only writes the day's number writes it as the calendar would: in its font, in
// the selection's text colour on a selected day and the text colour elsewhere.
TEST_F(WidgetTest, ACellPainterStartsWithTheCalendarsFontAndTextColour) {
  widget.setCustomCellsDraw(true);
  widget.setSelectionTextColor(QColor(0x20, 0x40, 0x60));
  widget.calendar().SelectDates(qv::EncodeDate(2026, 12, 17), qv::EncodeDate(2026, 12, 17));
  std::map<int, std::pair<QFont, QColor>> seen;
  widget.setCellPainter([&](QPainter& painter, const QRect&, const QVCalendarWidget::Cell& cell) {
    seen[cell.date.day()] = {painter.font(), painter.pen().color()};
    painter.setFont(QFont("Serif", 30));  // not left behind for the next cell
  });
  Window()->grab();
  const QFont calendarFont = qv::qt::ToQFont(widget.calendar().Font());
  for (const int day : {16, 17, 18}) {
    SCOPED_TRACE(day);
    EXPECT_EQ(seen.at(day).first.family(), calendarFont.family());
    EXPECT_EQ(seen.at(day).first.pixelSize(), calendarFont.pixelSize());
    EXPECT_EQ(seen.at(day).second, day == 17 ? QColor(0x20, 0x40, 0x60) : QColor(Qt::black));
  }
}

// The range a calendar starts with is no selection to the application, whatever day 0 the
// calendar's serials start from; in either mode.
// multiSelect picks which store answers isDaySelected: switching it signals when that changes what
// is selected, and only then.
TEST_F(WidgetTest, SwitchingMultiSelectSignalsWhenTheSelectedDaysChange) {
  const qv::TDate first = qv::EncodeDate(2026, 12, 7);
  widget.calendar().SelectDates(first, first + 2);
  widget.calendar().AddSelection(first + 1, first + 1);
  QSignalSpy selection(&widget, &QVCalendarWidget::selectionChanged);
  widget.setMultiSelect(true);
  EXPECT_EQ(selection.count(), 1);
  EXPECT_EQ(widget.selectedDates(), QList<QDate>{QDate(2026, 12, 8)});
  widget.setMultiSelect(true);
  EXPECT_EQ(selection.count(), 1);
  // Both stores hold the same days: nothing to tell.
  widget.calendar().AddSelection(first, first + 2);
  selection.clear();
  widget.setMultiSelect(false);
  EXPECT_EQ(selection.count(), 0);
  EXPECT_TRUE(widget.isDaySelected(QDate(2026, 12, 9)));
}

TEST_F(WidgetTest, NoDayIsSelectedBeforeASelection) {
  for (const bool multi : {false, true}) {
    SCOPED_TRACE(multi);
    widget.setMultiSelect(multi);
    EXPECT_EQ(widget.selectedDates(), QList<QDate>());
    EXPECT_FALSE(widget.isDaySelected(QDate(1899, 12, 30)));
  }
  widget.setMultiSelect(false);
  widget.calendar().SelectDates(qv::EncodeDate(2026, 12, 17), qv::EncodeDate(2026, 12, 18));
  EXPECT_EQ(widget.selectedDates(), (QList<QDate>{QDate(2026, 12, 17), QDate(2026, 12, 18)}));
}

TEST_F(WidgetTest, ARecreatedWindowStillSignalsClicks) {
  QSignalSpy clicks(&widget, &QVCalendarWidget::clicked);
  widget.setBorderStyle(QVCalendarWidget::bsNone);  // a new window for the calendar
  widget.setFlatBorder(true);
  QTest::mouseClick(Window(), Qt::LeftButton, {}, DayCentre(0, 4, 2));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(widget.selectedDates(), QList<QDate>{QDate(2026, 12, 17)});
}

// The selection's system colour is the widget's own palette's highlight, where it has one.
TEST_F(WidgetTest, SystemColoursFollowTheWidgetsPalette) {
  widget.setBorderStyle(QVCalendarWidget::bsNone);
  widget.calendar().SelectDates(qv::EncodeDate(2026, 12, 17), qv::EncodeDate(2026, 12, 17));
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Highlight, QColor(0x12, 0x80, 0x34));
  widget.setPalette(palette);
  const qv::TRect r = widget.calendar().CellRect(0, 0, 4, 2);  // Thursday 17 December 2026
  EXPECT_EQ(Window()->grab().toImage().pixelColor(r.Left, r.Top), QColor(0x12, 0x80, 0x34));
}

// A calendar in the colour of a list's background takes its widget's Base, which a palette may
// set apart from the Window colour around it.
TEST_F(WidgetTest, TheWindowSystemColourIsThePalettesBase) {
  widget.setBorderStyle(QVCalendarWidget::bsNone);
  widget.calendar().SetColor(qv::clWindow);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, QColor(0xF0, 0xE0, 0x20));
  palette.setColor(QPalette::Window, QColor(0x30, 0x40, 0x90));
  widget.setPalette(palette);
  // The bottom margin below the last week row holds only the background.
  const QImage picture = Window()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 1).name().toStdString(),
            "#f0e020");
}

// One mouse event as Qt hands it to the calendar's window: a press, a release or a double click
// (which Qt sends in place of the second press) of a button, on a day or outside the calendar.
struct MouseStep {
  QTest::MouseAction action;  // MousePress, MouseRelease or MouseDClick
  Qt::MouseButton button;
  bool onTheCalendar = true;
};

struct ClickCase {
  const char* name;
  std::vector<MouseStep> steps;
  int clicked, doubleClicked;
  friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class WidgetClickTest : public WidgetTest, public ::testing::WithParamInterface<ClickCase> {};

// clicked(day) is a left press and a left release on a day with no other button pressed
// between them. The events go straight to the calendar's window, as Qt delivers them there, and
// also as no real mouse can (a release whose press the calendar never saw).
TEST_P(WidgetClickTest, SignalsClickedOnlyForALeftPressAndReleaseOnTheCalendar) {
  QSignalSpy clicks(&widget, &QVCalendarWidget::clicked);
  QSignalSpy doubles(&widget, &QVCalendarWidget::activated);
  QWidget* window = Window();
  const QPoint day = DayCentre(0, 4, 2), outside(window->width() + 30, window->height() / 2);
  Qt::MouseButtons held;
  for (const MouseStep& step : GetParam().steps) {
    QTest::mouseEvent(step.action, window, step.button, {}, step.onTheCalendar ? day : outside);
    held.setFlag(step.button, step.action != QTest::MouseRelease);
  }
  EXPECT_EQ(clicks.count(), GetParam().clicked);
  EXPECT_EQ(doubles.count(), GetParam().doubleClicked);
  for (const QList<QVariant>& signal : clicks) EXPECT_EQ(signal[0].toDate(), QDate(2026, 12, 17));
  for (const QList<QVariant>& signal : doubles) EXPECT_EQ(signal[0].toDate(), QDate(2026, 12, 17));
  // QTest remembers the buttons it pressed: none is left down for the next test.
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    if (held & button) QTest::mouseRelease(window, button, {}, outside);
  }
}

using enum QTest::MouseAction;
INSTANTIATE_TEST_SUITE_P(
    Sequences, WidgetClickTest,
    ::testing::Values(
        ClickCase{"LeftClick",
                  {{MousePress, Qt::LeftButton}, {MouseRelease, Qt::LeftButton}}, 1, 0},
        ClickCase{"RightClick",
                  {{MousePress, Qt::RightButton}, {MouseRelease, Qt::RightButton}}, 0, 0},
        ClickCase{"DoubleClick",
                  {{MousePress, Qt::LeftButton}, {MouseRelease, Qt::LeftButton},
                   {MouseDClick, Qt::LeftButton}, {MouseRelease, Qt::LeftButton}},
                  1, 1},
        ClickCase{"ReleaseWithoutItsPress", {{MouseRelease, Qt::LeftButton}}, 0, 0},
        ClickCase{"ReleasedOutside",
                  {{MousePress, Qt::LeftButton}, {MouseRelease, Qt::LeftButton, false}}, 0, 0},
        ClickCase{"LeftThenRightPressedLeftReleased",
                  {{MousePress, Qt::LeftButton}, {MousePress, Qt::RightButton},
                   {MouseRelease, Qt::LeftButton}},
                  0, 0},
        ClickCase{"RightReleasedWhileLeftHeld",
                  {{MousePress, Qt::RightButton}, {MousePress, Qt::LeftButton},
                   {MouseRelease, Qt::RightButton}},
                  0, 0},
        ClickCase{"AClickAfterARightClick",
                  {{MousePress, Qt::RightButton}, {MouseRelease, Qt::RightButton},
                   {MousePress, Qt::LeftButton}, {MouseRelease, Qt::LeftButton}},
                  1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
