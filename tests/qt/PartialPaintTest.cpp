// Partial repaints, pixel for pixel: a paint of any part of the calendar sets the pixels of that
// part as a whole paint does and leaves the rest alone, and the region a step asks Qt to repaint,
// repainted onto the picture before the step, gives the picture after it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <functional>
#include <ostream>
#include <string>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPaintDevice.h"
#include "qvcalendar/qt/QtPlatform.h"
#include "qvcalendar/qt/RenderToImage.h"

namespace {

using qv::TRect;

qv::TDate D(int year, int month, int day) { return qv::EncodeDate(year, month, day); }

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// "" when the pictures agree inside area and, outside it, after equals outside (when given);
// else where they first differ.
std::string FirstDifference(const QImage& after, const QImage& expected, const QRect& area,
                            const QImage* outside = nullptr) {
  if (after.size() != expected.size()) return "the sizes differ";
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      const bool inside = area.contains(x, y);
      if (!inside && !outside) continue;
      const QRgb want = inside ? expected.pixel(x, y) : outside->pixel(x, y);
      if (after.pixel(x, y) != want) {
        return (inside ? "inside at " : "outside at ") + std::to_string(x) + "," +
               std::to_string(y);
      }
    }
  }
  return "";
}

// ---- Any part of a calendar ----

struct PartCase {
  const char* name;
  // The part, from the calendar's geometry.
  std::function<TRect(const qv::TQVCalendar&)> part;
  friend void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }
};

TRect Column(int x, int top, int bottom) { return {x, top, x + 1, bottom}; }
TRect Row(int y, int left, int right) { return {left, y, right, y + 1}; }

const PartCase partCases[] = {
    {"OneCell", [](const qv::TQVCalendar& c) { return c.CellRect(1, 1, 3, 2); }},
    {"PixelOfADayNumber",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CellRect(0, 0, 2, 2);
       const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
       return TRect{x, y, x + 1, y + 1};
     }},
    // The edge above the captions of the second row lies in the first row's panels.
    {"RowAboveASecondRowCaption",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CaptionRect(0, 1);
       return Row(r.Top - 1, r.Left, r.Right + 4);
     }},
    // A 3D caption's frame reaches a pixel into the next panel.
    {"FirstColumnOfASecondColumnPanel",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CaptionRect(1, 0);
       return Column(r.Left, 0, c.MonthHeight());
     }},
    {"LastColumnOfAFirstColumnPanel",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CaptionRect(0, 1);
       return Column(r.Right - 1, r.Top, r.Top + c.MonthHeight());
     }},
    {"TitlesLine",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CaptionRect(2, 0);
       return Row(r.Bottom + c.TitlesHeight() - 1, r.Left - 2, r.Right + 2);
     }},
    {"WeekNumbersLine",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CaptionRect(1, 1);
       return Column(r.Left + c.BorderWidth() - 2, r.Top, r.Top + c.MonthHeight());
     }},
    {"AWeekNumber", [](const qv::TQVCalendar& c) { return c.WeekNumberRect(2, 1, 3); }},
    {"AcrossFourPanels",
     [](const qv::TQVCalendar& c) {
       const TRect r = c.CaptionRect(1, 1);
       return TRect{r.Left - 9, r.Top - 9, r.Left + 9, r.Top + 9};
     }},
    {"PrevMonthButton", [](const qv::TQVCalendar& c) {
       return TRect{0, 0, c.CaptionHeight() / 2, c.CaptionHeight() / 2}; }},
    {"NextMonthButtonEdge", [](const qv::TQVCalendar& c) {
       return Column(c.ClientWidth() - c.CaptionHeight(), 0, c.CaptionHeight()); }},
    {"Everything", [](const qv::TQVCalendar& c) { return c.ClientRect(); }},
};

class PartialPaintTest : public ::testing::TestWithParam<PartCase> {
 protected:
  // Three by two months with every part a panel can have: neighbouring days, week numbers,
  // lines and dividers, a selected range across panels, today and the focus ring.
  void SetUp() override {
    cal.SetMonthsInWidth(3);
    cal.SetMonthsInHeight(2);
    cal.SetShowPrevMonth(true);
    cal.SetShowNextMonth(true);
    cal.SetShowWeekNumbers(true);
    cal.SetBorderWidth(16);
    cal.SetShowDividers(true);
    cal.SetShowLines(true);
    cal.SelectDates(D(2026, 3, 28), D(2026, 4, 3));
    cal.HandleNeeded();
    sim.SetFocus(cal.Handle());
  }
  qv::sim::SimPlatform sim{D(2026, 3, 10)};
  qv::PlatformScope scope{sim};
  qv::TQVCalendar cal;
};

TEST_P(PartialPaintTest, SetsThePartsPixelsAsAWholePaintAndNoOthers) {
  for (const bool flat : {true, false}) {
    cal.SetFlatLook(flat);
    QImage whole;
    qv::qt::RenderToImage(cal, whole);
    const TRect part = GetParam().part(cal);
    QImage partial(whole.size(), QImage::Format_RGB32);
    partial.fill(Qt::magenta);
    const QImage untouched = partial;
    {
      QPainter painter(&partial);
      qv::qt::QtPaintDevice device(painter, ToQRect(part));
      cal.PaintTo(device, part);
    }
    EXPECT_EQ(FirstDifference(partial, whole, ToQRect(part), &untouched), "")
        << (flat ? "flat" : "3D");
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, PartialPaintTest, ::testing::ValuesIn(partCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Steps through the widget ----

// Collects the regions Qt paints a widget in.
class PaintedRegion : public QObject {
 public:
  QRegion region;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

class WidgetStepTest;

struct WidgetStep {
  const char* name;
  std::function<void(WidgetStepTest&)> prepare;  // before the picture before the step
  std::function<void(WidgetStepTest&)> step;
  bool partial;  // whether the step repaints less than the whole window
  friend void PrintTo(const WidgetStep& s, std::ostream* os) { *os << s.name; }
};

// A shown widget of 3 x 4 months with its default frame, focused as far as the calendar knows (the
// focus ring shows), 10 March 2026 clicked.
class WidgetStepTest : public ::testing::TestWithParam<WidgetStep> {
 public:
  WidgetStepTest() {
    widget.setToday(QDate(2026, 3, 10));
    widget.setMonthsInWidth(3);
    widget.setMonthsInHeight(4);
    widget.calendar().SetYear(2026);
    widget.calendar().SetMonth(3);
    window.resize(widget.size());
    window.show();
    for (int i = 0; i < 100 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i) {
      QCoreApplication::processEvents();
    }
    Message(qv::WM_SETFOCUS, 0);
    Click(D(2026, 3, 10));
    QCoreApplication::processEvents();
  }

  QWidget* Host() { return qv::qt::ApplicationPlatform().Widget(widget.calendar().Handle()); }
  // A window message straight to the calendar's window procedure: the Qt backend delivers no keys
  // and no focus of its own.
  void Message(std::uint32_t msg, std::uintptr_t wParam) {
    const qv::HWND h = widget.calendar().Handle();
    qv::CallWindowProc(qv::qt::ApplicationPlatform().WindowProc(h), h, msg, wParam, 0);
  }
  void Mouse(QEvent::Type type, qv::TDate day, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers) {
    QPoint at;
    const qv::TQVCalendar& c = widget.calendar();
    for (int row = 0; row < c.MonthsInHeight(); ++row) {
      for (int column = 0; column < c.MonthsInWidth(); ++column) {
        for (int i = 0; i < 7; ++i) {
          for (int t = 0; t < 6; ++t) {
            if (c.Months()[column][row].Cells[i][t].Date != day) continue;
            const TRect r = c.CellRect(column, row, i, t);
            const qv::TPoint s = c.ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
            at = Host()->mapFromGlobal(QPoint(s.X, s.Y));
          }
        }
      }
    }
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(Host()->mapToGlobal(at)), button, buttons,
                      modifiers);
    QCoreApplication::sendEvent(Host(), &event);
  }
  void Click(qv::TDate day, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, day, Qt::LeftButton, modifiers);
    Mouse(QEvent::MouseButtonRelease, day, Qt::NoButton, modifiers);
  }

  QWidget window;
  qv::qt::QVCalendarWidget widget{&window};
};

const WidgetStep widgetSteps[] = {
    {"ClickOnAnotherDay", nullptr, [](WidgetStepTest& t) { t.Click(D(2026, 7, 22)); }, true},
    {"DragExtendsTheRange", nullptr,
     [](WidgetStepTest& t) {
       t.Mouse(QEvent::MouseButtonPress, D(2026, 3, 10), Qt::LeftButton, Qt::NoModifier);
       t.Mouse(QEvent::MouseMove, D(2026, 3, 13), Qt::LeftButton, Qt::NoModifier);
       t.Mouse(QEvent::MouseButtonRelease, D(2026, 3, 13), Qt::NoButton, Qt::NoModifier);
     },
     true},
    {"ControlClickAddsToTheList",
     [](WidgetStepTest& t) {
       t.widget.calendar().SetMultiSelect(true);
       t.widget.calendar().AddSelection(D(2026, 4, 2), D(2026, 4, 2));
     },
     [](WidgetStepTest& t) { t.Click(D(2026, 5, 14), Qt::ControlModifier); }, true},
    {"KeyRightMovesTheFocusRing", nullptr,
     [](WidgetStepTest& t) { t.Message(qv::WM_KEYDOWN, qv::VK_RIGHT); }, true},
    {"KeyDownMovesTheFocusRing", nullptr,
     [](WidgetStepTest& t) { t.Message(qv::WM_KEYDOWN, qv::VK_DOWN); }, true},
    {"NextPage", nullptr, [](WidgetStepTest& t) { t.widget.calendar().GotoNextMonth(); }, false},
};

TEST_P(WidgetStepTest, RepaintingTheAskedRegionOntoTheOldPictureGivesTheNewOne) {
  if (GetParam().prepare) {
    GetParam().prepare(*this);
    QCoreApplication::processEvents();
  }
  QWidget* host = Host();
  const QImage before = host->grab().toImage();
  PaintedRegion painted;
  host->installEventFilter(&painted);
  GetParam().step(*this);
  QCoreApplication::processEvents();
  host->removeEventFilter(&painted);
  ASSERT_FALSE(painted.region.isEmpty());
  const bool partial = painted.region != QRegion(host->rect());
  EXPECT_EQ(partial, GetParam().partial) << "painted " << painted.region.boundingRect().width()
                                         << " x " << painted.region.boundingRect().height();

  QImage repainted = before;
  host->render(&repainted, painted.region.boundingRect().topLeft(), painted.region, {});
  const QImage after = host->grab().toImage();
  EXPECT_EQ(FirstDifference(repainted, after, host->rect()), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, WidgetStepTest, ::testing::ValuesIn(widgetSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
