#pragma once
// The demo's window: the calendar in the middle, the property panel on the right, the event
// log below, month navigation, the examples of answering events, a dark palette and the
// calendar's locale on the tool bar, and property files in the File menu.

#include <QDate>
#include <QMainWindow>
#include <QString>
#include <QWindow>

#include <memory>

class QAction;
class QComboBox;
class QToolBar;

namespace qv::qt {
class QVCalendarWidget;
}

namespace qvdemo {

class CalendarEvents;
class EventLog;
class PropertyPanel;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // today, when valid, fixes the day that the calendar takes as today, for repeatable pictures;
  // the months around today's are shown.
  explicit MainWindow(const QDate& today = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  qv::qt::QVCalendarWidget& calendar() { return *calendar_; }
  PropertyPanel& propertyPanel() { return *panel_; }
  EventLog& log() { return *log_; }
  CalendarEvents& events() { return *events_; }
  QAction& customDrawAction() { return *customDraw_; }
  QAction& darkAction() { return *dark_; }
  // The calendar's locale, by name (en_US, ar_EG...).
  QComboBox& localeChooser() { return *locales_; }

  // Read and write the calendar's property file; an empty string on success, else the message
  // for the user, naming the file (and the line of a bad one). A bad file changes nothing.
  QString openFile(const QString& path);
  QString saveFile(const QString& path);

 private:
  void buildCalendar();
  void buildDocks();
  void buildActions();
  // The palette switch and the locale chooser, on the tool bar.
  void buildAppearance(QToolBar& bar);
  void setDark(bool dark);
  void chooseLocale(int index);
  // The months from the one before today's, today's in the second panel.
  void showTodaysMonths();
  // After the calendar changed under the property panel: its rows and the actions show it again.
  void calendarChanged();
  // The actions that stand for properties show the calendar's values.
  void syncActions();
  void logPropertySet(const QString& name, const QString& asked, const QString& held);
  void setCurrentFile(const QString& path);
  void open();
  void save();
  void saveAs();
  // The Qt Quick page in a window of its own, opened again if it is open.
  void openQmlPage();

  EventLog* log_ = nullptr;
  qv::qt::QVCalendarWidget* calendar_ = nullptr;
  CalendarEvents* events_ = nullptr;
  PropertyPanel* panel_ = nullptr;
  QAction* customDraw_ = nullptr;
  QAction* dark_ = nullptr;
  QComboBox* locales_ = nullptr;
  QString file_;
  QDate today_;
  std::unique_ptr<QWindow> qmlPage_;
};

}  // namespace qvdemo
