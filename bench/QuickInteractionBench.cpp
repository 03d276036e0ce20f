// Speed of one drag step in a Qt Quick scene on the offscreen platform with Qt Quick's software
// renderer: a mouse move sent to a shown QQuickView while the left button is held, then the frame
// Qt Quick renders in answer into the window's backing store. The scenes are the calendar item
// (QML type QVCalendar) of 3 x 4 months, and twelve of Qt Quick Controls' MonthGrids in a 3 x 4
// grid with a MouseArea selecting the days dragged over (MonthGridReference.qml). The widget's
// drag step is BM_CalendarDragStep of qvinteractionbench: the item carries its own copy of the
// core and the Qt backend, so one program does not link the widget beside it.
//
//   ./build-rel/bench/qvquickinteractionbench --benchmark_repetitions=10
//                                             --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <memory>
#include <vector>

#include "qvcalendar/quick/QVCalendarItem.h"
#include "WithMinimum.h"

namespace {

using qv::quick::QVCalendarItem;

// A scene shown in a view of its root item's size, counting the frames the view renders.
struct ShownScene {
  explicit ShownScene(const QByteArray& qml, const QUrl& url = {}) {
    view.engine()->addImportPath(QStringLiteral(QV_QML_DIR));
    QObject::connect(&view, &QQuickWindow::frameSwapped, [this] { ++frames; });
    component.setData(qml, url);
    root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
      error = component.errorString().toStdString();
      return;
    }
    view.setContent(url, &component, root);
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.show();
    for (int i = 0; i < 1000 && !view.isExposed(); ++i) QCoreApplication::processEvents();
    Settle();
  }
  // Lets the view render whatever is pending, so that a step renders only what it changed.
  void Settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 50) QCoreApplication::processEvents();
  }
  // Runs the event loop until the view has rendered one more frame; false when none came within
  // a second.
  bool RenderFrame() {
    const int before = frames;
    QElapsedTimer clock;
    clock.start();
    while (frames == before) {
      QCoreApplication::processEvents();
      if (clock.elapsed() > 1000) return false;
    }
    return true;
  }
  // Whether the scene stays still without input: a scene that renders on its own would time its
  // own frames beside the step's.
  bool RendersOnItsOwn() {
    const int before = frames;
    Settle();
    return frames != before;
  }
  // The global position matters: the delivery maps it back into the window.
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
  }

  QQuickView view;
  QQmlComponent component{view.engine()};
  QQuickItem* root = nullptr;
  int frames = 0;
  std::string error;
};

// Holds the left button on `anchor` and times moves to targets[0] and targets[1] in turn, each
// with the frame rendered in answer; `selection()` tells whether the two moves select differently.
template <class Selection>
void TimeDragSteps(benchmark::State& state, ShownScene& scene, QPointF anchor,
                   const QPointF (&targets)[2], Selection selection) {
  scene.Mouse(QEvent::MouseButtonPress, anchor, Qt::LeftButton, Qt::LeftButton);
  scene.RenderFrame();
  std::vector<decltype(selection())> selections;
  for (const QPointF& at : targets) {
    scene.Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    if (!scene.RenderFrame()) return state.SkipWithError("a move was not rendered");
    selections.push_back(selection());
  }
  if (selections[0] == selections[1]) return state.SkipWithError("the drag does not change the selection");
  if (scene.RendersOnItsOwn()) return state.SkipWithError("the scene renders without input");

  bool rendered = true;
  std::size_t i = 0;
  for (auto _ : state) {
    scene.Mouse(QEvent::MouseMove, targets[i++ % 2], Qt::NoButton, Qt::LeftButton);
    rendered = scene.RenderFrame() && rendered;
  }
  // The release selects nothing new: there may be no frame to wait for.
  scene.Mouse(QEvent::MouseButtonRelease, targets[0], Qt::LeftButton, Qt::NoButton);
  scene.Settle();
  if (!rendered) state.SkipWithError("a step was not rendered");
}

// The calendar item as the widget's benchmark shows it: 3 x 4 months from November 2025, no
// border, today in March. The drag holds on the third day of week row 2 of the first month and
// moves between its fourth and fifth, so the selection grows and shrinks by a day at every step.
void BM_ItemDragStep(benchmark::State& state) {
  ShownScene scene(
      "import QVCalendar\n"
      "QVCalendar { monthsInWidth: 3; monthsInHeight: 4; borderStyle: QVCalendar.BsNone }\n");
  auto* item = qobject_cast<QVCalendarItem*>(scene.root);
  if (!item) return state.SkipWithError(scene.error.c_str());
  item->setToday(QDate(2026, 3, 10));
  item->setCurrentPage(2025, 11);
  scene.Settle();

  qv::TQVCalendar& c = item->calendar();
  const qv::TPoint origin = item->platform().ClientToScreen(c.Handle(), {0, 0});
  const auto centre = [&](int i) {
    const qv::TRect r = c.CellRect(0, 0, i, 2);
    return QPointF(origin.X + (r.Left + r.Right) / 2, origin.Y + (r.Top + r.Bottom) / 2);
  };
  const QPointF targets[] = {centre(3), centre(4)};
  // Which of the shown year's days are selected.
  const auto selection = [&] {
    std::vector<bool> days;
    for (QDate d(2025, 10, 26); d < QDate(2026, 11, 8); d = d.addDays(1)) days.push_back(item->isDaySelected(d));
    return days;
  };
  TimeDragSteps(state, scene, centre(2), targets, selection);
}

// Twelve MonthGrids dragged over in the same way: on the third day of week row 2 of the first
// month, then its fourth and fifth in turn.
void BM_MonthGridsDragStep(benchmark::State& state) {
  QFile file(QStringLiteral(QV_BENCH_DIR "/MonthGridReference.qml"));
  if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("MonthGridReference.qml not found");
  ShownScene scene(file.readAll(), QUrl::fromLocalFile(file.fileName()));
  if (!scene.root) return state.SkipWithError(scene.error.c_str());
  const auto centre = [&](int i) {
    QVariant at;
    QMetaObject::invokeMethod(scene.root, "cellCentre", Q_RETURN_ARG(QVariant, at),
                              Q_ARG(QVariant, 0), Q_ARG(QVariant, 2 * 7 + i));
    return at.toPointF();
  };
  const QPointF targets[] = {centre(3), centre(4)};
  const auto selection = [&] {
    return std::pair(scene.root->property("anchorKey").toInt(), scene.root->property("currentKey").toInt());
  };
  TimeDragSteps(state, scene, centre(2), targets, selection);
}

}  // namespace

BENCHMARK(BM_ItemDragStep)->Apply(qvbench::WithMinimum);
BENCHMARK(BM_MonthGridsDragStep)->Apply(qvbench::WithMinimum);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  // Qt Quick renders a frame on the window's update request, which the platform delivers 5 ms
  // after the request unless told otherwise: the step would time the pause.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  // One style whatever the machine's settings, so that the reference's controls are the same.
  qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
  QGuiApplication app(argc, argv);
  // The tests' locale and font, in which the item and the reference get the same sizes.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
