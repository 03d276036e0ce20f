#pragma once
// Whether a picture was drawn at its device's resolution or drawn at half of it and doubled: a
// doubled picture is made of 2x2 blocks of one colour, aligned on even pixels.

#include <QImage>
#include <QRect>

namespace qvtest {

// The aligned 2x2 blocks (at even x and y) inside area whose four pixels are not all the same.
inline int MixedBlocks(const QImage& image, QRect area) {
  area &= image.rect();
  int mixed = 0;
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb p = image.pixel(x, y);
      if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
          image.pixel(x + 1, y + 1) != p) {
        ++mixed;
      }
    }
  }
  return mixed;
}

}  // namespace qvtest
