// Speed of a full paint through the QPainter device, beside three references measured in the same
// run: the same picture drawn with QPainter as carefully as it can be (the floor for any engine that
// paints through QPainter), the same picture with plain, naive QPainter calls, and twelve
// QCalendarWidgets, the widget a Qt user would otherwise pick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendar/QVCalendar.h"
#include "host/Locale.h"
#include "host/sim/SimPlatform.h"
#include "qt/Headless.h"
#include "qt/QtPaintDevice.h"

namespace {

using namespace qv;

struct Grid {
  int columns, rows;
};

// A calendar from November 2025 with today, a selected week and the weekends marked.
struct Scene {
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  TQVCalendar calendar;
  QImage image;
  qt::QtTextCache texts;  // kept between paints, as a widget keeps it

  explicit Scene(Grid grid) {
    calendar.SetBorderStyle(bsNone);
    calendar.SetMonthsInWidth(grid.columns);
    calendar.SetMonthsInHeight(grid.rows);
    calendar.SetYear(2025);
    calendar.SetMonth(11);
    calendar.SelectDates(EncodeDate(2026, 3, 9), EncodeDate(2026, 3, 15));
    calendar.SetOnMark([](TObject*, TDate day, bool& mark) {
      const int weekday = DayOfWeek(day);
      mark = weekday == 1 || weekday == 7;
    });
    calendar.HandleNeeded();
    image = QImage(calendar.ClientWidth(), calendar.ClientHeight(), QImage::Format_RGB32);
  }
};

Grid GridOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void BM_PaintCalendar(benchmark::State& state) {
  Scene scene(GridOf(state));
  for (auto _ : state) {
    QPainter painter(&scene.image);
    qt::QtPaintDevice device(painter, &scene.texts);
    scene.calendar.PaintTo(device);
  }
}

// How a QPainter picture draws its texts and sets its pen: two ways below.
class TextPen {
 public:
  explicit TextPen(const TQVCalendar& c)
      : regular_(qt::MakeQFont(ResolvedFont(c.Font()))), bold_(regular_) {
    bold_.setWeight(QFont::Bold);
  }
  virtual ~TextPen() = default;
  virtual void Begin() {}
  virtual void Pen(QPainter& p, const QColor& colour) = 0;
  // Text centred in box.
  virtual void Text(QPainter& p, const TRect& box, const std::string& text, bool bold,
                    const QColor& colour) = 0;

 protected:
  QFont regular_, bold_;
};

// The calendar's picture with nothing but QPainter calls: background, flat captions with their
// frame and text, weekday initials, underline, day numbers (bold when marked, on the selection
// colour when selected) and the today outline. Fonts and colours as the calendar uses them.
void PaintWithQPainter(QPainter& p, const TQVCalendar& c, TextPen& pen) {
  const QColor face(0xC0, 0xC0, 0xC0), light(Qt::white), shadow(0x80, 0x80, 0x80);
  const QColor selection(0x00, 0x00, 0x80);
  pen.Begin();
  p.fillRect(0, 0, p.device()->width(), p.device()->height(), Qt::white);
  for (int row = 0; row < c.MonthsInHeight(); ++row) {
    for (int column = 0; column < c.MonthsInWidth(); ++column) {
      const TQVMonthData& m = c.Months()[column][row];
      const TRect cap = c.CaptionRect(column, row);
      p.fillRect(cap.Left, cap.Top, cap.Width(), cap.Height(), face);
      p.fillRect(cap.Left, cap.Top, cap.Width(), 1, light);
      p.fillRect(cap.Left, cap.Top, 1, cap.Height(), light);
      p.fillRect(cap.Left, cap.Bottom - 1, cap.Width(), 1, shadow);
      p.fillRect(cap.Right - 1, cap.Top, 1, cap.Height(), shadow);
      pen.Text(p, cap, LongMonthNames(m.Month) + " " + IntToStr(m.Year), false, Qt::black);
      for (int i = 0; i < 7; ++i) {
        pen.Text(p, c.TitleRect(column, row, i),
                 ShortDayNames((c.WeekStart() + i) % 7 + 1).substr(0, 1), false, Qt::black);
      }
      const TRect first = c.TitleRect(column, row, 0);
      p.fillRect(first.Left - 1, first.Bottom - 1, 7 * c.DayWidth() + 1, 1, Qt::black);
      for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < 7; ++i) {
          const TQVDayCell& cell = m.Cells[i][t];
          if (!(cell.Flags & dcShown)) continue;
          const TRect r = c.CellRect(column, row, i, t);
          const bool selected = c.IsDaySelected(cell.Date);
          if (selected) p.fillRect(r.Left, r.Top, r.Width(), r.Height(), selection);
          pen.Text(p, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2},
                   std::string(cell.Text, static_cast<std::size_t>(cell.TextLength)),
                   (cell.Flags & dcMarked) != 0, selected ? Qt::white : Qt::black);
          if (cell.Flags & dcToday) {
            pen.Pen(p, Qt::red);
            p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
          }
        }
      }
    }
  }
}

// Naive: every text laid out as it is drawn, the font and the pen set for every one.
class NaiveTextPen : public TextPen {
 public:
  using TextPen::TextPen;
  void Pen(QPainter& p, const QColor& colour) override { p.setPen(colour); }
  void Text(QPainter& p, const TRect& box, const std::string& text, bool bold,
            const QColor& colour) override {
    p.setFont(bold ? bold_ : regular_);
    p.setPen(colour);
    p.drawText(QRect(box.Left, box.Top, box.Width(), box.Height()), Qt::AlignCenter,
               QString::fromStdString(text));
  }
};

// Careful, as an engineer would write it for speed: every distinct text laid out once
// (QStaticText) and kept across frames, the font and the pen set only when they change, no state
// saved or restored, no clipping (every text fits its box).
class CarefulTextPen : public TextPen {
 public:
  using TextPen::TextPen;
  void Begin() override {
    fontBold_ = -1;
    pen_ = QColor();
  }
  void Pen(QPainter& p, const QColor& colour) override {
    if (pen_ == colour) return;
    p.setPen(colour);
    pen_ = colour;
  }
  void Text(QPainter& p, const TRect& box, const std::string& text, bool bold,
            const QColor& colour) override {
    QStaticText& laid = (bold ? boldTexts_ : texts_)[text];
    if (laid.text().isEmpty()) {
      laid.setText(QString::fromStdString(text));
      laid.setTextFormat(Qt::PlainText);
      laid.setPerformanceHint(QStaticText::AggressiveCaching);
      laid.prepare(QTransform(), bold ? bold_ : regular_);
    }
    if (fontBold_ != static_cast<int>(bold)) {
      p.setFont(bold ? bold_ : regular_);
      fontBold_ = bold;
    }
    Pen(p, colour);
    const QSizeF size = laid.size();
    p.drawStaticText(QPointF(box.Left + (box.Width() - size.width()) / 2,
                             box.Top + (box.Height() - size.height()) / 2),
                     laid);
  }

 private:
  std::map<std::string, QStaticText> texts_, boldTexts_;
  int fontBold_ = -1;
  QColor pen_;
};

template <class Pen>
void BM_PaintQPainter(benchmark::State& state) {
  Scene scene(GridOf(state));
  Pen pen(scene.calendar);
  {
    // Whatever the pen keeps between frames, it has before the first measured one.
    QPainter warmUp(&scene.image);
    PaintWithQPainter(warmUp, scene.calendar, pen);
  }
  for (auto _ : state) {
    QPainter painter(&scene.image);
    PaintWithQPainter(painter, scene.calendar, pen);
  }
}

// Twelve QCalendarWidgets, one a month from November 2025, rendered into one image in a 3 x 4
// grid.
void BM_PaintTwelveQCalendarWidgets(benchmark::State& state) {
  std::vector<std::unique_ptr<QCalendarWidget>> widgets;
  for (int i = 0; i < 12; ++i) {
    auto w = std::make_unique<QCalendarWidget>();
    w->setCurrentPage(2025 + (10 + i) / 12, (10 + i) % 12 + 1);
    w->resize(w->sizeHint());
    widgets.push_back(std::move(w));
  }
  const QSize cell = widgets[0]->size();
  QImage image(cell.width() * 3, cell.height() * 4, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    for (int i = 0; i < 12; ++i) {
      widgets[static_cast<std::size_t>(i)]->render(
          &painter, QPoint((i % 3) * cell.width(), (i / 3) * cell.height()));
    }
  }
}

}  // namespace

// Over repetitions, the minimum beside Google Benchmark's median.
void WithMinimum(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  });
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PaintCalendar)->Args({3, 4})->Args({10, 10})->Apply(WithMinimum);
// The floor for anything that paints through QPainter, and the naive way.
BENCHMARK(BM_PaintQPainter<CarefulTextPen>)->Args({3, 4})->Args({10, 10})->Apply(WithMinimum);
BENCHMARK(BM_PaintQPainter<NaiveTextPen>)->Args({3, 4})->Args({10, 10})->Apply(WithMinimum);
BENCHMARK(BM_PaintTwelveQCalendarWidgets)->Apply(WithMinimum);

int main(int argc, char** argv) {
  qt::PrepareHeadless();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
