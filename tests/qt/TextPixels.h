#pragma once
// Text in a picture: where its pixels fall (no text is cut) and how it stands out from its
// background, for the off-screen tests and those reading the X server's pixels.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qvtest {

// A pixel of text in the colour ink on background, also where the text is smoothed (scripts of
// dots and marks): a blend of the two.
inline bool IsInk(const QColor& pixel, const QColor& ink, const QColor& background) {
  const int p[] = {pixel.red(), pixel.green(), pixel.blue()};
  const int c[] = {ink.red(), ink.green(), ink.blue()};
  const int b[] = {background.red(), background.green(), background.blue()};
  double low = 1, high = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(c[i] - b[i]) < 40) {
      if (std::abs(p[i] - b[i]) > 12) return false;
      continue;
    }
    const double share = double(p[i] - b[i]) / (c[i] - b[i]);
    low = std::min(low, share);
    high = std::max(high, share);
  }
  return low >= 0.15 && high <= 1.05 && high - low <= 0.2;
}

// Every pixel of a colour lies in the inside of one of the boxes (inset pixels off their edges),
// and every box holds some: a text reaching its box's edge is cut there or runs into the next box.
inline std::string InkOutsideBoxes(const QImage& picture, const QColor& ink, const QColor& background,
                            std::vector<QRect> boxes, int inset = 1) {
  std::vector<int> inked(boxes.size());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!IsInk(picture.pixelColor(x, y), ink, background)) continue;
      bool inside = false;
      for (std::size_t i = 0; i < boxes.size() && !inside; ++i) {
        inside = boxes[i].adjusted(inset, inset, -inset, -inset).contains(x, y);
        if (inside) ++inked[i];
      }
      if (!inside) return "ink at " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!inked[i]) return "no ink in box " + std::to_string(i);
  }
  return {};
}

// WCAG 2 relative luminance and contrast.
inline double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The strongest contrast of the text in a rectangle against the rectangle's corner, where the
// background shows.
inline double TextContrast(const QImage& picture, const QRect& r) {
  const QColor background = picture.pixelColor(r.left() + 1, r.top() + 1);
  double best = 1;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      best = std::max(best, Contrast(picture.pixelColor(x, y), background));
    }
  }
  return best;
}

}  // namespace qvtest
