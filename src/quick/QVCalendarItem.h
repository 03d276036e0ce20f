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

#include <functional>
#include <memory>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/CalendarDates.h"
#include "qvcalendar/qt/PropertyNotifier.h"
#include "qvcalendar/qt/PublishedQtProperties.h"
#include "qvcalendar/qt/Surroundings.h"
#include "qvcalendar/quick/QuickPlatform.h"
#include "qvcalendar/quick/ScriptPainter.h"

namespace qv::quick {

class QVCalendarItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(QVCalendar)
  QV_CALENDAR_QML_PROPERTIES
  // The first selected day; invalid while none is selected.
  Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
  // The day the keys act on, outlined while the item has the active focus.
  Q_PROPERTY(QDate focusDate READ focusDate WRITE setFocusDate NOTIFY focusDateChanged)
  Q_PROPERTY(int yearShown READ yearShown NOTIFY currentPageChanged)
  Q_PROPERTY(int monthShown READ monthShown NOTIFY currentPageChanged)
  // function (date) -> bool: whether a shown day is marked (bold); asked for each shown day when
  // the months are laid out. Not a function: no day is marked.
  Q_PROPERTY(QJSValue markFunction READ markFunction WRITE setMarkFunction NOTIFY markFunctionChanged)
  // function (date) -> bool: whether the user may select a day; asked before each day joins the
  // selection. Not a function: every day may be.
  Q_PROPERTY(QJSValue canSelectFunction READ canSelectFunction WRITE setCanSelectFunction
                 NOTIFY canSelectFunctionChanged)
  // function (painter, cell): draws a day cell in place of the calendar while customCellsDraw is
  // true. painter is a CalendarPainter clipped to the cell, with the font and text colour the
  // calendar would use; cell has x, y, width and height in the painter's coordinates, date,
  // selected, marked, inMonth (false for a neighbouring month's day) and inRange (false outside
  // the date range). Called for the cells the calendar repaints, not for every cell of a frame.
  Q_PROPERTY(QJSValue cellPainter READ cellPainter WRITE setCellPainter NOTIFY cellPainterChanged)
  // function (painter, caption): a month's caption while customCaptionsDraw is true; caption has
  // the rectangle, month (1..12) and year.
  Q_PROPERTY(QJSValue captionPainter READ captionPainter WRITE setCaptionPainter
                 NOTIFY captionPainterChanged)
  // function (painter, title): a weekday's title while customTitlesDraw is true; title has the
  // rectangle, month, year and day (1 = Sunday .. 7 = Saturday).
  Q_PROPERTY(QJSValue titlePainter READ titlePainter WRITE setTitlePainter
                 NOTIFY titlePainterChanged)

 public:
  explicit QVCalendarItem(QQuickItem* parent = nullptr);
  ~QVCalendarItem() override;

  TQVCalendar& calendar() { return *calendar_; }
  QuickPlatform& platform() { return *platform_; }

  QDate selectedDate() const { return dates_->SelectedDate(); }
  QDate focusDate() const { return dates_->FocusDate(); }
  // The month of the first panel.
  int yearShown() const { return calendar_->Year(); }
  int monthShown() const { return calendar_->Month(); }
  Q_INVOKABLE bool isDaySelected(const QDate& day) const { return dates_->IsDaySelected(day); }
  // The selected days in order, as JavaScript dates: the range, or the multi-select list's days.
  Q_INVOKABLE QVariantList selectedDates() const;
  Q_INVOKABLE QDate firstVisibleDate() const { return dates_->FirstVisibleDate(); }
  Q_INVOKABLE QDate lastVisibleDate() const { return dates_->LastVisibleDate(); }
  // Asks the mark function again for every shown day, after what it answers from has changed.
  Q_INVOKABLE void updateMarks();
  QJSValue markFunction() const { return markFunction_; }
  void setMarkFunction(const QJSValue& function);
  QJSValue canSelectFunction() const { return canSelectFunction_; }
  void setCanSelectFunction(const QJSValue& function);

  QJSValue cellPainter() const { return cellPainter_; }
  void setCellPainter(const QJSValue& function);
  QJSValue captionPainter() const { return captionPainter_; }
  void setCaptionPainter(const QJSValue& function);
  QJSValue titlePainter() const { return titlePainter_; }
  void setTitlePainter(const QJSValue& function);

  void paint(QPainter* painter) override;

 public slots:
  // Each goes through the calendar's own rules (the can-select function, maxSelections, the ends
  // of the calendar and the date range) and signals selectionChanged() once when the selected
  // days changed, never otherwise. An invalid date changes nothing.
  // The day alone; a day outside the date range moves to its nearest end, a day the can-select
  // function refuses is not selected.
  void setSelectedDate(const QDate& day) { dates_->SelectDate(day); }
  // The days from first to last: as the range, or, in multi-select mode, those of them the rules
  // let in.
  void setSelectedRange(const QDate& first, const QDate& last) { dates_->SelectRange(first, last); }
  // An array of dates: in multi-select mode exactly these days, as far as the rules let them in;
  // in range mode the days from the earliest to the latest of them.
  void setSelectedDates(const QJSValue& days);
  void clearSelection() { dates_->ClearSelection(); }
  // Moves the focus day, paging the view to it when no panel shows its month.
  void setFocusDate(const QDate& day) { dates_->SetFocusDate(day); }
  // Both ends of the date range at once (in either order); an invalid date is no end on its side.
  void setDateRange(const QDate& first, const QDate& last) { dates_->SetDateRange(first, last); }
  // Shows month of year in the first panel, kept within the calendar's ends.
  void setCurrentPage(int year, int month) { dates_->SetCurrentPage(year, month); }
  void goToNextMonth() { dates_->PageBy(1); }
  void goToPreviousMonth() { dates_->PageBy(-1); }
  void goToNextYear() { dates_->PageBy(12); }
  void goToPreviousYear() { dates_->PageBy(-12); }
  // Brings today's month into the first panel; selects nothing.
  void goToToday() { dates_->GoToToday(); }
  void goToSelectedDate() { dates_->GoToSelectedDate(); }
  // Fixes today for this calendar; an invalid date goes back to the clock.
  void setToday(const QDate& day);

 signals:
  void selectionChanged();
  // The first and last shown days changed.
  void datesChanged(QDate first, QDate last);
  void currentPageChanged(int year, int month);
  void focusDateChanged(QDate date);
  // A left press and release on the calendar, released on a shown day.
  void clicked(QDate date);
  // A double click on a shown day, or Enter on the focus day.
  void activated(QDate date);
  void markFunctionChanged();
  void canSelectFunctionChanged();
  void cellPainterChanged();
  void captionPainterChanged();
  void titlePainterChanged();

 protected:
  void componentComplete() override;
  void updatePolish() override;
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
  void Changed(HWND window, const TRect* part);
  void SyncOpaque();
  // Runs a JavaScript paint function on the part of the calendar in rect, with the painter lent
  // and the part's description (its rectangle, and what describe adds).
  void PaintByScript(const QJSValue& function, TCanvas* canvas, const TRect& rect,
                     const std::function<void(QJSEngine&, QJSValue&)>& describe);
  TPoint ScenePoint(const QPointF& local) const;
  // The shown day under a scene point; invalid off the days.
  QDate DayAt(TPoint scene) const;

  std::unique_ptr<QuickPlatform> platform_;
  std::unique_ptr<TQVCalendar> calendar_;
  std::unique_ptr<qt::CalendarDates> dates_;
  std::unique_ptr<qt::Surroundings> surroundings_;
  QPointer<QQuickPaintedItem> overlay_;
  qt::PropertyNotifier notifier_{QQuickPaintedItem::staticMetaObject.propertyCount()};
  int yearTold_ = 0, monthTold_ = 0;
  QDate focusTold_;
  bool pressedLeft_ = false;
  QJSValue markFunction_, canSelectFunction_;
  QJSValue cellPainter_, captionPainter_, titlePainter_;
  ScriptPainter* scriptPainter_;  // a child of the item: JavaScript never owns it
};

}  // namespace qv::quick
