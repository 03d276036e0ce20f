#pragma once
// Rectangles and points in pixels. A rectangle includes its left and top edges and excludes its
// right and bottom edges.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "qvcalendar/host/Export.h"

namespace qv {

// Pixel arithmetic on sizes of any int value runs in 64 bits and comes back saturated.
inline int SaturateToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// a + b, saturated: an edge or a point moved by an offset never wraps around.
inline int SatAdd(int a, std::int64_t b) { return SaturateToInt(std::int64_t{a} + b); }

struct QV_CORE_EXPORT TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct QV_CORE_EXPORT TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return SaturateToInt(std::int64_t{Right} - Left); }
  int Height() const { return SaturateToInt(std::int64_t{Bottom} - Top); }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TPoint Point(int x, int y) { return {x, y}; }
inline TPoint SaturatedPoint(std::int64_t x, std::int64_t y) {
  return {SaturateToInt(x), SaturateToInt(y)};
}

inline bool PtInRect(const TRect& r, const TPoint& p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// Whether the rectangles share a pixel; an empty or inverted rectangle shares none.
inline bool IntersectsRect(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
         std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

inline bool IsRectEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The pixels both rectangles cover; an empty rectangle (0, 0, 0, 0) when they share none.
inline TRect IntersectRect(const TRect& a, const TRect& b) {
  if (!IntersectsRect(a, b)) return {};
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// The smallest rectangle that covers both; an empty one adds nothing.
inline TRect UnionRect(const TRect& a, const TRect& b) {
  if (IsRectEmpty(a)) return IsRectEmpty(b) ? TRect{} : b;
  if (IsRectEmpty(b)) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// Grows the rectangle by dx on the left and right and by dy on the top and bottom (shrinks it for
// negative values).
inline void InflateRect(TRect& r, int dx, int dy) {
  r.Left = SatAdd(r.Left, -std::int64_t{dx});
  r.Right = SatAdd(r.Right, dx);
  r.Top = SatAdd(r.Top, -std::int64_t{dy});
  r.Bottom = SatAdd(r.Bottom, dy);
}

}  // namespace qv
