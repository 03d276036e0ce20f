#pragma once
// Booking days off: pick working days from today on, at most two weeks' worth at a time, and book
// them. Booked days are marked and drawn in red; weekends, past days and booked days cannot be
// picked.
#include <QSet>
#include <QDate>
#include <QWidget>

class QLabel;
class QPushButton;
namespace qv::qt {
class QVCalendarWidget;
}

class BookingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit BookingWindow(const QList<QDate>& booked, QWidget* parent = nullptr);

 private:
  bool canBook(const QDate& day) const;
  void book();
  void showSelection();

  qv::qt::QVCalendarWidget* calendar_;
  QLabel* status_;
  QPushButton* bookButton_;
  QSet<QDate> booked_;
};
