// The calendar item in a Qt Quick window for a screen reader to read, set up as the widget's
// program (CalendarProgram.cpp) sets the widget up, so that screen_reader.py reads both alike.

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include "qvcalendar/quick/QVCalendarItem.h"
#include "ProgramCommands.h"

using qv::quick::QVCalendarItem;

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("qvatspi-calendar"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

  QQuickView view;
  view.setTitle(QStringLiteral("Calendar"));
  view.engine()->addImportPath(QStringLiteral(QV_QML_DIR));
  view.setResizeMode(QQuickView::SizeViewToRootObject);
  QQmlComponent component(view.engine());
  component.setData("import QtQuick\nimport QVCalendar\n"
                    "QVCalendar { monthsInWidth: 2; firstWeekDay: QVCalendar.FwdSunday }\n",
                    QUrl());
  auto* calendar = qobject_cast<QVCalendarItem*>(component.create());
  if (!calendar) {
    qvtest::Say(QStringLiteral("no calendar: ") + component.errorString());
    return 1;
  }
  view.setContent(QUrl(), &component, calendar);
  calendar->setToday(QDate(2026, 12, 12));
  calendar->setCurrentPage(2026, 12);
  QObject::connect(calendar, &QVCalendarItem::selectionChanged, [calendar] {
    QList<QDate> days;
    for (const QVariant& day : calendar->selectedDates()) days.append(day.toDate());
    qvtest::SaySelected(days);
  });
  view.show();
  view.requestActivate();
  calendar->forceActiveFocus();

  // Ready once the window is active and the item has the focus.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!view.isActive() || !calendar->hasActiveFocus()) {
      view.requestActivate();
      return calendar->forceActiveFocus();
    }
    poll.stop();
    qvtest::Say(QStringLiteral("ready"));
  });
  poll.start(50);

  qvtest::CommandReader commands(*calendar);
  return application.exec();
}
