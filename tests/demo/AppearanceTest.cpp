// The tool bar's look: the locale chooser puts the calendar in a locale with its first weekday and
// its direction, and the dark switch darkens what the calendar paints. Each change is logged.

#include <QAction>
#include <QComboBox>
#include <QImage>

#include "DemoFixture.h"

namespace {

using qv::qt::QVCalendarWidget;

class DemoAppearance : public DemoWindow {
 protected:
  void Choose(const QString& name) {
    const int index = window.localeChooser().findData(name);
    ASSERT_GE(index, 0) << name.toStdString();
    window.localeChooser().setCurrentIndex(index);
    QCoreApplication::processEvents();
  }
  // The colour the calendar paints at a corner of a day's cell, away from its digits.
  QColor CellCorner(const QDate& day) {
    const qv::TRect r = DayCell(day);
    return CalendarWindow()->grab().toImage().pixelColor(InWindow({r.Left, r.Top}));
  }
};

// The demo starts with Monday first; a chosen locale gives the calendar its own first weekday.
TEST_F(DemoAppearance, ChoosingALocaleSetsTheFirstWeekdayAndTheDirection) {
  const struct {
    const char* name;
    QVCalendarWidget::FirstWeekDay first;
    bool mirrored;
    const char* logged;
  } cases[] = {{"ar_EG", QVCalendarWidget::fwdSaturday, true, "Locale = ar_EG, right to left"},
               {"en_US", QVCalendarWidget::fwdSunday, false, "Locale = en_US, left to right"},
               {"he_IL", QVCalendarWidget::fwdSunday, true, "Locale = he_IL, right to left"},
               {"de_DE", QVCalendarWidget::fwdMonday, false, "Locale = de_DE, left to right"}};
  ASSERT_EQ(window.calendar().firstWeekDay(), QVCalendarWidget::fwdMonday);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.name);
    EXPECT_EQ(window.calendar().locale().name(), c.name);
    EXPECT_EQ(window.calendar().firstWeekDay(), c.first);
    EXPECT_EQ(window.calendar().layoutDirection() == Qt::RightToLeft, c.mirrored);
    EXPECT_EQ(Cal().RightToLeft(), c.mirrored);
    EXPECT_TRUE(LogHas(c.logged));
  }
}

// A right-to-left locale mirrors the calendar even where the property panel had written the
// direction: the chooser gives the calendar the locale's.
TEST_F(DemoAppearance, ALocaleOverridesAWrittenDirectionAndFirstWeekday) {
  window.calendar().setRightToLeft(false);
  window.calendar().setFirstWeekDay(QVCalendarWidget::fwdWednesday);
  Choose("fa_IR");
  EXPECT_TRUE(Cal().RightToLeft());
  EXPECT_EQ(window.calendar().firstWeekDay(), QVCalendarWidget::fwdSaturday);
}

TEST_F(DemoAppearance, TheDarkSwitchDarkensTheCalendarsBackgroundAndBack) {
  const QDate day(2026, 11, 18);
  const int light = CellCorner(day).lightness();
  EXPECT_GT(light, 160);
  window.darkAction().trigger();
  EXPECT_LT(CellCorner(day).lightness(), 80);
  EXPECT_TRUE(LogHas("Palette = Dark"));
  window.darkAction().trigger();
  EXPECT_EQ(CellCorner(day).lightness(), light);
  EXPECT_TRUE(LogHas("Palette = Light"));
}

}  // namespace
