/*
 * Converts the calendar host's colours, dates and fonts to and from Qt's QColor, QDate and QFont,
 * and maps the host's system-colour indexes onto roles of a widget's palette. Colours are packed
 * as 0x00BBGGRR, and dates are serials that are range-checked before they are decoded. Fonts pass
 * through a pixel height, and point sizes are converted at the primary screen's logical
 * resolution, or at 96 dpi when there is no screen.
 */
#include "qvcalendar/qt/QtConversions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qvcalendar/host/Platform.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {

QColor ToQColorResolved(TColor color, Platform* platform) {
  return ToQColor(ColorToRGB(color, platform));
}

// Any index not listed here, negative ones included, falls back to WindowText.
QColor SystemColor(int index, const QPalette& palette, QPalette::ColorGroup group) {
  const auto role = [&](QPalette::ColorRole r) { return palette.color(group, r); };
  switch (index) {
    case 5: return role(QPalette::Base);
    case 6: return role(QPalette::Shadow);  // window frame
    case 8: return role(QPalette::Text);
    case 13: return role(QPalette::Highlight);
    case 14: return role(QPalette::HighlightedText);
    case 15: return role(QPalette::Button);
    case 16: return role(QPalette::Dark);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return role(QPalette::ButtonText);
    case 20: return role(QPalette::Light);
    case 21: return role(QPalette::Shadow);
    default: return role(QPalette::WindowText);
  }
}

QPalette::ColorGroup DrawnGroup(const QWidget& widget) {
  if (!widget.isEnabled()) return QPalette::Disabled;
  return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// Alpha is dropped. For example, QColor(0x12, 0x34, 0x56) packs to 0x00563412.
TColor FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<TColor>(rgb.red()) | (static_cast<TColor>(rgb.green()) << 8) |
         (static_cast<TColor>(rgb.blue()) << 16);
}

QDate ToQDate(TDate day) {
  int year = 0, month = 0, dayOfMonth = 0;
  // A non-finite or out-of-range serial never reaches DecodeDate.
  if (!std::isfinite(day) || day < MinDateSerial || day > MaxDateSerial) return {};
  DecodeDate(day, year, month, dayOfMonth);
  return QDate(year, month, dayOfMonth);
}

// isValid() short-circuits, so TryEncodeDate only sees the fields of a valid date.
bool FromQDate(const QDate& day, TDate& result) {
  return day.isValid() && TryEncodeDate(day.year(), day.month(), day.day(), result);
}

namespace {

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

void AssignQFont(TFont& target, const QFont& font) {
  int pixels = font.pixelSize();
  // pixelSize() is -1 for a font sized in points. At 96 dpi, 9 points become 9 × 96 / 72 = 12
  // pixels.
  if (pixels <= 0) pixels = static_cast<int>(std::lround(font.pointSizeF() * LogicalDpi() / 72.0));
  TFontStyles style = 0;
  if (font.bold()) style |= fsBold;
  if (font.italic()) style |= fsItalic;
  if (font.underline()) style |= fsUnderline;
  if (font.strikeOut()) style |= fsStrikeOut;
  target.SetName(font.family().toStdString());
  // The height is stored negated and is at least 1 pixel, so a 12-pixel font becomes -12.
  target.SetHeight(-std::max(1, pixels));
  target.SetStyle(style);
}

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name()));
  // abs accepts either sign, so a height of -12 or 12 gives a 12-pixel font, and 0 gives 1.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  result.setBold(font.Style() & fsBold);
  result.setItalic(font.Style() & fsItalic);
  result.setUnderline(font.Style() & fsUnderline);
  result.setStrikeOut(font.Style() & fsStrikeOut);
  return result;
}

QFont ToQFontInPoints(const TFont& font) {
  QFont result = ToQFont(font);
  // setPointSizeF replaces ToQFont's pixel size; at 96 dpi, 12 pixels become 9 points.
  result.setPointSizeF(std::max(1, std::abs(font.Height())) * 72.0 / LogicalDpi());
  return result;
}

}  // namespace qv::qt
