/*
 * Opens the demo's Qt Quick page, RangePicker.qml from the resources, in a window of its own. It
 * reaches the calendar inside the page through its object name, calendar, and calls that object's
 * methods through the meta-object system. OpenQmlPage returns the shown page, or null with error
 * filled in. SelectWeekOnQmlPage selects the seven days from today to today plus six.
 */
#include "QmlPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

namespace qvdemo {
namespace {

QObject* CalendarOf(QQuickView& page) {
  return page.rootObject() ? page.rootObject()->findChild<QObject*>(QStringLiteral("calendar"))
                           : nullptr;
}

}  // namespace

std::unique_ptr<QQuickView> OpenQmlPage(const QDate& today, QString& error) {
  auto page = std::make_unique<QQuickView>();
  // The module beside an installed demo, else the one of the build tree.
  page->engine()->addImportPath(QStringLiteral(QVDEMO_BUILD_QML_DIR));
  page->engine()->addImportPath(QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("../" QVDEMO_INSTALLED_QML_DIR)));
  page->setResizeMode(QQuickView::SizeViewToRootObject);
  // The page is a column on the window's background, which is the palette's as the example's is.
  page->setColor(QGuiApplication::palette().color(QPalette::Window));
  page->setTitle(QStringLiteral("qvcal-demo: Qt Quick"));
  page->setSource(QUrl(QStringLiteral("qrc:/qvcal-demo/RangePicker.qml")));
  // A page that loads but has no object named calendar also counts as failed; its error list may
  // then be empty.
  if (page->status() != QQuickView::Ready || !CalendarOf(*page)) {
    QStringList reasons;
    for (const QQmlError& e : page->errors()) reasons << e.toString();
    error = QStringLiteral("the Qt Quick page cannot be loaded: ") + reasons.join(QStringLiteral("; "));
    return nullptr;
  }
  // Fixes today before moving the view, so that goToToday goes to the given day.
  if (today.isValid()) {
    QObject* calendar = CalendarOf(*page);
    QMetaObject::invokeMethod(calendar, "setToday", Q_ARG(QDate, today));
    calendar->setProperty("minimumDate", today);
    QMetaObject::invokeMethod(calendar, "goToToday");
  }
  page->show();
  return page;
}

void SelectWeekOnQmlPage(QQuickView& page, const QDate& today) {
  QMetaObject::invokeMethod(CalendarOf(page), "setSelectedRange", Q_ARG(QDate, today),
                            Q_ARG(QDate, today.addDays(6)));
}

}  // namespace qvdemo
