// The Qt Quick item in a shown window on a real X server, with real X input and the pixels the
// server shows. The test command runs it twice: with Qt Quick's threaded render loop on OpenGL,
// where the scene is drawn on a render thread, and with its software renderer.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/quick/QVCalendarItem.h"
#include "XServer.h"

namespace {

using qv::quick::QVCalendarItem;
using qvxcb::Xdotool;
using qvxcb::XdotoolMove;

class ShownItem : public ::testing::Test {
 protected:
  QVCalendarItem& Show(const QByteArray& properties = {}, QPoint at = {6, 4}) {
    view.engine()->addImportPath(QStringLiteral(QV_QML_DIR));
    const QByteArray qml =
        "import QtQuick\nimport QVCalendar\nRectangle {\n width: 600; height: 360; color: \"#808080\"\n"
        " QVCalendar { objectName: \"calendar\"; monthsInWidth: 2; x: " + QByteArray::number(at.x()) +
        "; y: " + QByteArray::number(at.y()) + "; " + properties + " }\n}\n";
    component = std::make_unique<QQmlComponent>(view.engine());
    component->setData(qml, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component->create()));
    EXPECT_NE(root, nullptr) << component->errorString().toStdString();
    view.setContent(QUrl(), component.get(), root.get());
    view.setPosition(40, 40);
    view.show();
    view.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    item = root->findChild<QVCalendarItem*>(QStringLiteral("calendar"));
    item->setToday(QDate(2026, 12, 12));
    item->setCurrentPage(2026, 11);
    QTest::qWait(100);
    return *item;
  }
  ~ShownItem() override { QProcess::execute("xdotool", {"mouseup", "1"}); }

  // A client point of the calendar on the screen.
  QPoint OnScreen(QPoint client) {
    const qv::TPoint scene = item->platform().ClientToScreen(item->calendar().Handle(), {client.x(), client.y()});
    return view.mapToGlobal(QPoint(scene.X, scene.Y));
  }
  QPoint DayOnScreen(const QDate& day) {
    qv::TQVCalendar& c = item->calendar();
    const qv::TDate date = qv::EncodeDate(day.year(), day.month(), day.day());
    for (int column = 0; column < c.MonthsInWidth(); ++column) {
      for (int i = 0; i < 7; ++i) {
        for (int t = 0; t < 6; ++t) {
          const qv::TQVDayCell& cell = c.Months()[column][0].Cells[i][t];
          if ((cell.Flags & qv::dcShown) && cell.Date == date) return OnScreen(qvxcb::Centre(c.CellRect(column, 0, i, t)));
        }
      }
    }
    ADD_FAILURE() << "day not shown";
    return {};
  }
  // Whether the X server shows the calendar's whole picture where the item is.
  bool ServerShowsThePicture() {
    const QImage picture =
        item->platform().Picture(item->calendar().Handle()).convertToFormat(QImage::Format_RGB32);
    const QPoint at = view.mapToGlobal(item->mapToScene(QPointF(0, 0)).toPoint());
    return qvxcb::WaitUntil([&] {
      return qvxcb::ScreenImage(QRect(at, picture.size())).convertToFormat(QImage::Format_RGB32) == picture;
    });
  }

  QQuickView view;
  std::unique_ptr<QQmlComponent> component;
  std::unique_ptr<QQuickItem> root;
  QVCalendarItem* item = nullptr;
};

// A real drag selects the days between; after each step the server shows exactly the calendar's
// picture, though only the changed cells are painted into the item again. The item sits a few
// pixels from the scene's corner, so that a changed part painted at its scene place instead of
// the item's would leave cells unpainted rather than fall outside and repaint all.
TEST_F(ShownItem, ARealDragSelectsAndEveryStepReachesTheScreen) {
  Show();
  QSignalSpy selection(item, &QVCalendarItem::selectionChanged);
  XdotoolMove(DayOnScreen(QDate(2026, 11, 10)));
  Xdotool({"mousedown", "1"});
  EXPECT_TRUE(ServerShowsThePicture());
  for (const int day : {11, 19, 12, 13}) {
    XdotoolMove(DayOnScreen(QDate(2026, 11, day)));
    EXPECT_TRUE(ServerShowsThePicture()) << "moved to " << day;
  }
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(item->isDaySelected(QDate(2026, 11, 10)));
  EXPECT_TRUE(item->isDaySelected(QDate(2026, 11, 13)));
  EXPECT_FALSE(item->isDaySelected(QDate(2026, 11, 14)));
  EXPECT_EQ(selection.count(), 1);
  EXPECT_TRUE(item->hasActiveFocus());
}

// Keys from the X server move the focus day and select it.
TEST_F(ShownItem, RealKeysMoveAndSelect) {
  Show();
  XdotoolMove(DayOnScreen(QDate(2026, 11, 18)));
  Xdotool({"click", "1"});
  Xdotool({"key", "Right", "Down", "space"});
  EXPECT_TRUE(qvxcb::WaitUntil([&] { return item->selectedDate() == QDate(2026, 11, 26); }));
  EXPECT_TRUE(ServerShowsThePicture());
}

// A press held on a caption opens the month list above the scene, in the same window: the window
// stays the active one. Releasing on another line pages there.
TEST_F(ShownItem, TheMonthListOpensInTheSceneWithoutTakingTheActiveWindow) {
  Show({}, {30, 140});  // room above the caption for the list's upper half
  const qv::TRect caption = item->calendar().CaptionRect(0, 0);
  const QPoint press = OnScreen(QPoint((caption.Left + caption.Right) / 2, caption.Bottom / 2));
  XdotoolMove(press);
  Xdotool({"mousedown", "1"});
  qv::TQVCPopupListBox* list = item->calendar().PopupList();
  ASSERT_TRUE(qvxcb::WaitUntil([&] { return list && item->platform().IsWindowVisible(list->Handle()); }));
  const qv::TRect bounds = item->platform().WindowRect(list->Handle());
  const QImage shown = list->Handle() ? item->platform().Picture(list->Handle()).convertToFormat(QImage::Format_RGB32) : QImage();
  const QPoint at = view.mapToGlobal(QPoint(bounds.Left, bounds.Top));
  EXPECT_TRUE(qvxcb::WaitUntil([&] {
    return qvxcb::ScreenImage(QRect(at, shown.size())).convertToFormat(QImage::Format_RGB32) ==
           item->platform().Picture(list->Handle()).convertToFormat(QImage::Format_RGB32);
  }));
  EXPECT_EQ(QGuiApplication::focusWindow(), &view);
  XdotoolMove(press + QPoint(0, 2 * list->ItemHeight()));
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(qvxcb::WaitUntil([&] { return item->monthShown() == 1; }));
  EXPECT_FALSE(item->platform().IsWindowVisible(list->Handle()));
  EXPECT_EQ(QGuiApplication::focusWindow(), &view);
}

// JavaScript paints cells while the scene may render on another thread: the calendar paints
// while the item polishes, on the application's thread, and the colour reaches the screen.
TEST_F(ShownItem, JavaScriptPaintedCellsReachTheScreen) {
  Show("customCellsDraw: true; cellPainter: function (p, cell) { p.fillRect(cell.x, cell.y, "
       "cell.width, cell.height, cell.selected ? \"#00c000\" : \"#ffffff\") }");
  XdotoolMove(DayOnScreen(QDate(2026, 11, 18)));
  Xdotool({"click", "1"});
  EXPECT_TRUE(qvxcb::WaitUntil(
      [&] { return qvxcb::ScreenPixel(DayOnScreen(QDate(2026, 11, 18))) == QColor(0, 0xc0, 0); }));
  EXPECT_EQ(qvxcb::ScreenPixel(DayOnScreen(QDate(2026, 11, 17))), QColor(0xff, 0xff, 0xff));
}

// However the scene renders, the calendar paints on the application's thread, where its timers
// live and an application's drawing may touch its objects.
TEST_F(ShownItem, TheCalendarPaintsOnTheApplicationsThread) {
  Show("customCellsDraw: true");
  std::vector<bool> onMain;
  item->calendar().SetOnCellDraw([&](qv::TObject*, qv::TDate, bool, bool, bool, qv::TCanvas*, qv::TRect) {
    onMain.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
  });
  item->calendar().Invalidate();
  XdotoolMove(DayOnScreen(QDate(2026, 11, 18)));
  Xdotool({"click", "1"});
  ASSERT_TRUE(qvxcb::WaitUntil([&] { return !onMain.empty(); }));
  EXPECT_EQ(std::count(onMain.begin(), onMain.end(), false), 0);
}

}  // namespace
