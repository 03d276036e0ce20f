// Speed of a full paint through the QPainter device, beside three references measured in the same
// run: the same picture drawn with QPainter as carefully as it can be (the floor for any engine that
// paints through QPainter), the same picture with plain, naive QPainter calls, and twelve
// QCalendarWidgets, the widget a Qt user would otherwise pick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/Headless.h"
#include "qvcalendar/qt/QtPaintDevice.h"
#include "WithMinimum.h"

namespace {

using namespace qv;

struct Grid {
  int columns, rows;
};

// A calendar from November 2025 with the neighbouring months' days, today, a selected week and the
// weekends marked.
struct Scene {
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  TQVCalendar calendar;
  QImage image;
  qt::QtTextCache texts;  // kept between paints, as a widget keeps it

  // The image has ratio device pixels to one of the calendar's, as a high-DPI window has.
  explicit Scene(Grid grid, qreal ratio = 1) {
    calendar.SetBorderStyle(bsNone);
    calendar.SetMonthsInWidth(grid.columns);
    calendar.SetMonthsInHeight(grid.rows);
    calendar.SetYear(2025);
    calendar.SetMonth(11);
    calendar.SetShowPrevMonth(true);
    calendar.SetShowNextMonth(true);
    calendar.SelectDates(EncodeDate(2026, 3, 9), EncodeDate(2026, 3, 15));
    calendar.SetOnMark([](TObject*, TDate day, bool& mark) {
      const int weekday = DayOfWeek(day);
      mark = weekday == 1 || weekday == 7;
    });
    calendar.HandleNeeded();
    image = QImage(QSize(calendar.ClientWidth(), calendar.ClientHeight()) * ratio,
                   QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
  }
};

Grid GridOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void PaintCalendar(benchmark::State& state, qreal ratio) {
  Scene scene(GridOf(state), ratio);
  for (auto _ : state) {
    QPainter painter(&scene.image);
    qt::QtPaintDevice device(painter, &scene.texts);
    scene.calendar.PaintTo(device);
  }
}

void BM_PaintCalendar(benchmark::State& state) { PaintCalendar(state, 1); }
void BM_PaintCalendarAt2x(benchmark::State& state) { PaintCalendar(state, 2); }

// How a QPainter picture draws its texts and sets its pen: two ways below. Both place a text as
// the calendar does (centred on whole pixels by its advance and the font's height) and keep its
// glyphs inside the text's rectangle.
class TextPen {
 public:
  explicit TextPen(const TQVCalendar& c)
      : regular_(qt::MakeQFont(ResolvedFont(TCanvas(), c.Font()))), bold_(regular_) {
    bold_.setWeight(QFont::Bold);
  }
  virtual ~TextPen() = default;
  virtual void Begin() {}
  virtual void Pen(QPainter& p, const QColor& colour) = 0;
  // Text centred in box, cut at its edges.
  virtual void Text(QPainter& p, const TRect& box, const std::string& text, bool bold,
                    const QColor& colour) = 0;

 protected:
  // Where a text of this advance starts in box: whole pixels, halves rounded toward the left.
  static QPoint Origin(const TRect& box, int advance, int height) {
    return {box.Left + (box.Width() - advance) / 2, box.Top + (box.Height() - height) / 2};
  }
  QFont regular_, bold_;
};

// The calendar's picture with nothing but QPainter calls, pixel for pixel the calendar's own
// (checked before timing): background, flat captions with their frame and text, the month
// buttons, weekday initials, underline, day numbers (bold when marked, silver for the
// neighbouring months, on the selection colour when selected) and the today outline.
void PaintWithQPainter(QPainter& p, const TQVCalendar& c, TextPen& pen) {
  const QColor face(0xC0, 0xC0, 0xC0), light(Qt::white), shadow(0x80, 0x80, 0x80);
  const QColor selection(0x00, 0x00, 0x80), neighbour(0xC0, 0xC0, 0xC0);
  pen.Begin();
  p.fillRect(0, 0, p.device()->width(), p.device()->height(), Qt::white);
  for (int row = 0; row < c.MonthsInHeight(); ++row) {
    for (int column = 0; column < c.MonthsInWidth(); ++column) {
      const TQVMonthData& m = c.Months()[column][row];
      const TRect cap = c.CaptionRect(column, row);
      p.fillRect(cap.Left, cap.Top, cap.Width(), cap.Height(), face);
      p.fillRect(cap.Left + 1, cap.Top, cap.Width() - 1, 1, light);
      p.fillRect(cap.Left, cap.Top, 1, cap.Height() - 1, light);
      p.fillRect(cap.Left, cap.Bottom - 1, cap.Width() - 1, 1, shadow);
      p.fillRect(cap.Right - 1, cap.Top + 1, 1, cap.Height() - 1, shadow);
      p.fillRect(cap.Left, cap.Top - 1, cap.Width(), 1, shadow);
      pen.Text(p, cap, c.LocaleNames().LongMonthName(m.Month) + " " + IntToStr(m.Year), false, Qt::black);
      for (int i = 0; i < 7; ++i) {
        pen.Text(p, c.TitleRect(column, row, i),
                 c.LocaleNames().ShortDayName((c.WeekStart() + i) % 7 + 1).substr(0, 1), false, Qt::black);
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
          const QColor colour = (cell.Flags & (dcPrevMonth | dcNextMonth)) ? neighbour
                                : selected                                ? Qt::white
                                                                          : Qt::black;
          pen.Text(p, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2},
                   std::string(cell.Text, static_cast<std::size_t>(cell.TextLength)),
                   (cell.Flags & dcMarked) != 0, colour);
          if (cell.Flags & dcToday) {
            pen.Pen(p, Qt::red);
            p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
          }
        }
      }
    }
  }
  // The month buttons: a small black triangle in the first and the last caption of the top row.
  const TRect left = c.CaptionRect(0, 0), right = c.CaptionRect(c.MonthsInWidth() - 1, 0);
  const int middle = left.Top + c.CaptionHeight() / 2 - 1;
  for (int dy = -4; dy <= 4; ++dy) {
    const int reach = 4 - std::abs(dy);
    p.fillRect(left.Left + 4 + std::abs(dy), middle + dy, reach + 1, 1, Qt::black);
    p.fillRect(right.Right - 10, middle + dy, reach + 1, 1, Qt::black);
  }
}

// The pixels a text sets, from the top-left of its box: drawn once to find them, so that only a
// text that reaches out of its rectangle pays for a clip.
QRect InkOf(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const int pad = metrics.height() + 2;
  QImage canvas(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad,
                QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(pad, pad + metrics.ascent(), text);
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.pixel(x, y) != 0xFFFFFFFF) ink |= QRect(x - pad, y - pad, 1, 1);
    }
  }
  return ink;
}

// Naive: every text laid out as it is drawn, the font and the pen set for every one, every text
// clipped to its rectangle.
class NaiveTextPen : public TextPen {
 public:
  using TextPen::TextPen;
  void Pen(QPainter& p, const QColor& colour) override { p.setPen(colour); }
  void Text(QPainter& p, const TRect& box, const std::string& text, bool bold,
            const QColor& colour) override {
    const QFont& font = bold ? bold_ : regular_;
    p.setFont(font);
    p.setPen(colour);
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics(font);
    const QPoint at = Origin(box, metrics.horizontalAdvance(line), metrics.height());
    p.save();
    p.setClipRect(QRect(box.Left, box.Top, box.Width(), box.Height()));
    p.drawText(at.x(), at.y() + metrics.ascent(), line);
    p.restore();
  }
};

// Careful, as an engineer would write it for speed: every distinct text laid out once
// (QStaticText) with its advance and ink, kept across frames; the font and the pen set only when
// they change; a clip only for a text whose ink leaves its rectangle, no state saved or
// restored.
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
    Laid& laid = (bold ? boldTexts_ : texts_)[text];
    const QFont& font = bold ? bold_ : regular_;
    if (laid.text.text().isEmpty()) {
      const QString line = QString::fromStdString(text);
      laid.text.setText(line);
      laid.text.setTextFormat(Qt::PlainText);
      laid.text.setPerformanceHint(QStaticText::AggressiveCaching);
      laid.text.prepare(QTransform(), font);
      const QFontMetrics metrics(font);
      laid.advance = metrics.horizontalAdvance(line);
      laid.height = metrics.height();
      laid.ink = InkOf(font, line);
    }
    if (fontBold_ != static_cast<int>(bold)) {
      p.setFont(font);
      fontBold_ = bold;
    }
    Pen(p, colour);
    const QPoint at = Origin(box, laid.advance, laid.height);
    const QRect area(box.Left, box.Top, box.Width(), box.Height());
    if (area.contains(laid.ink.translated(at))) {
      p.drawStaticText(at, laid.text);
    } else {
      p.setClipRect(area);
      p.drawStaticText(at, laid.text);
      p.setClipping(false);
    }
  }

 private:
  struct Laid {
    QStaticText text;
    int advance = 0, height = 0;
    QRect ink;
  };
  std::map<std::string, Laid> texts_, boldTexts_;
  int fontBold_ = -1;
  QColor pen_;
};

// The calendar's own paint of the scene, for the references to match.
QImage CalendarPicture(Scene& scene) {
  QImage picture(scene.image.size(), scene.image.format());
  picture.setDevicePixelRatio(scene.image.devicePixelRatio());
  QPainter painter(&picture);
  qt::QtPaintDevice device(painter);
  scene.calendar.PaintTo(device);
  return picture;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

template <class Pen>
void PaintQPainter(benchmark::State& state, qreal ratio) {
  Scene scene(GridOf(state), ratio);
  Pen pen(scene.calendar);
  {
    // Whatever the pen keeps between frames, it has before the first measured one.
    QPainter warmUp(&scene.image);
    PaintWithQPainter(warmUp, scene.calendar, pen);
  }
  // A reference that draws another picture measures nothing. Above ratio 1 QPainter scales the
  // logical coordinates itself and places the glyphs by their scaled advances, a device pixel
  // away from the calendar's here and there: the count of such pixels is reported instead.
  const int differing = DifferingPixels(scene.image, CalendarPicture(scene));
  state.counters["differing_pixels"] = differing;
  if (ratio == 1 && differing) {
    state.SkipWithError(("not the calendar's picture: " + std::to_string(differing) +
                         " pixels differ").c_str());
  }
  for (auto _ : state) {
    QPainter painter(&scene.image);
    PaintWithQPainter(painter, scene.calendar, pen);
  }
}

template <class Pen>
void BM_PaintQPainter(benchmark::State& state) {
  PaintQPainter<Pen>(state, 1);
}

template <class Pen>
void BM_PaintQPainterAt2x(benchmark::State& state) {
  PaintQPainter<Pen>(state, 2);
}

// Twelve QCalendarWidgets, one a month from November 2025, in a 3 x 4 grid filling a shown
// window of the calendar's own pixel size, without week numbers (the calendar shows none either):
// the same area of months, painted into an image of that size.
void BM_PaintTwelveQCalendarWidgets(benchmark::State& state) {
  Scene scene({3, 4});
  QWidget window;
  auto* grid = new QGridLayout(&window);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->setSizeConstraint(QLayout::SetNoConstraint);
  for (int i = 0; i < 12; ++i) {
    auto* w = new QCalendarWidget;
    w->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    w->setCurrentPage(2025 + (10 + i) / 12, (10 + i) % 12 + 1);
    w->setMinimumSize(1, 1);
    grid->addWidget(w, i / 3, i % 3);
  }
  window.setFixedSize(scene.image.size());
  window.show();
  QCoreApplication::processEvents();
  if (window.size() != scene.image.size()) state.SkipWithError("the window is not the calendar's size");
  QImage& image = scene.image;
  for (auto _ : state) {
    QPainter painter(&image);
    window.render(&painter);
  }
  if (const char* out = std::getenv("QV_BENCH_PICTURES")) image.save(QString(out) + "/twelve.png");
}

}  // namespace

BENCHMARK(BM_PaintCalendar)->Args({3, 4})->Args({10, 10})->Apply(qvbench::WithMinimum);
// The floor for anything that paints through QPainter, and the naive way.
BENCHMARK(BM_PaintQPainter<CarefulTextPen>)->Args({3, 4})->Args({10, 10})->Apply(qvbench::WithMinimum);
BENCHMARK(BM_PaintQPainter<NaiveTextPen>)->Args({3, 4})->Args({10, 10})->Apply(qvbench::WithMinimum);
// The same pictures in a high-DPI window's image of twice the pixels each way.
BENCHMARK(BM_PaintCalendarAt2x)->Args({3, 4})->Args({10, 10})->Apply(qvbench::WithMinimum);
BENCHMARK(BM_PaintQPainterAt2x<CarefulTextPen>)->Args({3, 4})->Args({10, 10})->Apply(qvbench::WithMinimum);
BENCHMARK(BM_PaintTwelveQCalendarWidgets)->Apply(qvbench::WithMinimum);

int main(int argc, char** argv) {
  qt::PrepareHeadless();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
