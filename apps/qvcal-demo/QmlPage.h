#pragma once
// The demo's Qt Quick page: the range picker of the examples, on the QVCalendar item, in a window
// of its own.

#include <QDate>
#include <QString>

#include <memory>

class QQuickView;

namespace qvdemo {

// A shown window with the page, today fixed at today when it is valid; null with the reason when
// the QML module cannot be loaded.
std::unique_ptr<QQuickView> OpenQmlPage(const QDate& today, QString& error);

// Selects the seven days from today in the page's calendar, for a picture.
void SelectWeekOnQmlPage(QQuickView& page, const QDate& today);

}  // namespace qvdemo
