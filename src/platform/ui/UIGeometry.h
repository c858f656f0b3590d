// Rectangles in a node's local space (virtual pixels, y up) and their mapping to output pixels.
#pragma once

#include <algorithm>

#include "platform/engine/Vec.h"
#include "platform/render/Rect.h"

namespace cv {

struct UIBounds {
  Vec2 min;
  Vec2 max;

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

  // A rectangle of `size` whose pivot (0..1 on each axis, from the bottom left) sits at the origin.
  static UIBounds FromPivot(Vec2 size, Vec2 pivot) {
    const Vec2 lo{-size.x * pivot.x, -size.y * pivot.y};
    return {lo, {lo.x + size.x, lo.y + size.y}};
  }
  static UIBounds FromCenter(Vec2 center, Vec2 size) {
    return {{center.x - size.x * 0.5f, center.y - size.y * 0.5f}, {center.x + size.x * 0.5f, center.y + size.y * 0.5f}};
  }
  UIBounds Union(const UIBounds& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

// The axis-aligned box, in output pixels, around a local rectangle mapped by `toScreen`.
inline RectF ScreenRect(const Affine2D& toScreen, const UIBounds& local) {
  const Vec2 corners[4] = {toScreen.Apply(local.min), toScreen.Apply({local.max.x, local.min.y}),
                           toScreen.Apply(local.max), toScreen.Apply({local.min.x, local.max.y})};
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Vec2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  return {left, top, right - left, bottom - top};
}

// The same box for a transform between two local spaces.
inline UIBounds TransformBounds(const Affine2D& t, const UIBounds& b) {
  const RectF r = ScreenRect(t, b);
  return {{r.x, r.y}, {r.Right(), r.Bottom()}};
}

}  // namespace cv
