#pragma once
// A Qt Quick view showing calendar items, as the tests of the item drive it.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

#include "qvcalendar/quick/QVCalendarItem.h"

namespace qvtest {

using qv::quick::QVCalendarItem;

class ItemInScene : public ::testing::Test {
 protected:
  void SetUp() override {
    view.engine()->addImportPath(QStringLiteral(QV_QML_DIR));
  }
  QVCalendarItem& Show(const QByteArray& properties = {}) {
    return ShowScene("Rectangle {\n width: 640; height: 400\n"
                     " QVCalendar { objectName: \"calendar\"; x: 20; y: 150; " +
                     properties + " }\n}\n");
  }
  // A scene of QtQuick's and QVCalendar's items with one calendar named "calendar" in it, shown
  // on November 2026 with today fixed.
  QVCalendarItem& ShowScene(const QByteArray& items) {
    const QByteArray qml = "import QtQuick\nimport QVCalendar\n" + items;
    component = std::make_unique<QQmlComponent>(view.engine());
    component->setData(qml, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component->create()));
    EXPECT_NE(root, nullptr) << component->errorString().toStdString();
    view.setContent(QUrl(), component.get(), root.get());
    view.resize(640, 400);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* item = root->findChild<QVCalendarItem*>(QStringLiteral("calendar"));
    item->setToday(QDate(2026, 12, 12));
    item->setCurrentPage(2026, 11);
    QTest::qWait(20);
    return *item;
  }
  // The centre of a shown day of the first panels in the view's coordinates.
  QPoint DayInView(QVCalendarItem& item, const QDate& day) {
    qv::TQVCalendar& c = item.calendar();
    for (int column = 0; column < c.MonthsInWidth(); ++column) {
      for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < 7; ++i) {
          const qv::TQVDayCell& cell = c.Months()[column][0].Cells[i][t];
          if (!(cell.Flags & qv::dcShown) || cell.Date != qv::EncodeDate(day.year(), day.month(), day.day())) continue;
          const qv::TRect r = c.CellRect(column, 0, i, t);
          const qv::TPoint origin = item.platform().ClientToScreen(c.Handle(), {0, 0});
          return QPoint(origin.X + (r.Left + r.Right) / 2, origin.Y + (r.Top + r.Bottom) / 2);
        }
      }
    }
    ADD_FAILURE() << "not shown";
    return {};
  }

  QQuickView view;
  std::unique_ptr<QQmlComponent> component;
  std::unique_ptr<QQuickItem> root;
};

}  // namespace qvtest
