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
// lets a layout size it, and the cells grow and shrink with it.

#include <QDate>
#include <QFont>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

#include "qvcalendar/qt/Export.h"
#include "qvcalendar/qt/PublishedQtProperties.h"

class QPainter;

namespace qv {
class TQVCalendar;
}

namespace qv::qt {

class QV_WIDGETS_EXPORT QVCalendarWidget : public QWidget {
  Q_OBJECT
  QV_CALENDAR_QT_PROPERTIES

 public:
  explicit QVCalendarWidget(QWidget* parent = nullptr);
  ~QVCalendarWidget() override;

  // The fixedSize property's setFixedSize(bool) beside QWidget's own.
  using QWidget::setFixedSize;

  TQVCalendar& calendar() { return *calendar_; }
  const TQVCalendar& calendar() const { return *calendar_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  bool isDaySelected(const QDate& day) const;
  // The selected days in order: the range, or the days of the multi-select list; none before a
  // first selection.
  QList<QDate> selectedDates() const;
  QDate firstVisibleDate() const;
  QDate lastVisibleDate() const;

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
  };
  // Custom drawing, in place of the calendar's own, while customCellsDraw, customCaptionsDraw or
  // customTitlesDraw is true: the painter is clipped to the rectangle, and its state is restored
  // afterwards.
  void setCellPainter(std::function<void(QPainter&, const QRect&, const Cell&)> paint);
  void setCaptionPainter(std::function<void(QPainter&, const QRect&, int month, int year)> paint);
  // day: 1 = Sunday .. 7 = Saturday.
  void setTitlePainter(
      std::function<void(QPainter&, const QRect&, int month, int year, int day)> paint);

 signals:
  void selectionChanged();
  void datesChanged(QDate first, QDate last);
  // A left press and release on the calendar; a second press in quick succession.
  void clicked();
  void doubleClicked();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  std::int64_t publishedNumber(const char* name) const;
  void setPublishedNumber(const char* name, std::int64_t value);
  QColor publishedColor(const char* name) const;
  void setPublishedColor(const char* name, const QColor& value);
  QFont publishedFont(const char* font) const;
  void setPublishedFont(const char* font, const QFont& value);

  bool EmptyRange() const;
  void ConnectEvents();
  // Applies the size the calendar chose (FixedSize) or gives it the widget's size.
  void SyncSize();
  void ApplyFont();
  void ApplyLocale();

  std::unique_ptr<TQVCalendar> calendar_;
  bool pressed_ = false;  // a left press on the calendar, waiting for its release
  bool syncing_ = false;
};

}  // namespace qv::qt
