// Checks the picture that `qvcal-demo --tour --screenshot` saves, as someone looking at it would:
//
//   qvdemo_picture_check PICTURE SIZE WINDOW MONTH_LIST MIN_WINDOW
//
// SIZE and MIN_WINDOW are WxH, WINDOW and MONTH_LIST X,Y,W,H as the demo reported them. The
// picture must have that size and hold the window, at least MIN_WINDOW large; the week that the
// tour selected must show in the selection colour (the palette's highlight, as the calendar's
// default SelectionColor reads on this display), and the month list must be drawn at its place:
// a dark frame of one colour around a light list. Prints what is wrong and exits 1.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace {

QRect ParseRect(const QString& text) {
  const QStringList parts = text.split(QRegularExpression("[,x]"));
  if (parts.size() == 2) return QRect(0, 0, parts[0].toInt(), parts[1].toInt());
  if (parts.size() == 4) return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
  return {};
}

bool Light(const QColor& c) { return qMin(c.red(), qMin(c.green(), c.blue())) > 200; }

int Fail(const QString& message) {
  std::fprintf(stderr, "qvdemo_picture_check: %s\n", qPrintable(message));
  return 1;
}

int CountIn(const QImage& image, const QRect& area, const QRect& outside,
            const std::function<bool(const QColor&)>& wanted) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!outside.contains(x, y) && wanted(image.pixelColor(x, y))) ++count;
    }
  }
  return count;
}

// The pixels of the rectangle's one-pixel edge that differ from its top left corner.
int OffFrame(const QImage& image, const QRect& r) {
  const QColor frame = image.pixelColor(r.topLeft());
  int off = 0;
  for (int x = r.left(); x <= r.right(); ++x) {
    off += (image.pixelColor(x, r.top()) != frame) + (image.pixelColor(x, r.bottom()) != frame);
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    off += (image.pixelColor(r.left(), y) != frame) + (image.pixelColor(r.right(), y) != frame);
  }
  return off;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 6) return Fail("usage: PICTURE SIZE WINDOW MONTH_LIST MIN_WINDOW");
  const QImage image(args[1]);
  if (image.isNull()) return Fail(args[1] + " is no picture");
  const QRect size = ParseRect(args[2]), window = ParseRect(args[3]), list = ParseRect(args[4]);
  const QRect minimum = ParseRect(args[5]);
  if (image.size() != size.size()) {
    return Fail(QString("the picture is %1x%2, the demo said %3x%4")
                    .arg(image.width()).arg(image.height()).arg(size.width()).arg(size.height()));
  }
  if (!image.rect().contains(window) || !image.rect().contains(list)) {
    return Fail("the window or the month list lies outside the picture");
  }
  if (window.width() < minimum.width() || window.height() < minimum.height()) {
    return Fail(QString("the window is only %1x%2").arg(window.width()).arg(window.height()));
  }
  const QColor selection = QApplication::palette().color(QPalette::Highlight);
  const int selected = CountIn(image, window, list, [&](const QColor& c) { return c == selection; });
  // Seven cells of 16 x 16 pixels, less their digits and lines.
  if (selected < 7 * 16 * 16 / 2) {
    return Fail(QString("%1 pixels of the selection colour %2: no week is selected")
                    .arg(selected).arg(selection.name()));
  }
  if (const int off = OffFrame(image, list); off > 0 || Light(image.pixelColor(list.topLeft()))) {
    return Fail(QString("the month list has no dark frame: %1 pixels of its edge differ from its "
                        "corner's %2").arg(off).arg(image.pixelColor(list.topLeft()).name()));
  }
  const QRect inside = list.adjusted(1, 1, -1, -1);
  const int lightInside = CountIn(image, inside, QRect(), Light);
  if (lightInside < inside.width() * inside.height() / 2) {
    return Fail(QString("only %1 of the month list's %2 pixels are light")
                    .arg(lightInside).arg(inside.width() * inside.height()));
  }
  return 0;
}
