// The widget takes the first day of the week from locale(), as every QWidget takes its locale:
// its own, else its parent's, else the default; until the application sets firstWeekDay, and
// again after it resets it.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtLocale.h"

namespace {

using qv::qt::QVCalendarWidget;

QLocale Locale(QLocale::Language language, QLocale::Territory territory) {
  return QLocale(language, territory);
}

// Puts another default locale in place for the life of a test.
class DefaultLocale {
 public:
  // The member saved_ is built before this body runs, so it holds the default locale that was in
  // force before the test's own; the destructor puts that one back, even when an assertion ends
  // the test early.
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

// The weekday in the first column of the laid-out grid (0 = Sunday .. 6 = Saturday).
int FirstColumnWeekday(const QVCalendarWidget& widget) { return widget.calendar().WeekStart(); }

// An empty own or parent leaves that widget's locale unset, so it inherits from the next level up.
// The default applies only when neither is set. The expected value is checked both as the property
// and as the grid's first column.
struct PrecedenceCase {
  const char* name;
  std::optional<QLocale> own, parent;
  QLocale byDefault;
  QVCalendarWidget::FirstWeekDay expected;
};

class FirstWeekDayPrecedence : public ::testing::TestWithParam<PrecedenceCase> {};

// The default is set before any widget exists, so the new widget inherits it at construction.
// byDefault is declared before parent, so it is destroyed after it, and the default is restored
// only after both widgets are gone.
TEST_P(FirstWeekDayPrecedence, ComesFromTheNearestLocale) {
  const PrecedenceCase& c = GetParam();
  DefaultLocale byDefault(c.byDefault);
  QWidget parent;
  if (c.parent) parent.setLocale(*c.parent);
  auto* widget = new QVCalendarWidget(&parent);
  if (c.own) widget->setLocale(*c.own);
  EXPECT_EQ(widget->firstWeekDay(), c.expected);
  // This comparison holds only while the enum's values follow the same numbering as WeekStart,
  // with Sunday as 0 and Monday as 1.
  EXPECT_EQ(FirstColumnWeekday(*widget), static_cast<int>(c.expected));
}

const QLocale UnitedStates = Locale(QLocale::English, QLocale::UnitedStates);
const QLocale Germany = Locale(QLocale::German, QLocale::Germany);
const QLocale Egypt = Locale(QLocale::Arabic, QLocale::Egypt);

// Each case places a differing locale one level above the one expected to win. In "Parents", for
// example, the parent is Egypt and the default is Germany, and the result is Saturday. This shows
// the parent beats the default.
INSTANTIATE_TEST_SUITE_P(
    Locales, FirstWeekDayPrecedence,
    ::testing::Values(
        PrecedenceCase{"Own", Germany, Egypt, UnitedStates, QVCalendarWidget::fwdMonday},
        PrecedenceCase{"OwnOverDefault", Egypt, std::nullopt, Germany,
                       QVCalendarWidget::fwdSaturday},
        PrecedenceCase{"Parents", std::nullopt, Egypt, Germany, QVCalendarWidget::fwdSaturday},
        PrecedenceCase{"Default", std::nullopt, std::nullopt, Germany, QVCalendarWidget::fwdMonday},
        PrecedenceCase{"UnitedStatesDefault", std::nullopt, std::nullopt, UnitedStates,
                       QVCalendarWidget::fwdSunday}),
    [](const auto& info) { return std::string(info.param.name); });

// Members are built in order: parent, then the widget it owns and deletes, then the spy on it. The
// constructor body runs last, setting the parent to Sunday-first United States.
class WidgetLocaleTest : public ::testing::Test {
 protected:
  WidgetLocaleTest() { parent.setLocale(UnitedStates); }
  QWidget parent;
  QVCalendarWidget* widget = new QVCalendarWidget(&parent);
  QSignalSpy changed{widget, &QVCalendarWidget::firstWeekDayChanged};
};

// France starts on Monday like Germany, so the second change does not alter the day. The count
// staying at 1 shows the signal fires only when the value changes.
TEST_F(WidgetLocaleTest, FollowsALaterChangeOfTheParentsLocaleWithOneSignal) {
  parent.setLocale(Germany);
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdMonday);
  EXPECT_EQ(changed.count(), 1);
  parent.setLocale(Locale(QLocale::French, QLocale::France));  // Monday too
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(WidgetLocaleTest, FollowsTheNewParentsLocale) {
  QWidget other;
  other.setLocale(Egypt);
  widget->setParent(&other);
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdSaturday);
  widget->setParent(&parent);
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdSunday);
}

// Writing Wednesday signals once, and the later parent change is ignored. Resetting through the
// meta-property system goes back to the parent's Germany (Monday) and signals a second time.
TEST_F(WidgetLocaleTest, AWrittenDayStaysUntilItIsReset) {
  widget->setFirstWeekDay(QVCalendarWidget::fwdWednesday);
  parent.setLocale(Germany);
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdWednesday);
  EXPECT_EQ(changed.count(), 1);

  const QMetaObject* meta = widget->metaObject();
  const QMetaProperty property = meta->property(meta->indexOfProperty("firstWeekDay"));
  ASSERT_TRUE(property.isResettable());
  EXPECT_TRUE(property.reset(widget));
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdMonday);
  EXPECT_EQ(FirstColumnWeekday(*widget), 1);
  EXPECT_EQ(changed.count(), 2);

  parent.setLocale(Egypt);  // following again
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdSaturday);
}

// The locale's own day, written by the application, is the application's all the same.
TEST_F(WidgetLocaleTest, WritingTheLocalesOwnDayStillFixesIt) {
  // Sunday equals the value the widget already had, so no signal fires. The write still fixes the
  // day, and Germany's Monday does not take over.
  widget->setFirstWeekDay(QVCalendarWidget::fwdSunday);
  parent.setLocale(Germany);
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdSunday);
  EXPECT_EQ(changed.count(), 0);
}

// A day set directly on the wrapped calendar, bypassing the widget's property, also counts as the
// application's choice.
TEST_F(WidgetLocaleTest, ADayWrittenOnTheCalendarItselfStays) {
  widget->calendar().SetFirstWeekDay(qv::fwdFriday);
  parent.setLocale(Germany);
  EXPECT_EQ(widget->firstWeekDay(), QVCalendarWidget::fwdFriday);
}

}  // namespace

namespace {

// The title each column shows for a calendar in a locale.
std::vector<QString> ShownTitles(const QLocale& locale) {
  // Days are numbered 1 to 7. The string_view is converted with its explicit size, because it is
  // not assumed to be null-terminated.
  const qv::TLocaleNames names = qv::qt::LocaleNamesOf(locale);
  std::vector<QString> titles;
  for (int day = 1; day <= 7; ++day) {
    const std::string_view title = names.ShownDayTitle(day);
    titles.push_back(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  }
  return titles;
}

class DayTitlesTest : public ::testing::TestWithParam<QLocale> {};

// Every unordered pair is compared once, giving 21 comparisons for seven titles.
TEST_P(DayTitlesTest, TellTheDaysOfTheWeekApart) {
  const std::vector<QString> titles = ShownTitles(GetParam());
  for (std::size_t a = 0; a < titles.size(); ++a) {
    for (std::size_t b = a + 1; b < titles.size(); ++b) {
      EXPECT_NE(titles[a], titles[b]) << GetParam().name().toStdString() << " " << a << " " << b;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DayTitlesTest,
    ::testing::Values(QLocale(QLocale::English, QLocale::UnitedStates),
                      QLocale(QLocale::German, QLocale::Germany),
                      QLocale(QLocale::French, QLocale::France),
                      QLocale(QLocale::Russian, QLocale::Russia),
                      QLocale(QLocale::Arabic, QLocale::Egypt),
                      QLocale(QLocale::Hebrew, QLocale::Israel),
                      QLocale(QLocale::Persian, QLocale::Iran),
                      QLocale(QLocale::Japanese, QLocale::Japan)));

// Sunday and Saturday share an S, so each needs two letters; Monday is the only day starting with
// M, so one letter is enough.
TEST(DayTitles, EnglishTakesTheFewestLettersThatDiffer) {
  EXPECT_EQ(ShownTitles(QLocale(QLocale::English, QLocale::UnitedStates)),
            (std::vector<QString>{"Su", "M", "Tu", "W", "Th", "F", "Sa"}));
}

// An empty DayTitle for all seven days means the locale gives no override, so the calendar's own
// titles are drawn.
TEST(DayTitles, DistinctFirstCharactersStayAsTheCalendarDrawsThem) {
  const qv::TLocaleNames names = qv::qt::LocaleNamesOf(QLocale(QLocale::Japanese, QLocale::Japan));
  for (int day = 1; day <= 7; ++day) EXPECT_TRUE(names.DayTitle(day).empty()) << day;
}

struct DigitsCase {
  QLocale locale;
  const char* zero;  // empty: the ASCII digits
  const char* nine;
};

class DigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(DigitsTest, AreTheLocalesOwnWhereItHasThem) {
  const auto digits = qv::qt::DigitsOf(GetParam().locale);
  EXPECT_EQ(digits[0], GetParam().zero);
  EXPECT_EQ(digits[9], GetParam().nine);
}

// Arabic appears for both Egypt and Morocco with different expected digits. This shows the digits
// depend on the territory, not on the language alone.
INSTANTIATE_TEST_SUITE_P(
    Locales, DigitsTest,
    ::testing::Values(DigitsCase{QLocale(QLocale::English, QLocale::UnitedStates), "", ""},
                      DigitsCase{QLocale(QLocale::Arabic, QLocale::Egypt), "٠", "٩"},
                      DigitsCase{QLocale(QLocale::Persian, QLocale::Iran), "۰", "۹"},
                      DigitsCase{QLocale(QLocale::Arabic, QLocale::Morocco), "", ""},
                      DigitsCase{QLocale(QLocale::Hebrew, QLocale::Israel), "", ""}));

}  // namespace
