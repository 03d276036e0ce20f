// Speed of one interactive step through the real widgets on Qt's offscreen platform: an input
// event sent to a shown window, then the frame Qt paints in answer into the window's backing
// store. The calendar's steps are one move of a drag selection, one click on another day, and one
// arrow key moving the focus day; QCalendarWidget's step is one click on another day.
//
//   ./build-rel/bench/qvinteractionbench --benchmark_repetitions=5
//                                        --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QFont>
#include <QGridLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QTableView>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QtPlatform.h"
#include "qvcalendar/qt/Headless.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "WithMinimum.h"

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

// A calendar widget of 3 x 4 months from November 2025 in a shown top-level window.
struct ShownCalendar {
  ShownCalendar() {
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
    host = widget.childAt(0, 0);
  }
  // The centre of day i of week row 2 of the first month, which lies wholly in it.
  QPoint Centre(int i) const {
    const qv::TRect r = widget.calendar().CellRect(0, 0, i, 2);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // A message straight to the calendar's window procedure: the Qt backend delivers no keys and
  // no keyboard focus to it yet.
  void Message(std::uint32_t msg, std::uintptr_t wParam) {
    const qv::HWND h = widget.calendar().Handle();
    qv::CallWindowProc(qv::qt::ApplicationPlatform().WindowProc(h), h, msg, wParam, 0);
  }

  QWidget window;
  QVCalendarWidget widget{&window};
  QWidget* host = nullptr;
};

// Times step(i) for i = 0, 1, 2, ... and the paint each asks for; fails when a step was not
// painted.
template <class Step>
void TimePaintedSteps(benchmark::State& state, QWidget* painted, Step step) {
  PaintCounter counter;
  painted->installEventFilter(&counter);
  std::size_t i = 0;
  for (auto _ : state) {
    step(i++);
    PaintPending();
  }
  painted->removeEventFilter(&counter);
  if (counter.paints < state.iterations()) state.SkipWithError("a step was not painted");
}

void BM_CalendarDragStep(benchmark::State& state) {
  ShownCalendar shown;
  QWidget* host = shown.host;
  // The drag holds on the third day of the row and moves between its fourth and fifth, so the
  // selection grows and shrinks by a day at every step.
  const auto centre = [&](int i) { return shown.Centre(i); };
  const QPoint targets[] = {centre(3), centre(4)};
  SendMouse(host, QEvent::MouseButtonPress, centre(2), Qt::LeftButton, Qt::LeftButton);
  PaintPending();

  // Both targets once before timing, checking that each really changes the selection.
  std::vector<QList<QDate>> selections;
  for (const QPoint& at : targets) {
    SendMouse(host, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    PaintPending();
    selections.push_back(shown.widget.selectedDates());
  }
  if (selections[0] == selections[1]) state.SkipWithError("the drag does not change the selection");

  TimePaintedSteps(state, host, [&](std::size_t i) {
    SendMouse(host, QEvent::MouseMove, targets[i % 2], Qt::NoButton, Qt::LeftButton);
  });
  SendMouse(host, QEvent::MouseButtonRelease, targets[0], Qt::LeftButton, Qt::NoButton);
  PaintPending();
}

// A press and a release on the third and the fourth day of the row in turn, as the
// QCalendarWidget step below clicks: the selection moves from one day to the other.
void BM_CalendarClickStep(benchmark::State& state) {
  ShownCalendar shown;
  QWidget* host = shown.host;
  const QPoint targets[] = {shown.Centre(2), shown.Centre(3)};
  const auto click = [&](QPoint at) {
    SendMouse(host, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(host, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  };
  std::vector<QList<QDate>> selections;
  for (const QPoint& at : targets) {
    click(at);
    PaintPending();
    selections.push_back(shown.widget.selectedDates());
  }
  if (selections[0] == selections[1]) state.SkipWithError("the clicks do not change the selection");
  TimePaintedSteps(state, host, [&](std::size_t i) { click(targets[i % 2]); });
}

// Right and Left in turn with the calendar focused: the focus ring moves a day and back.
void BM_CalendarKeyStep(benchmark::State& state) {
  ShownCalendar shown;
  shown.Message(qv::WM_SETFOCUS, 0);
  PaintPending();
  const QDate start = shown.widget.focusDate();
  shown.Message(qv::WM_KEYDOWN, qv::VK_RIGHT);
  PaintPending();
  if (shown.widget.focusDate() == start) state.SkipWithError("the key does not move the focus day");
  shown.Message(qv::WM_KEYDOWN, qv::VK_LEFT);
  PaintPending();
  TimePaintedSteps(state, shown.host, [&](std::size_t i) {
    shown.Message(qv::WM_KEYDOWN, i % 2 ? qv::VK_LEFT : qv::VK_RIGHT);
  });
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
  };

  std::vector<QDate> selections;
  for (const QPoint& at : targets) {
    click(at);
    PaintPending();
    selections.push_back(calendars[0]->selectedDate());
  }
  if (selections[0] == selections[1]) state.SkipWithError("the clicks do not change the selection");

  TimePaintedSteps(state, viewport, [&](std::size_t i) { click(targets[i % 2]); });
}

void BM_QCalendarWidgetClickStep(benchmark::State& state) { ClickSteps(state, 12); }
void BM_OneQCalendarWidgetClickStep(benchmark::State& state) { ClickSteps(state, 1); }

}  // namespace

BENCHMARK(BM_CalendarDragStep)->Apply(qvbench::WithMinimum);
BENCHMARK(BM_CalendarClickStep)->Apply(qvbench::WithMinimum);
BENCHMARK(BM_CalendarKeyStep)->Apply(qvbench::WithMinimum);
BENCHMARK(BM_QCalendarWidgetClickStep)->Apply(qvbench::WithMinimum);
BENCHMARK(BM_OneQCalendarWidgetClickStep)->Apply(qvbench::WithMinimum);

int main(int argc, char** argv) {
  qv::qt::PrepareHeadless();
  QApplication app(argc, argv);
  // The tests' locale and font, as qvquickinteractionbench sets them for the Qt Quick scenes.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
