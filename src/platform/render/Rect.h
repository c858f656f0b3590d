// Sizes and axis-aligned rectangles in output pixels (x right, y down): float for drawing, int for
// pixel areas.
#pragma once

#include <algorithm>

namespace cv {

struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  bool Contains(float px, float py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }

  // The overlap of two rectangles; empty (w or h 0) when they do not meet.
  RectF Intersect(const RectF& o) const {
    const float left = std::max(x, o.x);
    const float top = std::max(y, o.y);
    const float right = std::min(Right(), o.Right());
    const float bottom = std::min(Bottom(), o.Bottom());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }

  friend bool operator==(const RectF&, const RectF&) = default;
};

struct SizeI {
  int w = 0;
  int h = 0;

  friend bool operator==(const SizeI&, const SizeI&) = default;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  friend bool operator==(const RectI&, const RectI&) = default;
};

}  // namespace cv
