/*
 * Combines a window and an optional month list into one picture without grabbing the screen. Each
 * widget's own grab is painted at its place, inside an image that spans the bounding box of both
 * screen rectangles. Positions are shifted so that the box's top-left corner becomes the image's
 * origin. The resulting Screenshot can then be saved in the format named by the file's extension,
 * or summed up as text.
 */
#include "Screenshot.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>

namespace qvdemo {
namespace {

QString Place(const QRect& r) {
  return QStringLiteral("%1,%2 (%3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

Screenshot TakeScreenshot(QWidget& window, QWidget* monthList) {
  const QRect onScreen = window.geometry();
  const QRect listOnScreen = monthList ? monthList->geometry() : QRect();
  // With no list, the rectangle is a null QRect, and uniting with a null rectangle gives back the
  // window's own geometry. Example: a window at 100,50 (1000x600) and a list at 900,600 (130x115)
  // give an area at 100,50 (1000x665).
  const QRect area = onScreen.united(listOnScreen);
  Screenshot shot;
  // In that example the window lands at 0,0 and the list at 800,550.
  shot.window = onScreen.translated(-area.topLeft());
  if (monthList) shot.monthList = listOnScreen.translated(-area.topLeft());
  // At the window's device pixel ratio: a 2x screen gives a picture with twice the detail.
  const qreal ratio = window.devicePixelRatioF();
  // The buffer is sized in device pixels, while the ratio set below lets the painter keep using
  // logical coordinates.
  shot.image = QImage(area.size() * ratio, QImage::Format_RGB32);
  shot.image.setDevicePixelRatio(ratio);
  // Pixels of the box that neither widget covers show the window's background colour.
  shot.image.fill(window.palette().color(QPalette::Window));
  QPainter painter(&shot.image);
  painter.drawPixmap(shot.window.topLeft(), window.grab());
  // The list is painted after the window, so it lies on top where the two overlap.
  if (monthList) painter.drawPixmap(shot.monthList.topLeft(), monthList->grab());
  return shot;
}

bool SaveScreenshot(const Screenshot& shot, const QString& path, QString& error) {
  QImageWriter writer(path);
  if (writer.write(shot.image)) return true;
  error = QStringLiteral("cannot write the screenshot %1: %2")
              .arg(QDir::toNativeSeparators(path), writer.errorString());
  return false;
}

QString DescribeScreenshot(const Screenshot& shot) {
  QString text = QStringLiteral("%1x%2: the window at %3")
                     .arg(shot.image.width())
                     .arg(shot.image.height())
                     .arg(Place(shot.window));
  // A default QRect is empty, so the list's part is left out when no list was grabbed.
  if (!shot.monthList.isEmpty()) text += QStringLiteral(", the month list at ") + Place(shot.monthList);
  return text;
}

}  // namespace qvdemo
