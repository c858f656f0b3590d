// Upright drawing on the CPU for the software back end (private to this library). SDL's software
// blitters are scalar and slow for scaled or tinted pictures. Here a picture keeps premultiplied
// pixels and a few bilinear copies at the sizes it is drawn at (a UI draws the same sprite at the
// same size frame after frame), so each draw is a straight blend of rows that the compiler
// vectorises. Blending follows SDL's blend mode: rgb = src * srcA + dst * (1 - srcA).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"

namespace cv {

// Straight-alpha ARGB8888 pixels; stride in pixels.
struct PixelTarget {
  std::uint32_t* pixels;
  int width;
  int height;
  int stride;
};

class CpuPicture {
 public:
  explicit CpuPicture(const Image& image);

  int Width() const { return m_width; }
  int Height() const { return m_height; }

  struct View {
    const std::uint32_t* pixels;  // premultiplied ARGB8888
    int stride;
  };
  // The src area at width x height pixels: the picture itself when that needs no scaling, else a
  // cached bilinear copy.
  View Scaled(const RectF& src, int width, int height) const;

 private:
  struct Copy {
    RectF src;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::uint64_t lastUse;
  };
  static constexpr std::size_t kMaxCopies = 12;  // a 9-slice needs five

  std::vector<std::uint32_t> m_pixels;
  int m_width;
  int m_height;
  mutable std::vector<Copy> m_copies;
  mutable std::uint64_t m_clock = 0;
};

// src lies inside the picture; clip inside the target.
void CpuDraw(const CpuPicture& picture, const RectF& src, const PixelTarget& target, const RectF& dst,
             const RectI& clip, Color tint);
void CpuFill(const PixelTarget& target, const RectF& rect, const RectI& clip, Color color);
void CpuClear(const PixelTarget& target, Color color);

}  // namespace cv
