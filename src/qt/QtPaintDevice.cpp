#include "qvcalendar/qt/QtPaintDevice.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace qv::qt {
namespace {

// DrawText's bottom alignment; the canvas has no use for it, the device honours it anyway.
constexpr std::uint32_t DT_BOTTOM = 0x8;

// Laid-out texts kept per device before the cache starts afresh.
constexpr qsizetype MaxCachedTexts = 4096;

// Fonts kept per device before the cache starts afresh.
constexpr std::size_t MaxCachedFonts = 64;

// Font sizes beyond this many pixels are drawn at this size: nothing on a screen needs more, and
// the rasteriser's time grows with the square of the size.
constexpr int MaxPixelSize = 2048;

// The part of the rectangle left..right-1 by top..bottom-1 inside bounds, for coordinates of any
// int value and one beyond.
QRect Clipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              const QRect& bounds) {
  left = std::max<std::int64_t>(left, bounds.left());
  top = std::max<std::int64_t>(top, bounds.top());
  right = std::min<std::int64_t>(right, std::int64_t{bounds.right()} + 1);
  bottom = std::min<std::int64_t>(bottom, std::int64_t{bounds.bottom()} + 1);
  if (right <= left || bottom <= top) return {};
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

// Rounds a * b / c (c > 0) to the nearest integer, halves upward. The product of two
// coordinate differences needs more than 64 bits.
std::int64_t RoundedRatio(std::int64_t a, std::int64_t b, std::int64_t c) {
  const __int128 n = __int128{2} * a * b + c, d = __int128{2} * c;
  return static_cast<std::int64_t>(n >= 0 ? n / d : -((-n + d - 1) / d));
}

// The longest start of text, cut between whole characters, that fits width with an ellipsis
// after it; the ellipsis alone when nothing does.
QString Elided(const QFontMetrics& metrics, const QString& text, std::int64_t width) {
  const QString ellipsis(QChar(0x2026));
  std::vector<qsizetype> ends;  // character boundaries after the first character
  QTextBoundaryFinder bounds(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype end = bounds.toNextBoundary(); end > 0; end = bounds.toNextBoundary()) {
    ends.push_back(end);
  }
  // Widths grow with the start taken: search for the last end that fits.
  qsizetype fits = -1, lo = 0, hi = static_cast<qsizetype>(ends.size()) - 1;
  while (lo <= hi) {
    const qsizetype mid = lo + (hi - lo) / 2;
    if (metrics.horizontalAdvance(text.left(ends[mid]) + ellipsis) <= width) {
      fits = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return fits < 0 ? ellipsis : text.left(ends[fits]) + ellipsis;
}

bool SameFace(const TFontSpec& a, const TFontSpec& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Stretch == b.Stretch;
}

bool Whole(qreal v) { return v == std::trunc(v); }

}  // namespace

QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

bool SmoothedText(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) return false;
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const QChar c : line) {
    if (c.isMark()) return true;
    switch (c.script()) {
      case QChar::Script_Common:
      case QChar::Script_Latin:
      case QChar::Script_Greek:
      case QChar::Script_Cyrillic:
      case QChar::Script_Han:
      case QChar::Script_Hiragana:
      case QChar::Script_Katakana:
      case QChar::Script_Hangul:
      case QChar::Script_Bopomofo:
        break;
      default:
        return true;
    }
  }
  return false;
}

QFont MakeQFont(const TFontSpec& spec, qreal ratio, bool smooth) {
  QFont font(QString::fromStdString(spec.Name));
  std::int64_t size = std::llabs(static_cast<long long>(spec.Height));
  if (size == 0) size = std::abs(TFont::DefaultHeight);
  if (ratio != 1) size = std::llround(static_cast<double>(size) * ratio);
  font.setPixelSize(static_cast<int>(std::min<std::int64_t>(size, MaxPixelSize)));
  font.setWeight((spec.Style & fsBold) ? QFont::Bold : QFont::Normal);
  font.setItalic((spec.Style & fsItalic) != 0);
  font.setUnderline((spec.Style & fsUnderline) != 0);
  font.setStrikeOut((spec.Style & fsStrikeOut) != 0);
  // Two-level glyphs with the hinter's full grid fitting: the same pixels on every machine that
  // has the same font files, whatever the screen's or the user's font settings.
  if (spec.Stretch == 100) {
    font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
  }
  // Narrowed glyphs lose their strokes on a pixel grid; smoothed and unhinted they stay legible
  // at half their width (and still depend only on the font files).
  font.setStretch(std::clamp(spec.Stretch, 1, 4000));
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QtPaintDevice::QtPaintDevice(QPainter& painter, QtTextCache* cache)
    : QtPaintDevice(painter,
                    painter.device()
                        ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                        : QRect(),
                    cache) {}

QtPaintDevice::QtPaintDevice(QPainter& painter, const QRect& bounds, QtTextCache* cache)
    : painter_(painter),
      bounds_(bounds),
      ownCache_(cache ? nullptr : std::make_unique<QtTextCache>()),
      cache_(cache ? cache : ownCache_.get()) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  FindPixelGrid();
  FindDirectImage();
}

// While one lives, the painter draws in the device's pixels: the transform is set only where the
// ratio is not 1, so that at 1 the painter is left exactly as the caller set it.
class QtPaintDevice::InPixels {
 public:
  explicit InPixels(QtPaintDevice& device) : device_(device) {
    if (!device_.scaled_) return;
    saved_ = device_.painter_.worldTransform();
    device_.painter_.setWorldTransform(device_.pixelTransform_);
  }
  ~InPixels() {
    if (device_.scaled_) device_.painter_.setWorldTransform(saved_);
  }
  InPixels(const InPixels&) = delete;
  InPixels& operator=(const InPixels&) = delete;

 private:
  QtPaintDevice& device_;
  QTransform saved_;
};

// A painter that scales by its device's ratio (and may move) draws in that device's pixels, its
// move rounded to whole ones so that every primitive lands on the pixel grid. Anything else (a
// ratio of 1, a painter the caller rotated or scaled) is drawn through the painter as it is.
void QtPaintDevice::FindPixelGrid() {
  pixelBounds_ = bounds_;
  QPaintDevice* device = painter_.device();
  const qreal ratio = device ? device->devicePixelRatio() : 1;
  const QTransform m = painter_.deviceTransform();
  if (ratio == 1 || m.type() > QTransform::TxScale || !qFuzzyCompare(m.m11(), ratio) ||
      !qFuzzyCompare(m.m22(), ratio)) {
    return;
  }
  scaled_ = true;
  ratio_ = ratio;
  lineWidth_ = std::max(1, static_cast<int>(std::lround(ratio)));
  pixelOrigin_ = QPoint(static_cast<int>(std::lround(m.dx())), static_cast<int>(std::lround(m.dy())));
  // Device pixels, moved to the origin, back through the painter's device transform to its
  // world coordinates.
  pixelTransform_ = QTransform::fromTranslate(pixelOrigin_.x(), pixelOrigin_.y()) *
                    m.inverted() * painter_.worldTransform();
  if (!bounds_.isEmpty()) {
    const auto at = [this](std::int64_t v) { return static_cast<int>(Px(v)); };
    pixelBounds_ = QRect(QPoint(at(bounds_.left()), at(bounds_.top())),
                         QPoint(at(std::int64_t{bounds_.right()} + 1) - 1,
                                at(std::int64_t{bounds_.bottom()} + 1) - 1));
  }
}

std::int64_t QtPaintDevice::Px(std::int64_t v) const {
  return scaled_ ? std::llround(static_cast<double>(v) * ratio_) : v;
}

// A solid fill or a day number costs QPainter more in its set-up than in its pixels, and a paint
// has hundreds of them. Where the painter paints on a 32-bit image with no clip, no transform
// beyond a whole-pixel move, full opacity and the default composition, an opaque fill and a text
// of a two-level font set exactly the pixels QPainter would set: those go straight into the
// image.
void QtPaintDevice::FindDirectImage() {
  QPaintDevice* device = painter_.device();
  if (!device || device->devType() != QInternal::Image) return;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return;
  }
  const QTransform transform = painter_.deviceTransform();
  const bool onGrid = scaled_ || (transform.type() <= QTransform::TxTranslate &&
                                  Whole(transform.dx()) && Whole(transform.dy()));
  if (!onGrid || painter_.hasClipping() || painter_.opacity() != 1 ||
      painter_.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return;
  }
  direct_ = image;
  directBits_ = image->bits();
  directStride_ = image->bytesPerLine();
  directOffset_ = scaled_ ? pixelOrigin_
                          : QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
}

QtPaintDevice::~QtPaintDevice() = default;

void QtPaintDevice::FillClipped(QRect rect, const QColor& color) {
  rect &= pixelBounds_;
  if (rect.isEmpty()) return;
  // A large fill is worth the painter's set-up: its fill loop is faster than a plain one.
  constexpr int LargeFill = 2048;  // pixels
  if (!direct_ || rect.width() * static_cast<qint64>(rect.height()) >= LargeFill) {
    const InPixels inPixels(*this);
    painter_.fillRect(rect, color);
    return;
  }
  // Within the image: the bounds may reach past it.
  rect = rect.translated(directOffset_) & direct_->rect();
  const QRgb pixel = color.rgb();
  for (int y = rect.top(); y <= rect.bottom(); ++y) SetSpan(y, rect.left(), rect.width(), pixel);
}

void QtPaintDevice::FillRect(const TRect& rect, TColor color) {
  FillClipped(Clipped(Px(rect.Left), Px(rect.Top), Px(rect.Right), Px(rect.Bottom), pixelBounds_),
              ToQColor(color));
}

void QtPaintDevice::Line(TPoint a, TPoint b, TColor color) {
  if (a == b) return;
  LinePixels(Px(a.X), Px(a.Y), Px(b.X), Px(b.Y), ToQColor(color));
}

// Lines along an axis are rectangles one line width thick. Other lines step along their longer
// axis one pixel at a time and take the nearest pixel on the other axis (and the line width's
// worth after it); only the steps inside the bounds are visited, so a line of any length costs at
// most the bounds' size.
void QtPaintDevice::LinePixels(std::int64_t ax, std::int64_t ay, std::int64_t bx,
                               std::int64_t by, const QColor& c) {
  const int w = lineWidth_;
  const QRect& bounds = pixelBounds_;
  if (ay == by) {
    FillClipped(ax < bx ? Clipped(ax, ay, bx, ay + w, bounds)
                        : Clipped(bx + 1, ay, ax + 1, ay + w, bounds),
                c);
    return;
  }
  if (ax == bx) {
    FillClipped(ay < by ? Clipped(ax, ay, ax + w, by, bounds)
                        : Clipped(ax, by + 1, ax + w, ay + 1, bounds),
                c);
    return;
  }
  const std::int64_t dx = bx - ax, dy = by - ay;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Along the major axis: start m0, direction s, n steps (the end point left out).
  const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const std::int64_t n = std::llabs(major), s = major > 0 ? 1 : -1;
  const std::int64_t m0 = xMajor ? ax : ay, n0 = xMajor ? ay : ax;
  const std::int64_t lo = xMajor ? bounds.left() : bounds.top();
  const std::int64_t hi =
      xMajor ? std::int64_t{bounds.right()} + 1 : std::int64_t{bounds.bottom()} + 1;
  // Steps i whose major coordinate m0 + s*i lies in [lo, hi).
  std::int64_t first = 0, last = n;  // [first, last)
  if (s > 0) {
    first = std::max<std::int64_t>(first, lo - m0);
    last = std::min<std::int64_t>(last, hi - m0);
  } else {
    first = std::max<std::int64_t>(first, m0 - hi + 1);
    last = std::min<std::int64_t>(last, m0 - lo + 1);
  }
  // Consecutive pixels on the same minor coordinate go out as one rectangle.
  std::int64_t runStart = 0, runMinor = 0;
  bool inRun = false;
  const auto flush = [&](std::int64_t runEnd) {  // steps [runStart, runEnd)
    if (!inRun) return;
    const std::int64_t m1 = m0 + s * runStart, m2 = m0 + s * (runEnd - 1);
    const int lowM = static_cast<int>(std::min(m1, m2)),
              count = static_cast<int>(runEnd - runStart);
    const int mn = static_cast<int>(runMinor);
    FillClipped(xMajor ? QRect(lowM, mn, count, w) : QRect(mn, lowM, w, count), c);
    inRun = false;
  };
  const std::int64_t minorLo = (xMajor ? bounds.top() : bounds.left()) - (w - 1);
  const std::int64_t minorHi =
      xMajor ? std::int64_t{bounds.bottom()} + 1 : std::int64_t{bounds.right()} + 1;
  for (std::int64_t i = first; i < last; ++i) {
    const std::int64_t m = n0 + RoundedRatio(i, minor, n);
    if (m < minorLo || m >= minorHi) {
      flush(i);
      continue;
    }
    if (inRun && m == runMinor) continue;
    flush(i);
    inRun = true;
    runStart = i;
    runMinor = m;
  }
  flush(last);
}

// Filled by the alternate (even-odd) rule with the pixel (x, y) standing for the point (x, y), as
// the GDI fills: points on a left or top edge are inside, points on a right or bottom edge are
// not. Then every edge is drawn as a line, so the outline includes every vertex and the filled
// shape never reaches past it.
void QtPaintDevice::Polygon(std::span<const TPoint> points, const TColor* fill,
                            const TColor* outline) {
  if (points.empty()) return;
  std::vector<PixelPoint> pixels;
  pixels.reserve(points.size());
  for (const TPoint& p : points) pixels.push_back({Px(p.X), Px(p.Y)});
  if (fill && pixels.size() >= 3) FillPolygon(pixels, ToQColor(*fill));
  if (!outline) return;
  const QColor c = ToQColor(*outline);
  if (pixels.size() == 1) {
    FillClipped(Clipped(pixels[0].x, pixels[0].y, pixels[0].x + lineWidth_,
                        pixels[0].y + lineWidth_, pixelBounds_),
                c);
    return;
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const PixelPoint& a = pixels[i];
    const PixelPoint& b = pixels[(i + 1) % pixels.size()];
    if (a.x != b.x || a.y != b.y) LinePixels(a.x, a.y, b.x, b.y, c);
  }
}

void QtPaintDevice::FillPolygon(std::span<const PixelPoint> points, const QColor& c) {
  const QRect& bounds = pixelBounds_;
  std::int64_t minY = points[0].y, maxY = points[0].y;
  for (const PixelPoint& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  minY = std::max<std::int64_t>(minY, bounds.top());
  maxY = std::min<std::int64_t>(maxY, std::int64_t{bounds.bottom()} + 1);
  std::vector<double> xs;
  for (std::int64_t y = minY; y < maxY; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PixelPoint& p = points[i];
      const PixelPoint& q = points[(i + 1) % points.size()];
      // Edges that span y, their upper end included and their lower end left out.
      if ((p.y <= y) == (q.y <= y)) continue;
      xs.push_back(static_cast<double>(p.x) + static_cast<double>(y - p.y) *
                                                  (static_cast<double>(q.x) - p.x) /
                                                  (static_cast<double>(q.y) - p.y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Pixels x with xs[i] <= x < xs[i + 1].
      const double from = std::max(std::ceil(xs[i]), double(bounds.left()));
      const double to = std::min(std::ceil(xs[i + 1]), double(bounds.right()) + 1);
      if (to > from) {
        FillClipped(
            QRect(static_cast<int>(from), static_cast<int>(y), static_cast<int>(to - from), 1),
            c);
      }
    }
  }
}

const QtTextCache::FontEntry& QtTextCache::Font(const TFontSpec& spec, qreal ratio, bool smooth) {
  for (const auto& entry : fonts_) {
    if (entry->ratio == ratio && entry->smooth == smooth && SameFace(entry->spec, spec)) {
      return *entry;
    }
  }
  if (fonts_.size() >= MaxCachedFonts) {  // texts are keyed by font, so they go as well
    fonts_.clear();
    texts_.clear();
  }
  QFont font = MakeQFont(spec, ratio, smooth);
  QFontMetrics metrics(font);
  fonts_.push_back(
      std::make_unique<FontEntry>(FontEntry{spec, ratio, font, metrics, nextFontId_++, smooth}));
  return *fonts_.back();
}

const QtTextCache::LaidText& QtTextCache::Laid(const FontEntry& font, std::string_view text) {
  std::string key(reinterpret_cast<const char*>(&font.id), sizeof font.id);
  key.append(text);
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  if (static_cast<qsizetype>(texts_.size()) >= MaxCachedTexts) texts_.clear();
  QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  line.replace(QChar('\n'), QChar(' ')).replace(QChar('\r'), QChar(' '));
  QStaticText laid(line);
  laid.setTextFormat(Qt::PlainText);
  laid.setPerformanceHint(QStaticText::AggressiveCaching);
  laid.prepare(QTransform(), font.font);
  LaidText entry{laid, font.metrics.horizontalAdvance(line), {}, {}, false};
  Measure(entry, font);
  return texts_.emplace(std::move(key), std::move(entry)).first->second;
}

// The pixels a laid-out text sets, from the top-left of its box, found by drawing it once: a text
// whose ink lies inside its clip is drawn without clipping (which costs more than the text), and
// only the ink decides that, not the advance, which glyphs may overhang. A two-level font's
// pixels are kept, so that the text can be set again without the text engine.
void QtTextCache::Measure(LaidText& laid, const FontEntry& font) {
  // Glyphs reach at most about a line height past the metrics' bounding box, in any direction.
  const QRect guess =
      font.metrics.boundingRect(laid.text.text()).translated(0, font.metrics.ascent());
  const int pad = font.metrics.height() + 2;
  const QRect area = guess.adjusted(-pad, -pad, pad, pad);
  QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  const bool smooth = font.smooth || font.spec.Stretch != 100;
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    painter.setFont(font.font);
    painter.setPen(Qt::black);
    painter.drawStaticText(-area.topLeft(), laid.text);
  }
  laid.twoLevel = !smooth;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width();) {
      if (qAlpha(line[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < canvas.width() && qAlpha(line[x]) != 0) {
        if (qAlpha(line[x]) != 255) laid.twoLevel = false;
        ++x;
      }
      laid.ink |= QRect(start + area.left(), y + area.top(), x - start, 1);
      laid.runs.push_back({y + area.top(), start + area.left(), x - start});
    }
  }
  if (!laid.twoLevel) laid.runs.clear();
}

// Sets the text's pixels straight in the image, cut to clip: what drawing it in one opaque colour
// on the pixel grid sets.
void QtPaintDevice::SetRuns(const QtTextCache::LaidText& laid, QPoint at, const QRect& clip,
                            QRgb pixel) {
  const QRect area = clip.translated(directOffset_) & direct_->rect();
  const QPoint origin = at + directOffset_;
  for (const QtTextCache::Run& run : laid.runs) {
    const int y = origin.y() + run.y;
    if (y < area.top() || y > area.bottom()) continue;
    const int from = std::max(origin.x() + run.x, area.left());
    const int to = std::min(origin.x() + run.x + run.length, area.right() + 1);
    if (from < to) SetSpan(y, from, to - from, pixel);
  }
}

void QtPaintDevice::SetSpan(int y, int x, int count, QRgb pixel) {
  std::fill_n(reinterpret_cast<QRgb*>(directBits_ + y * directStride_) + x, count, pixel);
}

void QtPaintDevice::Text(const TRect& rect, std::string_view text, const TFontSpec& font,
                         std::uint32_t format, const TColor* background) {
  const std::int64_t left = Px(rect.Left), top = Px(rect.Top), right = Px(rect.Right),
                     bottom = Px(rect.Bottom);
  const QRect clip = Clipped(left, top, right, bottom, pixelBounds_);
  if (clip.isEmpty()) return;
  const QtTextCache::FontEntry& f = cache_->Font(font, ratio_, SmoothedText(text));
  const QtTextCache::LaidText* laid = &cache_->Laid(f, text);
  const std::int64_t width = right - left;
  const std::int64_t height = bottom - top;
  // Whether the text is cut is the host's layout's choice, made in its own pixels; where it is,
  // it is cut to the pixels there are.
  const bool tooWide = scaled_ ? TextWidth(text, font) > std::int64_t{rect.Right} - rect.Left
                               : laid->width > width;
  std::string elided;
  if ((format & DT_END_ELLIPSIS) && tooWide) {
    elided = Elided(f.metrics, laid->text.text(), width).toStdString();
    laid = &cache_->Laid(f, elided);
  }
  const std::int64_t textWidth = laid->width;
  const std::int64_t textHeight = f.metrics.height();
  std::int64_t x = left;
  if (format & DT_CENTER) {
    x = left + (width - textWidth) / 2;
  } else if (format & DT_RIGHT) {
    x = right - textWidth;
  }
  std::int64_t y = top;
  if (format & DT_VCENTER) {
    y = top + (height - textHeight) / 2;
  } else if (format & DT_BOTTOM) {
    y = bottom - textHeight;
  }
  // Nothing of the text's box inside the clip: nothing to draw (and no coordinate too far out
  // reaches Qt).
  if (x >= clip.left() + clip.width() || x + textWidth <= clip.left() ||
      y >= clip.top() + clip.height() || y + textHeight <= clip.top()) {
    return;
  }
  const QRect box(static_cast<int>(x), static_cast<int>(y), static_cast<int>(textWidth),
                  static_cast<int>(textHeight));
  if (background) FillClipped(box & clip, ToQColor(*background));
  if (textWidth == 0 || laid->ink.isEmpty()) return;  // nothing to draw (spaces)
  if (direct_ && laid->twoLevel) {
    SetRuns(*laid, box.topLeft(), clip, ToQColor(font.Color).rgb());
    return;
  }
  const InPixels inPixels(*this);
  // Setting a font or pen costs more than drawing a day number: set only what changed.
  if (f.id != fontId_) {
    painter_.setFont(f.font);
    fontId_ = f.id;
  }
  if (!textColor_ || *textColor_ != font.Color) {
    painter_.setPen(ToQColor(font.Color));
    textColor_ = font.Color;
  }
  // A narrowed font and a text in a script of dots and marks are drawn smooth (see MakeQFont);
  // every other text on the pixel grid.
  const bool smooth = f.smooth || font.Stretch != 100;
  if (smooth) painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // Clipping costs more than the text itself; most texts (day numbers, titles) fit their box.
  if (clip.contains(laid->ink.translated(box.topLeft()))) {
    painter_.drawStaticText(box.topLeft(), laid->text);
  } else if (!painter_.hasClipping()) {
    // A rectangle clip switched on and off again: no copy of the painter's whole state.
    painter_.setClipRect(clip);
    painter_.drawStaticText(box.topLeft(), laid->text);
    painter_.setClipping(false);
  } else {
    painter_.save();
    painter_.setClipRect(clip, Qt::IntersectClip);
    painter_.drawStaticText(box.topLeft(), laid->text);
    painter_.restore();
  }
  if (smooth) painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

// The image's pixels go one for one onto the device's, whatever ratio either has.
void QtPaintDevice::DrawImage(const QImage& image, TPoint at) {
  const std::int64_t x = Px(at.X), y = Px(at.Y);
  const QRect target = Clipped(x, y, x + image.width(), y + image.height(), pixelBounds_);
  if (target.isEmpty()) return;
  const InPixels inPixels(*this);
  painter_.drawImage(target, image,
                     target.translated(-static_cast<int>(x), -static_cast<int>(y)));
}

int QtPaintDevice::TextWidth(std::string_view text, const TFontSpec& font) {
  return cache_->Laid(cache_->Font(font, 1, SmoothedText(text)), text).width;
}

}  // namespace qv::qt
