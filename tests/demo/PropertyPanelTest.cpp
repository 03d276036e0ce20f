// The property panel: edits reach the calendar through its editors as a user makes them, and
// every row shows what the calendar holds afterwards.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

#include "DemoFixture.h"

namespace {

// A user's edit of one editor of the property panel.
using Edit = std::function<void(QWidget& panel, const char* property)>;

// Selects the text, types it and presses Enter, in a spin box or a line (a colour's, a string's).
Edit Type(const char* text) {
  return [text](QWidget& panel, const char* property) {
    auto* editor = panel.findChild<QWidget*>(property);
    ASSERT_NE(editor, nullptr) << property;
    QLineEdit* line = qobject_cast<QLineEdit*>(editor);
    if (!line) line = editor->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr) << property;
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  };
}

// Clicks the check box of a Boolean, or of one style of a font's styles.
Edit Tick(const char* style = nullptr) {
  return [style](QWidget& panel, const char* property) {
    auto* editor = panel.findChild<QWidget*>(property);
    ASSERT_NE(editor, nullptr) << property;
    auto* box = style ? editor->findChild<QCheckBox*>(style) : qobject_cast<QCheckBox*>(editor);
    ASSERT_NE(box, nullptr) << property;
    box->click();
  };
}

// Chooses a name in an enumeration's list, as a click on it does.
Edit Choose(const char* name) {
  return [name](QWidget& panel, const char* property) {
    auto* combo = panel.findChild<QComboBox*>(property);
    ASSERT_NE(combo, nullptr) << property;
    const int index = combo->findText(name);
    ASSERT_GE(index, 0) << name;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  };
}

struct EditCase {
  const char* property;
  Edit edit;
  const char* held;  // the property's text on the calendar afterwards
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.property; }

class PropertyPanelEdits : public DemoWindow, public ::testing::WithParamInterface<EditCase> {};

TEST_P(PropertyPanelEdits, ReachTheCalendarAndTheLogShowsWhatItHolds) {
  const EditCase& c = GetParam();
  c.edit(window.propertyPanel(), c.property);
  EXPECT_EQ(Held(c.property), c.held);
  const QString logged = QString::fromLatin1(c.property) + " = ";
  const QStringList lines = window.log().lines();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.last().startsWith(logged)) << lines.last().toStdString();
  EXPECT_TRUE(lines.last().endsWith(QString::fromStdString(c.held))) << lines.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, PropertyPanelEdits,
    ::testing::Values(
        // Clamped by the calendar: the grid has 1 to 10 panels each way, a year 12 months.
        EditCase{"MonthsInWidth", Type("50"), "10"}, EditCase{"MonthsInHeight", Type("0"), "1"},
        EditCase{"Month", Type("13"), "12"},
        // The calendar sizes itself to its cells (20 pixels wide in the 9-point DejaVu Sans the
        // tests run in), and its window stays at the widget's origin.
        EditCase{"Width", Type("1000"), "520"}, EditCase{"Left", Type("50"), "0"},
        EditCase{"DayWidth", Type("24"), "24"}, EditCase{"ShowLines", Tick(), "False"},
        EditCase{"FirstWeekDay", Choose("fwdSunday"), "fwdSunday"},
        EditCase{"TodayColor", Type("clBlue"), "clBlue"},
        EditCase{"SelectionColor", Type("$0000FF00"), "clLime"},
        EditCase{"Font.Name", Type("DejaVu Serif"), "'DejaVu Serif'"},
        EditCase{"WeekNumbersFont.Style", Tick("fsItalic"), "[fsItalic]"}));

// The widget follows a size the calendar chose, and the spin box shows the clamp.
TEST_F(DemoWindow, AClampedGridShowsInItsEditorAndTheWidgetTakesTheGridsSize) {
  auto* spin = window.propertyPanel().findChild<QSpinBox*>("MonthsInWidth");
  ASSERT_NE(spin, nullptr);
  Type("50")(window.propertyPanel(), "MonthsInWidth");
  EXPECT_EQ(spin->value(), 10);
  EXPECT_EQ(window.calendar().size(), QSize(Cal().Width(), Cal().Height()));
  EXPECT_GT(Cal().Width(), 1000);
}

// Without FixedSize the calendar takes the room that the window gives it: its cells grow.
TEST_F(DemoWindow, FixedSizeTurnedOffLetsTheWindowSizeTheCalendar) {
  window.resize(1400, 900);
  QCoreApplication::processEvents();
  Tick()(window.propertyPanel(), "FixedSize");
  QCoreApplication::processEvents();
  EXPECT_FALSE(Cal().FixedSize());
  EXPECT_GT(window.calendar().width(), 600);
  EXPECT_GT(Cal().DayWidth(), 16);
  EXPECT_LE(Cal().Width(), window.calendar().width());
}

// A setter that changes another property: every row is read again.
TEST_F(DemoWindow, ASetterChangingAnotherPropertyShowsInThatRow) {
  auto* ctl3D = window.propertyPanel().findChild<QCheckBox*>("Ctl3D");
  ASSERT_NE(ctl3D, nullptr);
  ASSERT_TRUE(ctl3D->isChecked());
  Tick()(window.propertyPanel(), "FlatBorder");
  EXPECT_TRUE(Cal().FlatBorder());
  EXPECT_FALSE(Cal().Ctl3D());
  EXPECT_FALSE(ctl3D->isChecked());
}

TEST_F(DemoWindow, ChangesMadeOnTheCalendarShowInThePropertyPanel) {
  auto* month = window.propertyPanel().findChild<QSpinBox*>("Month");
  auto* days = window.propertyPanel().findChild<QSpinBox*>("DayHeight");
  ASSERT_NE(month, nullptr);
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(month->value(), 11);
  // The month buttons, the popup and navigation tell of the new months: no refresh is asked for.
  Cal().GotoNextMonth();
  EXPECT_EQ(month->value(), 12);
  // Other changes show when the property panel is refreshed.
  Cal().SetDayHeight(21);
  window.propertyPanel().refresh();
  EXPECT_EQ(days->value(), 21);
}

TEST_F(DemoWindow, AColourThatIsNoColourIsRefusedAndTheEditorShowsTheHeldOneAgain) {
  const std::string before = Held("TodayColor");
  auto* editor = window.propertyPanel().findChild<QWidget*>("TodayColor");
  ASSERT_NE(editor, nullptr);
  Type("clNoSuchColour")(window.propertyPanel(), "TodayColor");
  EXPECT_EQ(Held("TodayColor"), before);
  EXPECT_EQ(editor->findChild<QLineEdit*>()->text().toStdString(), before);
  ASSERT_FALSE(window.log().lines().isEmpty());
  EXPECT_TRUE(window.log().lines().last().startsWith("Rejected TodayColor: "))
      << window.log().lines().last().toStdString();
}

TEST_F(DemoWindow, TheCustomDrawingActionAndItsPropertyRowAgree) {
  auto* row = window.propertyPanel().findChild<QCheckBox*>("CustomCellsDraw");
  ASSERT_NE(row, nullptr);
  window.customDrawAction().trigger();
  EXPECT_TRUE(Cal().CustomCellsDraw());
  EXPECT_TRUE(row->isChecked());
  row->click();
  EXPECT_FALSE(Cal().CustomCellsDraw());
  EXPECT_FALSE(window.customDrawAction().isChecked());
}

}  // namespace
