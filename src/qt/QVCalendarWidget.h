#pragma once
// The calendar as a Qt widget.
//
// Every published property of the calendar is a Qt property of the same name with its first
// letter lowered (MonthsInWidth is monthsInWidth), with Qt's types: QColor for colours, QFont for
// WeekNumbersFont, an enumeration of the widget for each enumerated property. The calendar's
// inherited Left, Top, Width, Height, Cursor and Font are QWidget's geometry, cursor and font.
// Events are signals; the events that answer (marks, the selection veto, custom drawing) take
// functions. Everything else is on the underlying control, calendar().
//
// FixedSize true (the default) gives the widget the grid's size and a fixed size policy; false
// lets a layout size it, and the cells grow and shrink with it, down to the smallest grid whose
// texts fit (minimumSizeHint).

#include <QDate>
#include <QFont>
#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/qt/CalendarDates.h"
#include "qvcalendar/qt/Export.h"
#include "qvcalendar/qt/PropertyNotifier.h"
#include "qvcalendar/qt/Surroundings.h"
#include "qvcalendar/qt/PublishedQtProperties.h"

class QPainter;
class QWheelEvent;

namespace qv {
class TQVCalendar;
}

namespace qv::qt {

class QV_WIDGETS_EXPORT QVCalendarWidget : public QWidget {
  Q_OBJECT
  QV_CALENDAR_QT_PROPERTIES
  // The first selected day; invalid while none is selected.
  Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
  // The day the keys act on, outlined while the widget has the focus.
  Q_PROPERTY(QDate focusDate READ focusDate WRITE setFocusDate NOTIFY focusDateChanged)

 public:
  explicit QVCalendarWidget(QWidget* parent = nullptr);
  ~QVCalendarWidget() override;

  // The fixedSize property's setFixedSize(bool) beside QWidget's own. A size the application fixes
  // with QWidget::setFixedSize(QSize) (or minimum and maximum sizes it sets) stays: the widget
  // changes them no more until fixedSize is written again, the grid keeping its cells in the
  // top-left corner meanwhile.
  using QWidget::setFixedSize;

  TQVCalendar& calendar() { return *calendar_; }
  const TQVCalendar& calendar() const { return *calendar_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  Q_INVOKABLE bool isDaySelected(const QDate& day) const;
  // The selected days in order: the range, or the days of the multi-select list; none before a
  // first selection.
  Q_INVOKABLE QList<QDate> selectedDates() const;
  QDate selectedDate() const;
  QDate focusDate() const;
  QDate firstVisibleDate() const;
  QDate lastVisibleDate() const;
  // The month of the first panel (the page QCalendarWidget shows).
  int yearShown() const;
  int monthShown() const;

  // Fixes the day that the calendars of this application take as today (the platform's today is
  // one for the process) and lays this calendar out again; an invalid date goes back to the
  // system clock.
  void setToday(const QDate& day);

  // Whether a shown day is marked (bold); asked for each shown day when the months are laid out.
  void setMarkFunction(std::function<bool(const QDate&)> marked);
  // Asks the mark function again for every shown day, after what it answers from has changed.
  void updateMarks();
  // Whether the user may select a day; asked before each day joins the selection.
  void setCanSelectFunction(std::function<bool(const QDate&)> canSelect);

  struct Cell {
    QDate date;
    bool selected = false;
    bool marked = false;
    bool inMonth = false;  // false for a day of a neighbouring month
    bool inRange = true;   // false outside the date range: not selectable, drawn disabled
  };
  // Custom drawing, in place of the calendar's own, while customCellsDraw, customCaptionsDraw or
  // customTitlesDraw is true: the painter is clipped to the rectangle, and its state is restored
  // afterwards.
  void setCellPainter(std::function<void(QPainter&, const QRect&, const Cell&)> paint);
  void setCaptionPainter(std::function<void(QPainter&, const QRect&, int month, int year)> paint);
  // day: 1 = Sunday .. 7 = Saturday.
  void setTitlePainter(
      std::function<void(QPainter&, const QRect&, int month, int year, int day)> paint);

 public slots:
  // Each goes through the calendar's own rules (the can-select function, maxSelections, the ends
  // of the calendar) and signals selectionChanged() once when the selected days changed, never
  // otherwise. An invalid date changes nothing.
  // The day alone, as the range (or as the list's one day in multi-select mode); a day outside
  // the date range moves to its nearest end, a day the can-select function refuses is not
  // selected.
  void setSelectedDate(const QDate& day);
  // The days from first to last: as the range, or, in multi-select mode, those of them the
  // can-select function and maxSelections let in.
  void setSelectedRange(const QDate& first, const QDate& last);
  // In multi-select mode exactly these days, as far as the rules let them in; in range mode the
  // days from the earliest to the latest of them.
  void setSelectedDates(const QList<QDate>& days);
  void clearSelection();
  // Moves the focus day, paging the view to it when no panel shows its month; selects nothing.
  void setFocusDate(const QDate& day);
  // Both ends of the date range at once (in either order); an invalid date is no end on its side.
  void setDateRange(const QDate& first, const QDate& last);
  // Shows month of year in the first panel, kept within the calendar's ends.
  void setCurrentPage(int year, int month);
  void goToNextMonth();
  void goToPreviousMonth();
  void goToNextYear();
  void goToPreviousYear();
  // Brings today's month (the selected day's) into the first panel; selects nothing.
  void goToToday();
  void goToSelectedDate();

 signals:
  void selectionChanged();
  void datesChanged(QDate first, QDate last);
  // The first panel shows another month.
  void currentPageChanged(int year, int month);
  // A left press and release on the calendar, released on a shown day.
  void clicked(QDate date);
  // A double click on a shown day, or Enter on the focus day.
  void activated(QDate date);
  void focusDateChanged(QDate date);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  std::int64_t publishedNumber(const char* name) const;
  void setPublishedNumber(const char* name, std::int64_t value);
  QColor publishedColor(const char* name) const;
  void setPublishedColor(const char* name, const QColor& value);
  QDate publishedDate(const char* name) const;
  void setPublishedDate(const char* name, const QDate& value);
  QFont publishedFont(const char* font) const;
  void setPublishedFont(const char* font, const QFont& value);
  // Makes a property that follows the widget's surroundings follow them again.
  void resetPublished(const char* name);

  // The shown day under a point of the calendar's window; invalid off the days.
  QDate DayAt(QWidget* window, QPointF point) const;
  // Emits the NOTIFY signal of every property whose value differs from the last time,
  // currentPageChanged() for a new first month and focusDateChanged() for a new focus day.
  void NotifyChanges();
  void Wheel(QWheelEvent& event);
  void ConnectEvents();
  // Applies the size the calendar chose (FixedSize) or gives it the widget's size.
  void SyncSize(bool reclaim = false);
  QSize GridSizeHint() const;
  QSize SmallestGrid() const;
  void ApplySurroundings();

  std::unique_ptr<TQVCalendar> calendar_;
  std::unique_ptr<CalendarDates> dates_;
  bool pressed_ = false;  // a left press on the calendar, waiting for its release
  bool syncing_ = false;
  PropertyNotifier notifier_{QWidget::staticMetaObject.propertyCount()};
  int yearShown_ = 0, monthShown_ = 0;
  QDate focusTold_;
  int wheelRest_ = 0;  // eighths of a degree turned and not yet a whole notch
  std::optional<QSize> imposed_;  // the minimum and maximum size the widget set last
  bool ownsLimits_ = true;        // no one else has set them since
  std::unique_ptr<Surroundings> surroundings_;
};

}  // namespace qv::qt
