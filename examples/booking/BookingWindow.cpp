/*
 * Sets up a two-by-two-month calendar that picks several days, and decides what can be picked and
 * how it looks. canBook, the mark function and paintDay all read booked_. book moves the selection
 * into booked_ and refreshes the marks. showSelection updates the label and button after every
 * selection change and after each booking.
 */
#include "BookingWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <qvcalendar/QVCalendarWidget.h>

using qv::qt::QVCalendarWidget;

// Used both as the calendar's selection limit and in the status text, so the two always agree.
constexpr int kMaxDaysAtOnce = 10;

// Booked days in red, selected ones in blue, past days and neighbouring months' in grey, the
// rest as plain numbers.
static void paintDay(QPainter& painter, const QRect& cell, const QVCalendarWidget::Cell& day) {
  // A marked day from a neighbouring month is not drawn red. Booked takes precedence over
  // selected.
  const bool booked = day.marked && day.inMonth;
  const QColor background = booked ? QColor(200, 40, 40) : day.selected ? QColor(40, 90, 200) : Qt::white;
  painter.fillRect(cell, background);
  painter.setPen(booked || day.selected ? Qt::white : day.inMonth && day.inRange ? Qt::black : Qt::gray);
  painter.drawText(cell, Qt::AlignCenter, QString::number(day.date.day()));
}

BookingWindow::BookingWindow(const QList<QDate>& booked, QWidget* parent)
    : QWidget(parent),
      calendar_(new QVCalendarWidget),
      status_(new QLabel),
      bookButton_(new QPushButton(tr("Book"))),
      booked_(booked.begin(), booked.end()) {
  calendar_->setMonthsInWidth(2);
  calendar_->setMonthsInHeight(2);
  calendar_->setFirstWeekDay(QVCalendarWidget::fwdMonday);
  calendar_->setMultiSelect(true);
  calendar_->setMaxSelections(kMaxDaysAtOnce);
  calendar_->setMinimumDate(QDate::currentDate());  // no booking in the past
  calendar_->setCanSelectFunction([this](const QDate& day) { return canBook(day); });
  // The mark function reads booked_ each time it is called, so changes to booked_ show only once
  // marks are recomputed.
  calendar_->setMarkFunction([this](const QDate& day) { return booked_.contains(day); });
  calendar_->setCellPainter(&paintDay);
  calendar_->setCustomCellsDraw(true);

  connect(calendar_, &QVCalendarWidget::selectionChanged, this, &BookingWindow::showSelection);
  connect(bookButton_, &QPushButton::clicked, this, &BookingWindow::book);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(bookButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the window as large as the calendar
  layout->addWidget(calendar_);
  layout->addLayout(buttons);
  setWindowTitle(tr("Book days off"));
  showSelection();
}

bool BookingWindow::canBook(const QDate& day) const {
  // QDate numbers Monday 1 to Sunday 7, so 6 and 7 (weekends) are refused, as are booked days.
  return day.dayOfWeek() <= 5 && !booked_.contains(day);
}

void BookingWindow::book() {
  // booked_ is a set, so a day that is already booked is not counted twice.
  for (const QDate& day : calendar_->selectedDates()) booked_.insert(day);
  calendar_->clearSelection();
  calendar_->updateMarks();  // the newly booked days are marked and drawn as booked
  showSelection();
}

void BookingWindow::showSelection() {
  const qsizetype count = calendar_->selectedDates().size();
  status_->setText(tr("%1 of at most %2 days selected, %3 booked")
                       .arg(count)
                       .arg(kMaxDaysAtOnce)
                       .arg(booked_.size()));
  // With nothing selected the button is off, so book is never reached through it with an empty
  // selection.
  bookButton_->setEnabled(count > 0);
}
