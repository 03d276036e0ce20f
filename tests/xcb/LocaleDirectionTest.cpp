// The calendar widget's locale and layout direction on a real X server: which weekday the first
// column holds and what its titles show, read back from the server's pixels, and a mirrored
// calendar under real X input. Every point and rectangle comes from the calendar's geometry, so
// the tests hold whatever size the cells take from the font.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QStyleHints>

#include <array>
#include <string>

#include "ShownCalendar.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/qt/QtConversions.h"

namespace {

using qv::qt::QVCalendarWidget;
using namespace qvxcb;

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);

using Titles = std::array<QImage, 7>;

class LocaleOnScreen : public ShownCalendar {
 protected:
  // Repaints come from the event loop: a change shows on the server after a few turns of it.
  void Show(const QLocale& locale) {
    calendar->setLocale(locale);
    QTest::qWait(150);
  }
  // The first panel's weekday titles as the X server shows them, column 0 first.
  Titles TitlesOnScreen() {
    Titles titles;
    for (int i = 0; i < 7; ++i) titles[i] = ScreenImage(RectOnScreen(Cal().TitleRect(0, 0, i)));
    SaveIfAsked();
    return titles;
  }
  // The text the calendar gives the title of column i.
  std::string TitleText(int i) {
    return Cal().LocaleNames().DayTitle((Cal().WeekStart() + i) % 7 + 1);
  }
  // The day in column i of week row t of the first panel.
  QDate DayIn(int i, int t) { return qv::qt::ToQDate(Cal().Months()[0][0].Cells[i][t].Date); }
  void RealClick(QPoint at) {
    XdotoolMove(at);
    Xdotool({"click", "1"});
  }
  void ExpectSevenDifferentTitles(const QLocale& locale) {
    Show(locale);
    const Titles titles = TitlesOnScreen();
    for (int i = 0; i < 7; ++i) {
      for (int j = i + 1; j < 7; ++j) {
        EXPECT_NE(titles[i], titles[j]) << "columns " << i << " and " << j << ": " << TitleText(i)
                                        << ", " << TitleText(j);
      }
    }
  }
  void SaveIfAsked() {
    if (const QByteArray dir = qgetenv("QV_SCREENSHOT_DIR"); !dir.isEmpty()) {
      const QString name = QString("/xcb-titles-%1-from-%2.png")
                               .arg(calendar->locale().name())
                               .arg(Cal().WeekStart());
      ScreenImage(RectOnScreen(qv::TRect{0, 0, Cal().ClientWidth(), Cal().ClientHeight()}))
          .save(QString::fromLocal8Bit(dir) + name);
    }
  }
};

// Week row 2 lies inside the month in every locale: its first column is a day of the panel's month.
constexpr int kRow = 2;

// A real click on the leftmost cell of a week row selects the day of the locale's first weekday.
TEST_F(LocaleOnScreen, ARealClickOnTheLeftmostColumnSelectsTheLocalesFirstWeekday) {
  const struct {
    QLocale locale;
    int weekday;  // Qt's numbering: 1 = Monday .. 7 = Sunday
  } cases[] = {{Germany, Qt::Monday}, {UnitedStates, Qt::Sunday}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    Show(c.locale);
    const qv::TRect leftmost = Cal().CellRect(0, 0, 0, kRow);
    for (int i = 1; i < 7; ++i) ASSERT_LT(leftmost.Left, Cal().CellRect(0, 0, i, kRow).Left);
    const QDate day = DayIn(0, kRow);
    ASSERT_EQ(day.dayOfWeek(), c.weekday);
    // No press of the case before counts as the first of a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    RealClick(ToScreen(Centre(leftmost)));
    EXPECT_TRUE(WaitUntil([&] { return calendar->selectedDate() == day; }))
        << calendar->selectedDate().toString(Qt::ISODate).toStdString();
  }
}

// German titles start on Monday. Against English starting on Monday too, the server shows the
// same picture exactly where the two languages' titles are the same text (Mo, Fr, Sa), and against
// English starting on Sunday, no column is the same.
TEST_F(LocaleOnScreen, GermanTitlesArePaintedFromMondayOn) {
  // Cells that fit both languages' texts, so that a title's picture depends on its text alone.
  calendar->setDayWidth(40);
  const Titles sundayFirst = TitlesOnScreen();
  Show(Germany);
  ASSERT_EQ(calendar->firstWeekDay(), QVCalendarWidget::fwdMonday);
  const Titles german = TitlesOnScreen();
  std::array<std::string, 7> germanText;
  for (int i = 0; i < 7; ++i) germanText[i] = TitleText(i);
  Show(UnitedStates);
  calendar->setFirstWeekDay(QVCalendarWidget::fwdMonday);
  QTest::qWait(150);
  const Titles mondayFirst = TitlesOnScreen();
  int same = 0;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("column " + std::to_string(i) + ": " + germanText[i] + ", " + TitleText(i));
    ASSERT_FALSE(germanText[i].empty());
    const bool sameText = germanText[i] == TitleText(i);
    same += sameText;
    EXPECT_EQ(german[i] == mondayFirst[i], sameText);
    EXPECT_NE(german[i], sundayFirst[i]);
  }
  // The comparison has pictures to find equal and pictures to find different.
  EXPECT_GT(same, 0);
  EXPECT_LT(same, 7);
}

// Right-to-left scripts: the seven titles the server shows are seven different pictures, so a
// reader tells the days apart.
TEST_F(LocaleOnScreen, HebrewTitlesAreSevenDifferentPictures) {
  ExpectSevenDifferentTitles(QLocale(QLocale::Hebrew, QLocale::Israel));
}

// Arabic's jeem and hah differ by a dot, which two-level glyphs lose at small sizes: Arabic text
// is drawn smooth.
TEST_F(LocaleOnScreen, ArabicTitlesAreSevenDifferentPictures) {
  ExpectSevenDifferentTitles(QLocale(QLocale::Arabic, QLocale::Egypt));
}

class MirroredOnScreen : public LocaleOnScreen {
 protected:
  MirroredOnScreen() {
    calendar->setLayoutDirection(Qt::RightToLeft);
    QTest::qWait(150);
  }
};

// The week reads from the right: the rightmost cell of a row is the week's first day, Sunday in US
// English, and the server shows it selected after a real click there.
TEST_F(MirroredOnScreen, ARealClickOnTheRightmostColumnSelectsTheWeeksFirstDay) {
  ASSERT_TRUE(Cal().RightToLeft());
  int rightmost = 0;
  for (int i = 1; i < 7; ++i) {
    if (Cal().CellRect(0, 0, i, kRow).Left > Cal().CellRect(0, 0, rightmost, kRow).Left) {
      rightmost = i;
    }
  }
  const QDate day = DayIn(rightmost, kRow);
  EXPECT_EQ(day.dayOfWeek(), Qt::Sunday);
  const qv::TRect cell = Cal().CellRect(0, 0, rightmost, kRow);
  // The corner away from the digits, which the mirrored picture puts on the right.
  const QPoint corner = ToScreen(QPoint(cell.Right - 1, cell.Top));
  ASSERT_NE(ScreenPixel(corner), calendar->selectionColor());
  RealClick(ToScreen(Centre(cell)));
  EXPECT_TRUE(WaitUntil([&] { return calendar->selectedDate() == day; }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(corner) == calendar->selectionColor(); }))
      << ScreenPixel(corner).name().toStdString();
}

// Later days lie to the left: a real drag leftwards selects forwards in time.
TEST_F(MirroredOnScreen, ARealDragFromRightToLeftSelectsARange) {
  const QDate first(2026, 11, 17), last(2026, 11, 20);
  ASSERT_LT(DayOnScreen(last).x(), DayOnScreen(first).x());
  XdotoolMove(DayOnScreen(first));
  Xdotool({"mousedown", "1"});
  XdotoolMove(DayOnScreen(QDate(2026, 11, 18)));
  XdotoolMove(DayOnScreen(last));
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(WaitUntil([&] { return calendar->selectedDates().size() == 4; }));
  EXPECT_EQ(calendar->selectedDates(), (QList<QDate>{first, {2026, 11, 18}, {2026, 11, 19}, last}));
}

// The previous month's button sits at the right; a real click there pages back a month, once.
TEST_F(MirroredOnScreen, TheRealPreviousMonthButtonAtTheRightPagesBack) {
  const qv::TRect previous = Cal().MonthButtonRect(false), next = Cal().MonthButtonRect(true);
  ASSERT_GT(previous.Left, next.Left);
  ASSERT_GT(Centre(previous).x(), Cal().ClientWidth() / 2);
  RealClick(ToScreen(Centre(previous)));
  EXPECT_TRUE(WaitUntil([&] { return FirstMonth() == QDate(2026, 10, 1); }));
  QTest::qWait(600);  // past the hold's first repeat: a click steps once
  EXPECT_EQ(FirstMonth(), QDate(2026, 10, 1));
}

}  // namespace
