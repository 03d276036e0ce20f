// The calendar widget in a window scaled by QT_SCALE_FACTOR=2 (set by the test command) on a real
// X server: the pixels the server shows are drawn at the window's resolution, not doubled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

#include "PixelBlocks.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

// What the X server shows of window, in its device pixels.
QImage ServerPixels(const QWidget& window) {
  Display* display = qApp->nativeInterface<QNativeInterface::QX11Application>()->display();
  XWindowAttributes attributes{};
  if (!display || !XGetWindowAttributes(display, window.winId(), &attributes)) return {};
  XImage* x = XGetImage(display, window.winId(), 0, 0, attributes.width, attributes.height,
                        AllPlanes, ZPixmap);
  if (!x) return {};
  QImage image(x->width, x->height, QImage::Format_RGB32);
  for (int y = 0; y < x->height; ++y) {
    for (int i = 0; i < x->width; ++i) image.setPixel(i, y, XGetPixel(x, i, y) & 0xFFFFFF);
  }
  XDestroyImage(x);
  return image;
}

TEST(ScaledWindow, TheServerShowsTextAtTheWindowsResolution) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* calendar = new qv::qt::QVCalendarWidget;
  calendar->setToday(QDate(2026, 12, 12));
  calendar->setMonthsInWidth(2);
  layout->addWidget(calendar);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(100);
  ASSERT_EQ(window.devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
  const QImage shown = ServerPixels(window);
  ASSERT_EQ(shown.size(), window.size() * 2);
  if (const char* dir = std::getenv("QV_SCREENSHOT_DIR")) {
    shown.save(QString::fromLocal8Bit(dir) + "/scaled-2x.png");
  }
  const QRect area(calendar->geometry().topLeft() * 2, calendar->size() * 2);
  // A doubled picture has none; every glyph's outline of a picture drawn at 2x has some.
  EXPECT_GT(qvtest::MixedBlocks(shown, area), 1000);
}

}  // namespace
