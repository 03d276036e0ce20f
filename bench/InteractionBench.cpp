// Speed of one interactive step through the real widgets on Qt's offscreen platform: a mouse event
// sent to a shown window, then the frame Qt paints in answer into the window's backing store. The
// calendar's step is one move of a drag selection; QCalendarWidget has no drag selection, so its
// step is one click on another day.
//
//   ./build-rel/bench/qvinteractionbench --benchmark_repetitions=5
//                                        --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTableView>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/Headless.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

using qv::qt::QVCalendarWidget;

// Counts the paint events of the widgets it watches: a step whose frame is not painted would time
// nothing but the event.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Shows the window and lets it paint its first frame, so that the steps repaint only what changed.
void ShowAndSettle(QWidget& window) {
  window.show();
  for (int i = 0; i < 100 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i) {
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
}

// The global position matters: the platform maps it back into the capturing window.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// Qt paints the update a step asked for when control is back in the event loop, as after a real
// event; here, at once.
void PaintPending() { QCoreApplication::processEvents(); }

void BM_CalendarDragStep(benchmark::State& state) {
  QWidget window;
  QVCalendarWidget widget(&window);
  // Without a border the calendar's client coordinates are the child widget's pixels.
  widget.setBorderStyle(QVCalendarWidget::bsNone);
  widget.setMonthsInWidth(3);
  widget.setMonthsInHeight(4);
  widget.setToday(QDate(2026, 3, 10));
  widget.calendar().SetYear(2025);
  widget.calendar().SetMonth(11);
  window.resize(widget.size());
  ShowAndSettle(window);

  // The calendar's own window; a window it replaced may linger hidden beside it until deleted.
  QWidget* host = widget.childAt(0, 0);
  // Week row 2 of a month lies wholly in it; the drag holds on its third day and moves between
  // its fourth and fifth, so the selection grows and shrinks by a day at every step.
  const auto centre = [&](int i) {
    const qv::TRect r = widget.calendar().CellRect(0, 0, i, 2);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  const QPoint targets[] = {centre(3), centre(4)};
  SendMouse(host, QEvent::MouseButtonPress, centre(2), Qt::LeftButton, Qt::LeftButton);
  PaintPending();

  // Both targets once before timing, checking that each really changes the selection.
  std::vector<QList<QDate>> selections;
  for (const QPoint& at : targets) {
    SendMouse(host, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    PaintPending();
    selections.push_back(widget.selectedDates());
  }
  if (selections[0] == selections[1]) state.SkipWithError("the drag does not change the selection");

  PaintCounter counter;
  host->installEventFilter(&counter);
  std::size_t step = 0;
  for (auto _ : state) {
    SendMouse(host, QEvent::MouseMove, targets[step++ % 2], Qt::NoButton, Qt::LeftButton);
    PaintPending();
  }
  host->removeEventFilter(&counter);
  if (counter.paints < state.iterations()) state.SkipWithError("a step was not painted");
  SendMouse(host, QEvent::MouseButtonRelease, targets[0], Qt::LeftButton, Qt::NoButton);
  PaintPending();
}

// Clicks alternately on two days of the first of `count` QCalendarWidgets, shown 3 to a row, one
// month each from November 2025.
void ClickSteps(benchmark::State& state, int count) {
  QWidget window;
  auto* grid = new QGridLayout(&window);
  std::vector<QCalendarWidget*> calendars;
  for (int i = 0; i < count; ++i) {
    auto* c = new QCalendarWidget;
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Selecting the first day also turns to its month.
    c->setSelectedDate(QDate(2025, 11, 1).addMonths(i));
    grid->addWidget(c, i / 3, i % 3);
    calendars.push_back(c);
  }
  ShowAndSettle(window);

  // The day cells are the items of the calendar's table view; row 0 holds the weekday names, and
  // row 3 lies wholly in the month.
  auto* view = calendars[0]->findChild<QTableView*>();
  QWidget* viewport = view->viewport();
  const QPoint targets[] = {view->visualRect(view->model()->index(3, 2)).center(),
                            view->visualRect(view->model()->index(3, 3)).center()};
  const auto click = [&](QPoint at) {
    SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    PaintPending();
  };

  std::vector<QDate> selections;
  for (const QPoint& at : targets) {
    click(at);
    selections.push_back(calendars[0]->selectedDate());
  }
  if (selections[0] == selections[1]) state.SkipWithError("the clicks do not change the selection");

  PaintCounter counter;
  viewport->installEventFilter(&counter);
  std::size_t step = 0;
  for (auto _ : state) click(targets[step++ % 2]);
  viewport->removeEventFilter(&counter);
  if (counter.paints < state.iterations()) state.SkipWithError("a step was not painted");
}

void BM_QCalendarWidgetClickStep(benchmark::State& state) { ClickSteps(state, 12); }
void BM_OneQCalendarWidgetClickStep(benchmark::State& state) { ClickSteps(state, 1); }

}  // namespace

// Over repetitions, the minimum beside Google Benchmark's median.
void WithMinimum(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  });
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_CalendarDragStep)->Apply(WithMinimum);
BENCHMARK(BM_QCalendarWidgetClickStep)->Apply(WithMinimum);
BENCHMARK(BM_OneQCalendarWidgetClickStep)->Apply(WithMinimum);

int main(int argc, char** argv) {
  qv::qt::PrepareHeadless();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
