#pragma once
// Pictures of the demo's window as the screen shows it.

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace qvdemo {

struct Screenshot {
  QImage image;
  QRect window;     // where the window is in the image
  QRect monthList;  // where the month list is in the image; empty when it is closed
};

// The window with the month list on top where it is open. Each is grabbed on its own and put at
// its place on the screen, which works on any platform: a grab of the screen comes out black on
// the offscreen one. monthList may be null.
Screenshot TakeScreenshot(QWidget& window, QWidget* monthList);

// Saves in the format that the file's extension names; false with the reason when it cannot.
bool SaveScreenshot(const Screenshot& shot, const QString& path, QString& error);

// "1000x700: the window at 0,0 (1000x600), the month list at 700,420 (130x115)".
QString DescribeScreenshot(const Screenshot& shot);

}  // namespace qvdemo
