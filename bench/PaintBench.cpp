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

// The same picture with nothing but QPainter calls: background, flat captions with their frame
// and text, weekday initials, underline, day numbers (bold when marked, on the selection colour
// when selected) and the today outline. Fonts and colours as the calendar uses them.
void PaintWithPlainQPainter(QPainter& p, const TQVCalendar& c) {
  const QFont font = qt::MakeQFont(ResolvedFont(c.Font()));
  QFont bold = font;
  bold.setWeight(QFont::Bold);
  const QColor face(0xC0, 0xC0, 0xC0), light(Qt::white), shadow(0x80, 0x80, 0x80);
  const QColor selection(0x00, 0x00, 0x80);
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
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(QRect(cap.Left, cap.Top, cap.Width(), cap.Height()), Qt::AlignCenter,
                 QString::fromStdString(LongMonthNames(m.Month) + " " + IntToStr(m.Year)));
      for (int i = 0; i < 7; ++i) {
        const TRect t = c.TitleRect(column, row, i);
        p.drawText(QRect(t.Left, t.Top, t.Width(), t.Height()), Qt::AlignCenter,
                   QString::fromStdString(ShortDayNames((c.WeekStart() + i) % 7 + 1).substr(0, 1)));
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
          p.setFont((cell.Flags & dcMarked) ? bold : font);
          p.setPen(selected ? Qt::white : Qt::black);
          p.drawText(QRect(r.Left + 2, r.Top + 2, r.Width() - 4, r.Height() - 4), Qt::AlignCenter,
                     QString::fromLatin1(cell.Text, cell.TextLength));
          if (cell.Flags & dcToday) {
            p.setPen(Qt::red);
            p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
          }
        }
      }
    }
  }
}

// The same picture as a competent engineer would draw it for speed with QPainter: every distinct
// text laid out once (QStaticText) and kept across frames, the font and the pen set only when they
// change, no state saved or restored, no clipping (every text fits its box).
class CarefulPainter {
 public:
  explicit CarefulPainter(const TQVCalendar& c)
      : regular_(qt::MakeQFont(ResolvedFont(c.Font()))), bold_(regular_) {
    bold_.setWeight(QFont::Bold);
  }

  void Paint(QPainter& p, const TQVCalendar& c) {
    fontBold_ = -1;
    pen_ = QColor();
    p.fillRect(0, 0, p.device()->width(), p.device()->height(), Qt::white);
    for (int row = 0; row < c.MonthsInHeight(); ++row) {
      for (int column = 0; column < c.MonthsInWidth(); ++column) PaintMonth(p, c, column, row);
    }
  }

 private:
  void PaintMonth(QPainter& p, const TQVCalendar& c, int column, int row) {
    const QColor face(0xC0, 0xC0, 0xC0), light(Qt::white), shadow(0x80, 0x80, 0x80);
    const QColor selection(0x00, 0x00, 0x80);
    const TQVMonthData& m = c.Months()[column][row];
    const TRect cap = c.CaptionRect(column, row);
    p.fillRect(cap.Left, cap.Top, cap.Width(), cap.Height(), face);
    p.fillRect(cap.Left, cap.Top, cap.Width(), 1, light);
    p.fillRect(cap.Left, cap.Top, 1, cap.Height(), light);
    p.fillRect(cap.Left, cap.Bottom - 1, cap.Width(), 1, shadow);
    p.fillRect(cap.Right - 1, cap.Top, 1, cap.Height(), shadow);
    Centred(p, cap, LongMonthNames(m.Month) + " " + IntToStr(m.Year), false, Qt::black);
    for (int i = 0; i < 7; ++i) {
      Centred(p, c.TitleRect(column, row, i),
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
        Centred(p, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2},
                std::string(cell.Text, static_cast<std::size_t>(cell.TextLength)),
                (cell.Flags & dcMarked) != 0, selected ? Qt::white : Qt::black);
        if (cell.Flags & dcToday) {
          SetPen(p, Qt::red);
          p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
        }
      }
    }
  }

  void SetPen(QPainter& p, const QColor& colour) {
    if (pen_ == colour) return;
    p.setPen(colour);
    pen_ = colour;
  }

  void Centred(QPainter& p, const TRect& box, const std::string& text, bool bold,
               const QColor& colour) {
    auto& laid = (bold ? boldTexts_ : texts_)[text];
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
    SetPen(p, colour);
    const QSizeF size = laid.size();
    p.drawStaticText(QPointF(box.Left + (box.Width() - size.width()) / 2,
                             box.Top + (box.Height() - size.height()) / 2),
                     laid);
  }

  QFont regular_, bold_;
  std::map<std::string, QStaticText> texts_, boldTexts_;
  int fontBold_ = -1;
  QColor pen_;
};

// The floor: the careful drawing, its texts laid out before the first measured frame.
void BM_PaintCarefulQPainter(benchmark::State& state) {
  Scene scene(GridOf(state));
  CarefulPainter careful(scene.calendar);
  {
    QPainter warmUp(&scene.image);
    careful.Paint(warmUp, scene.calendar);
  }
  for (auto _ : state) {
    QPainter painter(&scene.image);
    careful.Paint(painter, scene.calendar);
  }
}

void BM_PaintPlainQPainter(benchmark::State& state) {
  Scene scene(GridOf(state));
  for (auto _ : state) {
    QPainter painter(&scene.image);
    PaintWithPlainQPainter(painter, scene.calendar);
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
BENCHMARK(BM_PaintCarefulQPainter)->Args({3, 4})->Args({10, 10})->Apply(WithMinimum);
BENCHMARK(BM_PaintPlainQPainter)->Args({3, 4})->Args({10, 10})->Apply(WithMinimum);
BENCHMARK(BM_PaintTwelveQCalendarWidgets)->Apply(WithMinimum);

int main(int argc, char** argv) {
  qt::PrepareHeadless();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
