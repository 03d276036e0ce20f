#pragma once
// What the X server tests share: real X input through xdotool, and pixels read back from the
// server.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>

#include "qvcalendar/host/Geometry.h"

namespace qvxcb {

// Waits, handling events, until done() or about two seconds have passed.
inline bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 100; ++i) {
    if (done()) return true;
    QTest::qWait(20);
  }
  return done();
}

// Real input through the X server, as a user's mouse gives it.
inline void Xdotool(const QStringList& args) {
  ASSERT_EQ(QProcess::execute("xdotool", args), 0) << args.join(' ').toStdString();
  QTest::qWait(40);
}

inline void XdotoolMove(QPoint at) {
  Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

// What the X server shows in a rectangle of the screen.
inline QImage ScreenImage(const QRect& area) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage();
}

// The pixel the X server shows at a screen point.
inline QColor ScreenPixel(QPoint at) { return ScreenImage({at, QSize(1, 1)}).pixelColor(0, 0); }

inline QPoint Centre(const qv::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

}  // namespace qvxcb
