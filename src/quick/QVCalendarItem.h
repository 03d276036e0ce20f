#pragma once
// The calendar as a Qt Quick item: the same control and paint device as the widget, its windows
// in memory (QuickPlatform) and painted into the item at the scene's device pixel ratio; the
// month list is an overlay above the scene's other items. Mouse and keys go to the control as
// the window system's messages, so gestures, capture, auto-repeat and keys behave as in the
// widget.

#include <QDate>
#include <QFont>
#include <QJSValue>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/PropertyNotifier.h"
#include "qvcalendar/qt/PublishedQtProperties.h"
#include "qvcalendar/qt/Surroundings.h"
#include "qvcalendar/quick/QuickPlatform.h"

namespace qv::quick {

class QVCalendarItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(QVCalendar)
  QV_CALENDAR_QML_PROPERTIES
  // The first selected day; invalid while none is selected.
  Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
  Q_PROPERTY(int yearShown READ yearShown NOTIFY currentPageChanged)
  Q_PROPERTY(int monthShown READ monthShown NOTIFY currentPageChanged)
  // function (date) -> bool: whether a shown day is marked (bold); asked for each shown day when
  // the months are laid out. Not a function: no day is marked.
  Q_PROPERTY(QJSValue markFunction READ markFunction WRITE setMarkFunction NOTIFY markFunctionChanged)
  // function (date) -> bool: whether the user may select a day; asked before each day joins the
  // selection. Not a function: every day may be.
  Q_PROPERTY(QJSValue canSelectFunction READ canSelectFunction WRITE setCanSelectFunction
                 NOTIFY canSelectFunctionChanged)

 public:
  explicit QVCalendarItem(QQuickItem* parent = nullptr);
  ~QVCalendarItem() override;

  TQVCalendar& calendar() { return *calendar_; }
  QuickPlatform& platform() { return *platform_; }

  QDate selectedDate() const;
  int yearShown() const { return calendar_->Year(); }
  int monthShown() const { return calendar_->Month(); }
  Q_INVOKABLE bool isDaySelected(const QDate& day) const;
  // Asks the mark function again for every shown day, after what it answers from has changed.
  Q_INVOKABLE void updateMarks();
  QJSValue markFunction() const { return markFunction_; }
  void setMarkFunction(const QJSValue& function);
  QJSValue canSelectFunction() const { return canSelectFunction_; }
  void setCanSelectFunction(const QJSValue& function);

  void paint(QPainter* painter) override;

 public slots:
  void setSelectedDate(const QDate& day);
  void setSelectedRange(const QDate& first, const QDate& last);
  void setCurrentPage(int year, int month);
  void goToNextMonth() { calendar_->GotoNextMonth(); }
  void goToPreviousMonth() { calendar_->GotoPrevMonth(); }
  // Brings today's month into the first panel; selects nothing.
  void goToToday() { calendar_->GotoDate(calendar_->Today()); }
  // Fixes today for this calendar; an invalid date goes back to the clock.
  void setToday(const QDate& day);

 signals:
  void selectionChanged();
  void currentPageChanged(int year, int month);
  // A left press and release on the calendar, released on a shown day.
  void clicked(QDate date);
  // A double click on a shown day, or Enter on the focus day.
  void activated(QDate date);
  void markFunctionChanged();
  void canSelectFunctionChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private slots:
  void ApplyPalette();

 private:
  std::int64_t publishedNumber(const char* name) const;
  void setPublishedNumber(const char* name, std::int64_t value);
  QColor publishedColor(const char* name) const;
  void setPublishedColor(const char* name, const QColor& value);
  QDate publishedDate(const char* name) const;
  void setPublishedDate(const char* name, const QDate& value);
  QFont publishedFont(const char* font) const;
  void setPublishedFont(const char* font, const QFont& value);
  void resetPublished(const char* name);

  void ApplySurroundings();
  void ConnectEvents();
  void NotifyChanges();
  // The calendar's window at the item's place in the scene, its size the item's (or the grid's,
  // which becomes the implicit size).
  void Place();
  // Shows or hides the month list's overlay where the list's window is.
  void SyncOverlay();
  void Changed();
  TPoint ScenePoint(const QPointF& local) const;
  // The shown day under a scene point; invalid off the days.
  QDate DayAt(TPoint scene) const;

  std::unique_ptr<QuickPlatform> platform_;
  std::unique_ptr<TQVCalendar> calendar_;
  std::unique_ptr<qt::Surroundings> surroundings_;
  QPointer<QQuickPaintedItem> overlay_;
  qt::PropertyNotifier notifier_{QQuickPaintedItem::staticMetaObject.propertyCount()};
  int yearTold_ = 0, monthTold_ = 0;
  bool pressedLeft_ = false;
  QJSValue markFunction_, canSelectFunction_;
};

}  // namespace qv::quick
