/*
 * Builds the demo's main window around a QVCalendarWidget in a scroll area, with the property
 * panel and the event log in docks, and wires them together. The calendar's datesChanged, the
 * panel's edits and the tool bar's actions end in calendarChanged or syncActions, which bring the
 * panel's rows and the Custom drawing action back to the calendar's values. Construction order
 * matters: the log comes before the calendar, the fixed today comes before CalendarEvents, and
 * events_ comes before buildActions, which connects to it. openFile and saveFile return a message
 * instead of showing one; the File menu's slots show it.
 */
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include "Appearance.h"
#include "CalendarEvents.h"
#include "CalendarSync.h"
#include "DateText.h"
#include "EventLog.h"
#include "PropertyFile.h"
#include "PropertyPanel.h"
#ifdef QVDEMO_WITH_QML
#include <QQuickView>

#include "QmlPage.h"
#endif
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qvdemo {
namespace {

// The last filter lets any file be chosen, whatever its extension.
const QString FileFilter = QStringLiteral("Calendar properties (*.qvc *.txt);;All files (*)");

}  // namespace

MainWindow::MainWindow(const QDate& today, QWidget* parent) : QMainWindow(parent), today_(today) {
  // The log first: the calendar's answering functions write to it while the calendar lays out.
  log_ = new EventLog;
  buildCalendar();
  // Before the answering functions, so that every layout they log is of the fixed today.
  if (today.isValid()) {
    calendar_->setToday(today);
    log_->add(QStringLiteral("Today is %1").arg(DateText(today)));
  }
  // buildActions connects the Refuse weekends action to this object, so it must exist first.
  events_ = new CalendarEvents(*calendar_, *log_);
  // The panel reads every property from the calendar while it is built, so the settings made in
  // buildCalendar and setToday are already shown.
  panel_ = new PropertyPanel(*calendar_);
  buildActions();
  buildDocks();
  showTodaysMonths();
  // No file yet: the title reads untitled, and Save asks for a path.
  setCurrentFile({});
  connect(calendar_, &qv::qt::QVCalendarWidget::datesChanged, this, &MainWindow::calendarChanged);
  connect(panel_, &PropertyPanel::propertySet, this, &MainWindow::logPropertySet);
  connect(panel_, &PropertyPanel::editRejected, this, [this](const QString& message) {
    log_->add(QStringLiteral("Rejected %1").arg(message));
    statusBar()->showMessage(message, 5000);
  });
  // Called once by hand because no datesChanged has arrived since the connection, so the panel and
  // the Custom drawing action start out matching the calendar as built.
  calendarChanged();
  // All of it, where a first show would take two thirds of the screen's width at most.
  resize(sizeHint());
}

namespace {

// A scroll area that asks for room for all of its widget, where QScrollArea's hint stops at a
// few dozen lines of text: the first window shows the whole grid, whatever its font.
class WholeWidgetScrollArea : public QScrollArea {
 public:
  // Adds the frame on both sides to the widget's own hint; with no widget set, it falls back to
  // QScrollArea's hint.
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
  }
};

}  // namespace

void MainWindow::buildCalendar() {
  calendar_ = new qv::qt::QVCalendarWidget;
  // Six panels, three across and two down; after showTodaysMonths, the first panel is the month
  // before today's.
  calendar_->setMonthsInWidth(3);
  calendar_->setMonthsInHeight(2);
  calendar_->setFirstWeekDay(qv::qt::QVCalendarWidget::fwdMonday);
  calendar_->setShowWeekNumbers(true);
  // Room for two digits of week number at their natural width.
  calendar_->setBorderWidth(16);
  calendar_->setShowPrevMonth(true);
  calendar_->setShowNextMonth(true);
  // A grid larger than the window scrolls; a calendar that does not size itself fills it.
  auto* scroll = new WholeWidgetScrollArea;
  scroll->setWidget(calendar_);
  scroll->setWidgetResizable(true);
  // A calendar smaller than the view sits in its middle.
  scroll->setAlignment(Qt::AlignCenter);
  setCentralWidget(scroll);
}

void MainWindow::buildDocks() {
  auto* properties = new QDockWidget(QStringLiteral("Properties"), this);
  properties->setWidget(panel_);
  addDockWidget(Qt::RightDockWidgetArea, properties);
  auto* events = new QDockWidget(QStringLiteral("Events"), this);
  events->setWidget(log_);
  addDockWidget(Qt::BottomDockWidgetArea, events);
  // The property panel takes the whole height, the log the width under the calendar.
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  // The docks' own toggle actions, so closing a dock by its button also unchecks its menu entry.
  view->addActions({properties->toggleViewAction(), events->toggleViewAction()});
#ifdef QVDEMO_WITH_QML
  view->addSeparator();
  // Each choice opens the page again; see openQmlPage.
  view->addAction(QStringLiteral("Qt &Quick page"), this, &MainWindow::openQmlPage);
#endif
}

MainWindow::~MainWindow() = default;

#ifdef QVDEMO_WITH_QML
void MainWindow::openQmlPage() {
  QString error;
  // Assigning the new page destroys the one held before. A failed load leaves qmlPage_ null and
  // reports the error in a message box.
  qmlPage_ = OpenQmlPage(today_, error);
  if (!qmlPage_) QMessageBox::warning(this, QStringLiteral("qvcal-demo"), error);
}
#endif

void MainWindow::buildActions() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, &MainWindow::open);
  file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &MainWindow::save);
  file->addAction(QStringLiteral("Save &As..."), QKeySequence::SaveAs, this, &MainWindow::saveAs);
  file->addSeparator();
  // Closes this window rather than quitting the application directly.
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, &QWidget::close);

  // The navigation actions call the calendar model's Goto functions directly, not the widget's
  // setters.
  qv::TQVCalendar& calendar = calendar_->calendar();
  QToolBar* bar = addToolBar(QStringLiteral("Calendar"));
  bar->addAction(QStringLiteral("< Previous month"), this, [&calendar] { calendar.GotoPrevMonth(); });
  bar->addAction(QStringLiteral("Today"), this, [&calendar] { calendar.GotoToday(); });
  bar->addAction(QStringLiteral("Next month >"), this, [&calendar] { calendar.GotoNextMonth(); });
  bar->addSeparator();
  customDraw_ = bar->addAction(QStringLiteral("Custom drawing"));
  customDraw_->setCheckable(true);
  customDraw_->setToolTip(QStringLiteral("Draw the day cells with the demo's painter (CustomCellsDraw)"));
  connect(customDraw_, &QAction::toggled, this, [this](bool on) {
    calendar_->setCustomCellsDraw(on);
    log_->add(QStringLiteral("CustomCellsDraw = %1").arg(on ? "True" : "False"));
    // Refreshes the panel as well, whose CustomCellsDraw row would otherwise still show the old
    // value.
    calendarChanged();
  });
  QAction* refuse = bar->addAction(QStringLiteral("Refuse weekends"));
  refuse->setCheckable(true);
  refuse->setToolTip(QStringLiteral("The can-select function answers no for Saturdays and Sundays"));
  // Connected straight to events_, which holds the answer that the can-select function gives.
  connect(refuse, &QAction::toggled, events_, &CalendarEvents::setRefuseWeekends);
  bar->addSeparator();
  buildAppearance(*bar);
  bar->addSeparator();
  // Clears only the shown lines; counts waiting in the log's tallies are kept and are still
  // written at the next flush.
  bar->addAction(QStringLiteral("Clear log"), log_, &EventLog::clear);
}

void MainWindow::buildAppearance(QToolBar& bar) {
  dark_ = bar.addAction(QStringLiteral("Dark"));
  dark_->setCheckable(true);
  dark_->setToolTip(
      QStringLiteral("A dark palette for the window; the calendar's colours follow it"));
  connect(dark_, &QAction::toggled, this, &MainWindow::setDark);
  locales_ = new QComboBox;
  locales_->setToolTip(
      QStringLiteral("The calendar's locale: its names, first weekday and direction"));
  // Item text and item data are both the locale's name; chooseLocale builds the QLocale from the
  // data.
  for (const QLocale& locale : DemoLocales()) locales_->addItem(locale.name(), locale.name());
  // The calendar starts in the application's locale, which need not be one of the list's; the
  // chooser shows it without applying it, so the demo's own first weekday stays.
  const QString current = calendar_->locale().name();
  if (locales_->findData(current) < 0) locales_->insertItem(0, current, current);
  locales_->setCurrentIndex(locales_->findData(current));
  // Connected only after the current index is set, so the initial selection applies no locale.
  connect(locales_, &QComboBox::currentIndexChanged, this, &MainWindow::chooseLocale);
  bar.addWidget(locales_);
}

void MainWindow::setDark(bool dark) {
  // An empty palette gives the window back the one it inherits.
  setPalette(dark ? DarkPalette() : QPalette());
  log_->add(QStringLiteral("Palette = %1").arg(dark ? "Dark" : "Light"));
}

void MainWindow::chooseLocale(int index) {
  const QLocale locale(locales_->itemData(index).toString());
  ApplyLocale(*calendar_, locale);
  const bool mirrored = locale.textDirection() == Qt::RightToLeft;
  log_->add(QStringLiteral("Locale = %1, %2")
                .arg(locale.name(), mirrored ? "right to left" : "left to right"));
  // A locale can change the first weekday and the names, so the panel rows are read again.
  calendarChanged();
}

void MainWindow::showTodaysMonths() {
  qv::TDate first = 0;
  // qv::Date() is converted to a QDate to step back one month, then converted back to a TDate. If
  // that last conversion fails, the calendar stays on its month.
  if (qv::qt::FromQDate(qv::qt::ToQDate(qv::Date()).addMonths(-1), first)) {
    calendar_->calendar().GotoDate(first);
  }
}

void MainWindow::calendarChanged() {
  panel_->refresh();
  syncActions();
}

void MainWindow::syncActions() {
  // Blocked so that setting the check does not emit toggled, which would set the widget, log the
  // change and refresh the panel a second time.
  const QSignalBlocker quiet(customDraw_);
  customDraw_->setChecked(calendar_->customCellsDraw());
}

void MainWindow::logPropertySet(const QString& name, const QString& asked, const QString& held) {
  // For example, MonthsInWidth asked as 50 and held as 10 logs "MonthsInWidth = 50, the calendar
  // holds 10".
  log_->add(asked == held ? QStringLiteral("%1 = %2").arg(name, held)
                          : QStringLiteral("%1 = %2, the calendar holds %3").arg(name, asked, held));
  // The property set may be CustomCellsDraw, whose tool bar action then follows the panel's edit.
  syncActions();
}

QString MainWindow::openFile(const QString& path) {
  const QString error = ReadPropertyFile(calendar_->calendar(), path);
  // A failed read returns before anything else changes: the title, the current file and the log
  // stay as they were.
  if (!error.isEmpty()) return error;
  // As after a panel edit, FitWidgetToCalendar runs before the panel reads the calendar again.
  FitWidgetToCalendar(*calendar_);
  calendarChanged();
  setCurrentFile(path);
  log_->add(QStringLiteral("Opened %1").arg(path));
  return {};
}

QString MainWindow::saveFile(const QString& path) {
  const QString error = WritePropertyFile(calendar_->calendar(), path);
  if (!error.isEmpty()) return error;
  // Only a written file becomes the current one, so a failed Save As keeps the old path and title.
  setCurrentFile(path);
  log_->add(QStringLiteral("Saved %1").arg(path));
  return {};
}

void MainWindow::setCurrentFile(const QString& path) {
  file_ = path;
  // Only the file name goes into the title, without its folder: a path ending in b.qvc gives
  // "b.qvc - qvcal-demo".
  const QString name = path.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path).fileName();
  setWindowTitle(QStringLiteral("%1 - qvcal-demo").arg(name));
}

void MainWindow::open() {
  // Starts at the current file; an empty file_ leaves the starting folder to the dialog.
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open properties"),
                                                    file_, FileFilter);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  if (const QString error = openFile(path); !error.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("Open properties"), error);
  }
}

void MainWindow::save() {
  // With no file yet, Save behaves as Save As.
  if (file_.isEmpty()) return saveAs();
  if (const QString error = saveFile(file_); !error.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("Save properties"), error);
  }
}

void MainWindow::saveAs() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save properties"),
                                                    file_, FileFilter);
  if (path.isEmpty()) return;
  if (const QString error = saveFile(path); !error.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("Save properties"), error);
  }
}

}  // namespace qvdemo
