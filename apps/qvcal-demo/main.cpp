// qvcal-demo: the calendar widget with a property panel, an event log and property files.
// With --screenshot it saves a picture of its window (after a scripted tour with --tour) and
// quits, for documentation and tests.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

#include <cstdio>

#include "Appearance.h"
#include "DemoOptions.h"
#include "MainWindow.h"
#include "Screenshot.h"
#include "Tour.h"
#ifdef QVDEMO_WITH_QML
#include <QQuickView>

#include "QmlPage.h"
#endif

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(qPrintable(QStringLiteral("qvcal-demo: ") + text + "\n"), stream);
}

// Until the window system shows the window (five seconds at most), its geometry and its
// children's are not final.
void WaitUntilShown(QWidget& window) {
  window.show();
  const QDeadlineTimer deadline(5000);
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  QApplication::processEvents();
}

bool RunTour(qvdemo::MainWindow& window, const qvdemo::DemoOptions& options,
             QWidget*& monthList, QString& error) {
  qvdemo::Tour tour(window.calendar());
  if (!tour.selectWeek(error)) return false;
  if (options.tourPopup && !tour.openMonthList(error)) return false;
  monthList = tour.monthList();
  return true;
}

int Screenshot(qvdemo::MainWindow& window, const qvdemo::DemoOptions& options) {
  WaitUntilShown(window);
  QWidget* monthList = nullptr;
  QString error;
  if (options.tour && !RunTour(window, options, monthList, error)) {
    Print(stderr, error);
    return 1;
  }
  // The log's counted events are written when the application is idle.
  QApplication::processEvents();
  const qvdemo::Screenshot shot = qvdemo::TakeScreenshot(window, monthList);
  if (!qvdemo::SaveScreenshot(shot, options.screenshot, error)) {
    Print(stderr, error);
    return 1;
  }
  Print(stdout, QStringLiteral("saved %1, %2").arg(options.screenshot, qvdemo::DescribeScreenshot(shot)));
  return 0;
}

#ifdef QVDEMO_WITH_QML
// The Qt Quick page alone; with --screenshot its picture, as the scene renders it.
int RunQmlPage(const qvdemo::DemoOptions& options) {
  if (options.dark) QApplication::setPalette(qvdemo::DarkPalette());
  // An item has no locale of its own: the page is in the application's.
  if (!options.locale.isEmpty()) {
    const QLocale locale(options.locale);
    QLocale::setDefault(locale);
    QApplication::setLayoutDirection(locale.textDirection());
  }
  QString error;
  std::unique_ptr<QQuickView> page = qvdemo::OpenQmlPage(options.today, error);
  if (!page) {
    Print(stderr, error);
    return 1;
  }
  if (options.screenshot.isEmpty()) return QApplication::exec();
  const QDeadlineTimer deadline(5000);
  while (!page->isExposed() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  if (options.tour) qvdemo::SelectWeekOnQmlPage(*page, options.today.isValid() ? options.today : QDate::currentDate());
  QApplication::processEvents();
  const QImage picture = page->grabWindow();
  const qvdemo::Screenshot shot{picture, QRect(QPoint(0, 0), picture.size()), {}};
  if (!qvdemo::SaveScreenshot(shot, options.screenshot, error)) {
    Print(stderr, error);
    return 1;
  }
  Print(stdout, QStringLiteral("saved %1, %2").arg(options.screenshot, qvdemo::DescribeScreenshot(shot)));
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  qvdemo::DemoOptions options;
  QString message;
  switch (qvdemo::ParseDemoOptions(QApplication::arguments(), options, message)) {
    case qvdemo::ParseOutcome::Help:
      std::fputs(qPrintable(message), stdout);
      return 0;
    case qvdemo::ParseOutcome::Error:
      Print(stderr, message + " (--help lists the options)");
      return 2;
    case qvdemo::ParseOutcome::Run:
      break;
  }
#ifdef QVDEMO_WITH_QML
  if (options.qml) return RunQmlPage(options);
#endif
  qvdemo::MainWindow window(options.today);
  if (!options.properties.isEmpty()) {
    if (const QString error = window.openFile(options.properties); !error.isEmpty()) {
      Print(stderr, error);
      return 2;
    }
  }
  window.darkAction().setChecked(options.dark);
  if (!options.locale.isEmpty()) {
    window.localeChooser().setCurrentIndex(window.localeChooser().findData(options.locale));
    // Another language's names may ask for larger cells: the scroll area's hint follows them.
    window.centralWidget()->updateGeometry();
    window.layout()->activate();
    window.resize(window.sizeHint());
  }
  if (!options.screenshot.isEmpty()) return Screenshot(window, options);
  window.show();
  return QApplication::exec();
}
