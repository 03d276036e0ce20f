// The calendar item as a screen reader sees it through Qt's accessibility: found from the Qt Quick
// window's interface, the same group, tables and cells as the widget's, their states after clicks
// and keys, the cells' action and rectangles, off screen; and the events, which Qt tells only
// while its accessibility is on: the AccessibilityEvents tests run on xcb with an AT-SPI bus of
// their own (tests/quick/CMakeLists.txt), whose bridge switches it on.

#include <gtest/gtest.h>

#include <QAccessible>

#include <algorithm>
#include <tuple>
#include <vector>

#include "SceneFixture.h"

namespace {

using qv::quick::QVCalendarItem;

struct Told {
  QAccessible::Event type;
  QString name;
  bool operator==(const Told&) const = default;
};

std::vector<Told> told;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* part = event->accessibleInterface();
  if (part) told.push_back({event->type(), part->text(QAccessible::Name)});
}

class ItemAccessibility : public qvtest::ItemInScene {
 protected:
  QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(&view); }
  // The first group among the window's descendants, as a screen reader's walk finds it.
  static QAccessibleInterface* FindGroup(QAccessibleInterface* part) {
    if (!part || part->role() == QAccessible::Grouping) return part;
    for (int i = 0; i < part->childCount(); ++i) {
      if (QAccessibleInterface* found = FindGroup(part->child(i))) return found;
    }
    return nullptr;
  }
  // The cell of a day in the first table, by the name a screen reader reads.
  QAccessibleInterface* Cell(QAccessibleInterface* group, const QString& name) {
    QAccessibleInterface* table = group->child(2);
    for (int i = 0; table && i < table->childCount(); ++i) {
      if (table->child(i)->text(QAccessible::Name) == name) return table->child(i);
    }
    ADD_FAILURE() << "no cell " << name.toStdString();
    return nullptr;
  }
};

// The update handler keeps the events from the bus.
class ItemAccessibilityEvents : public ItemAccessibility {
 protected:
  void SetUp() override {
    ItemAccessibility::SetUp();
    QAccessible::installUpdateHandler(&Record);
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "Qt's accessibility did not switch on: is the AT-SPI bus there?";
  }
  void TearDown() override { QAccessible::installUpdateHandler(nullptr); }
  // A group in a shown scene, which a reader has found, with nothing told yet.
  QAccessibleInterface* Found(QVCalendarItem& item) {
    view.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    item.forceActiveFocus();
    QAccessibleInterface* group = FindGroup(Window());
    QTest::qWait(20);
    told.clear();
    return group;
  }
  static bool WasTold(const Told& event) {
    return std::find(told.begin(), told.end(), event) != told.end();
  }
};

TEST_F(ItemAccessibility, TheWindowListsTheGroupOfButtonsAndMonthTables) {
  Show("monthsInWidth: 2");
  QAccessibleInterface* window = Window();
  QAccessibleInterface* group = FindGroup(window);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->text(QAccessible::Name), "Calendar");
  EXPECT_EQ(group->parent(), window);
  EXPECT_GE(window->indexOfChild(group), 0);
  const QStringList names{"Previous month", "Next month", "November 2026", "December 2026"};
  ASSERT_EQ(group->childCount(), names.size());
  for (int i = 0; i < group->childCount(); ++i) {
    EXPECT_EQ(group->child(i)->text(QAccessible::Name), names[i]);
    EXPECT_EQ(group->child(i)->parent(), group);
  }
  EXPECT_EQ(group->child(2)->role(), QAccessible::Table);
  EXPECT_EQ(group->child(2)->tableInterface()->columnDescription(0), "Sunday");
}

// Inside an item Qt Quick lists, the group is that item's child; the name the QML gives is read.
TEST_F(ItemAccessibility, TheGroupsParentIsTheNearestListedItem) {
  ShowScene("Rectangle { width: 640; height: 400\n"
            " Rectangle { objectName: \"pane\"; Accessible.role: Accessible.Pane; "
            "Accessible.name: \"Trip\"; width: 600; height: 380\n"
            "  Item { QVCalendar { objectName: \"calendar\"; Accessible.name: \"Departure\" } } } }\n");
  QAccessibleInterface* group = FindGroup(Window());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->text(QAccessible::Name), "Departure");
  ASSERT_TRUE(group->parent());
  EXPECT_EQ(group->parent()->text(QAccessible::Name), "Trip");
  EXPECT_GE(group->parent()->indexOfChild(group), 0);
}

TEST_F(ItemAccessibility, CellsAreSelectedByClicksAndFocusedByKeys) {
  QVCalendarItem& item = Show();
  QAccessibleInterface* group = FindGroup(Window());
  ASSERT_TRUE(group);
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 18)));
  QAccessibleInterface* wednesday = Cell(group, "Wednesday, November 18, 2026");
  ASSERT_TRUE(wednesday);
  EXPECT_TRUE(wednesday->state().selected);
  EXPECT_TRUE(wednesday->state().focused);
  QTest::keyClick(&view, Qt::Key_Right);
  QAccessibleInterface* thursday = Cell(group, "Thursday, November 19, 2026");
  EXPECT_TRUE(thursday->state().focused);
  EXPECT_FALSE(wednesday->state().focused);
  EXPECT_FALSE(thursday->state().selected);
  EXPECT_EQ(group->focusChild(), thursday);
}

TEST_F(ItemAccessibility, ACellsActionSelectsItsDay) {
  QVCalendarItem& item = Show();
  QAccessibleInterface* group = FindGroup(Window());
  ASSERT_TRUE(group);
  QAccessibleInterface* cell = Cell(group, "Tuesday, November 24, 2026");
  ASSERT_TRUE(cell && cell->actionInterface());
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(item.selectedDate(), QDate(2026, 11, 24));
  EXPECT_EQ(item.focusDate(), QDate(2026, 11, 24));
  EXPECT_TRUE(cell->state().selected);
}

TEST_F(ItemAccessibility, ThePageButtonsTurnThePageAndTheTablesAreRenamed) {
  Show();
  QAccessibleInterface* group = FindGroup(Window());
  ASSERT_TRUE(group);
  group->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(group->child(2)->text(QAccessible::Name), "December 2026");
  EXPECT_EQ(Cell(group, "Tuesday, December 1, 2026")->parent(), group->child(2));
}

// Where a screen reader says a cell is, a click selects that cell's day.
TEST_F(ItemAccessibility, ACellsRectangleIsWhereAClickSelectsItsDay) {
  QVCalendarItem& item = Show("monthsInWidth: 2");
  QAccessibleInterface* group = FindGroup(Window());
  ASSERT_TRUE(group);
  for (const auto& [panel, row, column] : {std::tuple{0, 0, 0}, std::tuple{0, 2, 3},
                                           std::tuple{1, 4, 4}, std::tuple{1, 1, 2}}) {
    QAccessibleInterface* cell = group->child(2 + panel)->tableInterface()->cellAt(row, column);
    const QDate day = QDate::fromString(cell->text(QAccessible::Name), "dddd, MMMM d, yyyy");
    if (!day.isValid()) continue;  // another month's day
    const QRect rect = cell->rect();
    EXPECT_EQ(group->child(2 + panel)->childAt(rect.center().x(), rect.center().y()), cell);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.mapFromGlobal(rect.center()));
    EXPECT_EQ(item.selectedDate(), day) << cell->text(QAccessible::Name).toStdString();
  }
}

TEST_F(ItemAccessibilityEvents, AKeyMovesTheFocusToTheNextDaysCell) {
  QVCalendarItem& item = Show();
  QAccessibleInterface* group = Found(item);
  ASSERT_TRUE(group);
  item.setFocusDate(QDate(2026, 11, 18));
  told.clear();
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_TRUE(WasTold({QAccessible::Focus, "Thursday, November 19, 2026"}));
}

TEST_F(ItemAccessibilityEvents, SelectionChangesAreToldPerDayAndPerTable) {
  QVCalendarItem& item = Show();
  QAccessibleInterface* group = Found(item);
  ASSERT_TRUE(group);
  Cell(group, "Tuesday, November 24, 2026")->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(WasTold({QAccessible::SelectionAdd, "Tuesday, November 24, 2026"}));
  EXPECT_TRUE(WasTold({QAccessible::SelectionWithin, "November 2026"}));
  told.clear();
  item.setSelectedDate(QDate(2026, 11, 3));
  EXPECT_TRUE(WasTold({QAccessible::SelectionRemove, "Tuesday, November 24, 2026"}));
  EXPECT_TRUE(WasTold({QAccessible::SelectionAdd, "Tuesday, November 3, 2026"}));
}

TEST_F(ItemAccessibilityEvents, ANewPageRenamesTheTables) {
  QVCalendarItem& item = Show();
  ASSERT_TRUE(Found(item));
  item.goToNextMonth();
  EXPECT_TRUE(WasTold({QAccessible::NameChanged, "December 2026"}));
}

}  // namespace
