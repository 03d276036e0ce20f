// The calendar item in a Qt Quick scene, driven as a user drives it: QML properties and their
// signals, clicks, a drag, keys and the month list through the scene's events, and its picture at
// the scene's device pixel ratio.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/quick/QuickPalette.h"
#include "../qt/PixelBlocks.h"
#include "SceneFixture.h"

namespace {

using qv::quick::QVCalendarItem;
using qvtest::ItemInScene;

TEST_F(ItemInScene, ItsImplicitSizeIsTheGridsAndFollowsAProperty) {
  QVCalendarItem& item = Show("monthsInWidth: 2");
  EXPECT_EQ(item.implicitWidth(), item.calendar().Width());
  EXPECT_EQ(item.implicitHeight(), item.calendar().Height());
  const qreal one = item.implicitWidth();
  QSignalSpy changed(&item, SIGNAL(monthsInWidthChanged()));
  item.setProperty("monthsInWidth", 3);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_GT(item.implicitWidth(), one);
  EXPECT_EQ(item.width(), item.implicitWidth());
  item.setProperty("monthsInWidth", 3);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(ItemInScene, AClickSelectsTheDayUnderThePointerAndSignalsIt) {
  QVCalendarItem& item = Show();
  QSignalSpy selection(&item, &QVCalendarItem::selectionChanged);
  QSignalSpy clicked(&item, &QVCalendarItem::clicked);
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 18)));
  EXPECT_EQ(item.selectedDate(), QDate(2026, 11, 18));
  EXPECT_EQ(selection.count(), 1);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toDate(), QDate(2026, 11, 18));
  EXPECT_TRUE(item.hasActiveFocus());
}

TEST_F(ItemInScene, ADragSelectsTheDaysBetweenWithOneSignal) {
  QVCalendarItem& item = Show();
  QSignalSpy selection(&item, &QVCalendarItem::selectionChanged);
  QTest::mousePress(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 10)));
  QTest::mouseMove(&view, DayInView(item, QDate(2026, 11, 12)));
  QTest::mouseMove(&view, DayInView(item, QDate(2026, 11, 13)));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 13)));
  EXPECT_TRUE(item.isDaySelected(QDate(2026, 11, 10)));
  EXPECT_TRUE(item.isDaySelected(QDate(2026, 11, 13)));
  EXPECT_FALSE(item.isDaySelected(QDate(2026, 11, 14)));
  EXPECT_EQ(selection.count(), 1);
}

// A finger selects as the mouse does: a tap chooses a day, a slide the days between.
TEST_F(ItemInScene, TouchTapsAndSlidesSelect) {
  QVCalendarItem& item = Show();
  // The test's own touch screen, registered with Qt until it is deleted.
  const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
  QPointingDevice* screen = touch.get();
  QTest::touchEvent(&view, screen).press(0, DayInView(item, QDate(2026, 11, 18)));
  QTest::touchEvent(&view, screen).release(0, DayInView(item, QDate(2026, 11, 18)));
  EXPECT_EQ(item.selectedDate(), QDate(2026, 11, 18));
  QTest::touchEvent(&view, screen).press(0, DayInView(item, QDate(2026, 11, 9)));
  QTest::touchEvent(&view, screen).move(0, DayInView(item, QDate(2026, 11, 10)));
  QTest::touchEvent(&view, screen).move(0, DayInView(item, QDate(2026, 11, 11)));
  QTest::touchEvent(&view, screen).release(0, DayInView(item, QDate(2026, 11, 11)));
  EXPECT_TRUE(item.isDaySelected(QDate(2026, 11, 9)));
  EXPECT_TRUE(item.isDaySelected(QDate(2026, 11, 11)));
  EXPECT_FALSE(item.isDaySelected(QDate(2026, 11, 12)));
  EXPECT_FALSE(item.isDaySelected(QDate(2026, 11, 18)));
}

// With fixedSize false the cells follow the size the scene gives the item, as a layout or anchors
// give it; the grid's size stays the implicit one a layout asks of the item.
TEST_F(ItemInScene, LaidOutTheCellsFollowTheItemsSize) {
  QVCalendarItem& item = ShowScene(
      "Rectangle {\n width: 640; height: 400\n"
      " QVCalendar { objectName: \"calendar\"; fixedSize: false; anchors.fill: parent; anchors.margins: 10 }\n}\n");
  // The grid takes the item's size, less what whole cells cannot fill.
  EXPECT_NEAR(item.calendar().Width(), 620, 6);
  EXPECT_NEAR(item.calendar().Height(), 380, 6);
  const qv::TRect small = item.calendar().CellRect(0, 0, 0, 0);
  view.resize(800, 560);
  root->setSize(QSizeF(800, 560));
  EXPECT_NEAR(item.calendar().Width(), 780, 6);
  const qv::TRect large = item.calendar().CellRect(0, 0, 0, 0);
  EXPECT_GT(large.Width(), small.Width());
  EXPECT_GT(large.Height(), small.Height());
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 18)));
  EXPECT_EQ(item.selectedDate(), QDate(2026, 11, 18));
}

TEST_F(ItemInScene, KeysMoveTheFocusDayAndSpaceSelectsIt) {
  QVCalendarItem& item = Show();
  item.forceActiveFocus();
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 18)));
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_Space);
  EXPECT_EQ(item.selectedDate(), QDate(2026, 11, 26));
  QTest::keyClick(&view, Qt::Key_PageDown);
  EXPECT_EQ(item.property("monthShown").toInt(), 12);
}

TEST_F(ItemInScene, TheMonthListOpensAboveTheSceneAndItsReleaseChooses) {
  QVCalendarItem& item = Show();
  QSignalSpy pages(&item, &QVCalendarItem::currentPageChanged);
  const qv::TRect caption = item.calendar().CaptionRect(0, 0);
  const qv::TPoint origin = item.platform().ClientToScreen(item.calendar().Handle(), {0, 0});
  const QPoint press(origin.X + (caption.Left + caption.Right) / 2, origin.Y + caption.Bottom / 2);
  QTest::mousePress(&view, Qt::LeftButton, {}, press);
  qv::TQVCPopupListBox& list = *item.calendar().PopupList();
  ASSERT_TRUE(item.platform().IsWindowVisible(list.Handle()));
  QTest::mouseMove(&view, press + QPoint(0, 1));
  const QImage shown = view.grabWindow();
  const qv::TRect at = item.platform().WindowRect(list.Handle());
  // The line under the pointer, the pressed panel's month in the list's middle, is highlighted in
  // the picture of the scene, in the palette's Highlight.
  const qreal ratio = view.effectiveDevicePixelRatio();
  const QPoint highlighted(at.Left + 3, at.Top + 1 + list.ItemHeight() * 3 + 1);
  const QPalette palette = qv::quick::PaletteOf(*item.property("palette").value<QObject*>());
  EXPECT_EQ(shown.pixelColor(highlighted * ratio), palette.color(QPalette::Active, QPalette::Highlight));
  // Two lines down: two months on.
  QTest::mouseRelease(&view, Qt::LeftButton, {}, press + QPoint(0, 2 * list.ItemHeight()));
  EXPECT_FALSE(item.platform().IsWindowVisible(list.Handle()));
  ASSERT_EQ(pages.count(), 1);
  EXPECT_EQ(pages[0][1].toInt(), 1);
}

// Only what changed is painted into the item again: after each step of a drag and a key, the
// scene shows exactly the calendar's picture.
TEST_F(ItemInScene, AfterEachStepTheSceneShowsTheCalendarsPicture) {
  QVCalendarItem& item = Show();
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 3)));
  const auto showsThePicture = [&] {
    const QImage scene = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        item.platform().Picture(item.calendar().Handle()).convertToFormat(QImage::Format_RGB32);
    const QPoint at = (item.mapToScene(QPointF(0, 0)) * view.effectiveDevicePixelRatio()).toPoint();
    const QImage shown = scene.copy(QRect(at, picture.size()));
    QRect differing;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (shown.pixel(x, y) != picture.pixel(x, y)) differing |= QRect(x, y, 1, 1);
      }
    }
    if (differing.isEmpty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the scene differs from the picture in " << differing.x() << ","
                                       << differing.y() << " " << differing.width() << "x" << differing.height();
  };
  ASSERT_TRUE(showsThePicture());
  QTest::mousePress(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 10)));
  EXPECT_TRUE(showsThePicture());
  for (const int day : {11, 19, 26, 25}) {
    QTest::mouseMove(&view, DayInView(item, QDate(2026, 11, day)));
    EXPECT_TRUE(showsThePicture()) << "moved to " << day;
  }
  QTest::mouseRelease(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 25)));
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_TRUE(showsThePicture());
  // All of the picture changes, then a part, before the scene renders again: the part does not
  // narrow what is painted into the item.
  item.calendar().SetTitlesColor(0x00806040);
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_TRUE(showsThePicture());
}

// An item made wider and taller than its grid shows what is behind it beyond the grid.
TEST_F(ItemInScene, BeyondTheGridTheSceneShowsThrough) {
  QVCalendarItem& item = Show("width: 600; height: 240");
  ASSERT_LT(item.calendar().Width() + 10, 600);
  const QPointF beyond = item.mapToScene(QPointF(item.calendar().Width() + 5, 5));
  const QImage shown = view.grabWindow();
  EXPECT_EQ(shown.pixelColor((beyond * view.effectiveDevicePixelRatio()).toPoint()), QColor(Qt::white));
}

// The application's JavaScript functions mark days and refuse them; one that throws answers as if
// there were none.
TEST_F(ItemInScene, JavaScriptFunctionsMarkAndRefuseDays) {
  QVCalendarItem& item = Show(
      "markFunction: function (day) { return day.getDate() === 18 }; "
      "canSelectFunction: function (day) { if (day.getDate() === 20) throw new Error(\"no\"); "
      "return day.getDate() !== 19 }");
  const auto marked = [&](int day) {
    for (const auto& week : item.calendar().Months()[0][0].Cells) {
      for (const qv::TQVDayCell& cell : week) {
        if ((cell.Flags & qv::dcShown) && cell.Date == qv::EncodeDate(2026, 11, day)) return (cell.Flags & qv::dcMarked) != 0;
      }
    }
    return false;
  };
  EXPECT_TRUE(marked(18));
  EXPECT_FALSE(marked(17));
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 19)));
  EXPECT_FALSE(item.isDaySelected(QDate(2026, 11, 19)));
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 20)));
  EXPECT_TRUE(item.isDaySelected(QDate(2026, 11, 20)));
  item.setProperty("markFunction", QVariant());
  EXPECT_FALSE(marked(18));
}

// JavaScript paints the cells the calendar repaints, told what each shows; the captions and titles
// likewise. A painter kept past its function draws nothing, and a function that throws leaves the
// calendar working.
TEST_F(ItemInScene, JavaScriptPaintsCellsCaptionsAndTitles) {
  QVCalendarItem& item = Show(
      "customCellsDraw: true; customCaptionsDraw: true; customTitlesDraw: true; "
      "property var kept; function drawLate() { kept.fillRect(0, 0, 900, 900, \"#ff00ff\") } "
      "cellPainter: function (p, cell) { kept = p; "
      "  if (cell.date.getDate() === 21) throw new Error(\"a fault of the application\"); "
      "  p.fillRect(cell.x, cell.y, cell.width, cell.height, cell.selected ? \"#00ff00\" "
      "    : cell.inMonth && cell.date.getDate() === 18 ? \"#ff0000\" : \"#ffffff\") }; "
      "captionPainter: function (p, c) { p.fillRect(c.x, c.y, c.width, c.height, "
      "  c.month === 11 && c.year === 2026 ? \"#0000ff\" : \"#000000\") }; "
      "titlePainter: function (p, t) { p.fillRect(t.x, t.y, t.width, t.height, "
      "  t.day === 1 ? \"#ffff00\" : \"#00ffff\") }");
  const qreal ratio = view.effectiveDevicePixelRatio();
  const auto shownAt = [&](QPoint at) { return view.grabWindow().pixelColor(at * ratio); };
  EXPECT_EQ(shownAt(DayInView(item, QDate(2026, 11, 18))), QColor(0xff, 0, 0));
  EXPECT_EQ(shownAt(DayInView(item, QDate(2026, 11, 17))), QColor(0xff, 0xff, 0xff));
  QTest::mouseClick(&view, Qt::LeftButton, {}, DayInView(item, QDate(2026, 11, 18)));
  EXPECT_EQ(shownAt(DayInView(item, QDate(2026, 11, 18))), QColor(0, 0xff, 0));

  qv::TQVCalendar& c = item.calendar();
  const qv::TPoint origin = item.platform().ClientToScreen(c.Handle(), {0, 0});
  const auto centre = [&](const qv::TRect& r) {
    return QPoint(origin.X + (r.Left + r.Right) / 2, origin.Y + (r.Top + r.Bottom) / 2);
  };
  EXPECT_EQ(shownAt(centre(c.CaptionRect(0, 0))), QColor(0, 0, 0xff));
  // The titles start on Sunday in en_US.
  EXPECT_EQ(shownAt(centre(c.TitleRect(0, 0, 0))), QColor(0xff, 0xff, 0));
  EXPECT_EQ(shownAt(centre(c.TitleRect(0, 0, 1))), QColor(0, 0xff, 0xff));

  QMetaObject::invokeMethod(&item, "drawLate");
  item.update();
  EXPECT_EQ(shownAt(DayInView(item, QDate(2026, 11, 17))), QColor(0xff, 0xff, 0xff));
  item.setProperty("cellPainter", QVariant());
  EXPECT_NE(shownAt(DayInView(item, QDate(2026, 11, 18))), QColor(0, 0xff, 0));
}

// The colours follow the palette the item has in the scene; one the application writes stays.
TEST_F(ItemInScene, ColoursFollowTheScenesPalette) {
  QVCalendarItem& item = Show("palette.base: \"#203040\"; palette.text: \"#f0e0d0\"");
  EXPECT_EQ(item.property("color").value<QColor>(), QColor(0x20, 0x30, 0x40));
  const qv::TRect cell = item.calendar().CellRect(0, 0, 0, 5);
  const qv::TPoint origin = item.platform().ClientToScreen(item.calendar().Handle(), {0, 0});
  const qreal ratio = view.effectiveDevicePixelRatio();
  EXPECT_EQ(view.grabWindow().pixelColor(QPoint(origin.X + cell.Left + 1, origin.Y + cell.Top + 1) * ratio),
            QColor(0x20, 0x30, 0x40));
  item.setProperty("color", QColor(Qt::yellow));
  QObject* palette = item.property("palette").value<QObject*>();
  palette->setProperty("base", QColor(Qt::black));
  EXPECT_EQ(item.property("color").value<QColor>(), QColor(Qt::yellow));
  EXPECT_EQ(item.property("titlesColor").value<QColor>(), QColor(0xf0, 0xe0, 0xd0));
}

// At twice the pixels (QT_SCALE_FACTOR=2, as the test command runs it once more) the calendar is
// painted at the scene's resolution: its text is not made of doubled pixels.
TEST_F(ItemInScene, AtRatio2TheCalendarIsPaintedAtTheScenesPixels) {
  QVCalendarItem& item = Show("monthsInWidth: 2");
  if (view.effectiveDevicePixelRatio() != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  const QImage shown = view.grabWindow();
  ASSERT_EQ(shown.width(), 2 * view.width());
  const QPointF at = item.mapToScene(QPointF(0, 0));
  const QRect calendar(2 * at.x(), 2 * at.y(), 2 * item.width(), 2 * item.height());
  // Doubled from ratio 1, no 2 x 2 block would mix colours; drawn at ratio 2, the glyphs' edges do.
  EXPECT_GT(qvtest::MixedBlocks(shown, calendar), 200);
}

}  // namespace
