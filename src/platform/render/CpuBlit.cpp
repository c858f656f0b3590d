/*
 * Draws scaled, tinted pictures and solid fills into 32-bit ARGB pixels. A CpuPicture is
 * premultiplied once when built; CpuDraw rounds and clips the destination, asks Scaled for the
 * source at that exact size, and blends row by row. Copies made by Scaled are cached in the
 * picture, so repeated draws at one size can skip the resampling. Channel arithmetic uses
 * integers, often two channels to a word.
 */
#include "platform/render/CpuBlit.h"

#include <algorithm>
#include <cmath>

namespace cv {

namespace {

// Picks red and blue, or alpha and green after a shift by 8. Each channel then has 8 free bits
// above it, so a product up to 255 * 255 fits without spilling into its neighbour.
constexpr std::uint32_t kPairMask = 0x00FF00FFu;

// x / 255, rounded, for x in 0 .. 65535.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

constexpr std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// dst * factor / 255 on all four channels, two at a time.
inline std::uint32_t ScalePixel(std::uint32_t d, std::uint32_t factor) {
  // The same rounding as Div255, done in both halves at once: a channel of 200 with factor 128
  // gives 25600, then 25728, then 25828 >> 8 = 100.
  std::uint32_t rb = (d & kPairMask) * factor + 0x00800080u;
  rb = ((rb + ((rb >> 8) & kPairMask)) >> 8) & kPairMask;
  std::uint32_t ag = ((d >> 8) & kPairMask) * factor + 0x00800080u;
  ag = (ag + ((ag >> 8) & kPairMask)) & ~kPairMask;
  return rb | ag;
}

// Premultiplied s over d.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) { return s + ScalePixel(d, 255u - (s >> 24)); }

// Scales premultiplied pixels by a tint. The colour multipliers carry the tint's alpha too, so no
// colour channel exceeds the pixel's alpha afterwards; Over relies on this, as its plain addition
// could otherwise carry into the next channel. Red 255 at alpha 128 gives r = 128.
struct Tint {
  std::uint32_t a, r, g, b;  // multipliers for premultiplied components

  explicit Tint(Color c)
      : a(c.a),
        r(Div255(std::uint32_t{c.r} * c.a)),
        g(Div255(std::uint32_t{c.g} * c.a)),
        b(Div255(std::uint32_t{c.b} * c.a)) {}

  std::uint32_t Apply(std::uint32_t s) const {
    return Pack(Div255((s >> 24) * a), Div255(((s >> 16) & 255u) * r), Div255(((s >> 8) & 255u) * g),
                Div255((s & 255u) * b));
  }
};

void BlendRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, int count) {
  for (int i = 0; i < count; ++i) {
    out[i] = Over(in[i], out[i]);
  }
}

void BlendRowTinted(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, int count, const Tint& tint) {
  for (int i = 0; i < count; ++i) {
    out[i] = Over(tint.Apply(in[i]), out[i]);
  }
}

struct PixelSpan {
  int begin;
  int end;
};

// Destination pixels covered by [start, start + length), limited to [lo, hi).
PixelSpan Cover(float start, float length, int lo, int hi) {
  // Both edges are rounded, not the length, so rectangles that share an edge meet without a gap:
  // 10.4 plus 5.2 covers pixels 10 to 15. Limiting may leave end at or before begin, which callers
  // treat as empty.
  const auto first = static_cast<int>(std::lround(start));
  const auto last = static_cast<int>(std::lround(start + length));
  return {std::max(first, lo), std::min(last, hi)};
}

// Bilinear taps of one axis: for each output pixel the two source texels and the weight of the
// second (0..256), staying inside [start, start + length) so 9-slice pieces do not bleed.
struct Taps {
  std::vector<int> first;
  std::vector<int> second;
  std::vector<std::uint32_t> weight;
};

// Maps output pixel centres to source texel centres. Stretching 2 texels from 0 to 4 pixels gives
// positions -0.25, 0.25, 0.75 and 1.25; the ends clamp to 0 and 1, and the middle two blend texels
// 0 and 1 with weights 64 and 192.
Taps MakeTaps(int count, float start, float length) {
  Taps taps;
  const auto size = static_cast<std::size_t>(count);
  taps.first.resize(size);
  taps.second.resize(size);
  taps.weight.resize(size);
  const float scale = length / static_cast<float>(count);
  const auto lo = static_cast<int>(std::floor(start));
  const int hi = std::max(lo, static_cast<int>(std::ceil(start + length)) - 1);
  for (std::size_t i = 0; i < size; ++i) {
    const float u = std::clamp(start + (static_cast<float>(i) + 0.5f) * scale - 0.5f, static_cast<float>(lo),
                               static_cast<float>(hi));
    const auto base = static_cast<int>(u);
    taps.first[i] = base;
    taps.second[i] = std::min(base + 1, hi);
    taps.weight[i] = static_cast<std::uint32_t>((u - static_cast<float>(base)) * 256.0f);
  }
  return taps;
}

// p + (q - p) * w / 256 per channel.
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
  // The two weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and stays inside
  // its 16 bits.
  const std::uint32_t low = (((p & kPairMask) * (256u - w) + (q & kPairMask) * w) >> 8) & kPairMask;
  const std::uint32_t high = ((((p >> 8) & kPairMask) * (256u - w) + ((q >> 8) & kPairMask) * w) >> 8) & kPairMask;
  return low | (high << 8);
}

}  // namespace

CpuPicture::CpuPicture(const Image& image)
    : m_pixels(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)),
      m_width(image.width),
      m_height(image.height) {
  for (std::size_t i = 0; i < m_pixels.size(); ++i) {
    const std::uint8_t* p = image.rgba.data() + i * 4u;
    const std::uint32_t a = p[3];
    m_pixels[i] = Pack(a, Div255(p[0] * a), Div255(p[1] * a), Div255(p[2] * a));
  }
}

// Returns a view of pixels that the picture owns. A cached view holds until a later call evicts
// its copy, so use it at once and do not store it.
CpuPicture::View CpuPicture::Scaled(const RectF& src, int width, int height) const {
  const auto x = static_cast<int>(src.x);
  const auto y = static_cast<int>(src.y);
  // A whole-pixel source at its own size needs no resampling, so the view points into the picture
  // and uses its full width as stride.
  if (static_cast<float>(x) == src.x && static_cast<float>(y) == src.y && static_cast<float>(width) == src.w &&
      static_cast<float>(height) == src.h) {
    return {m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width + x, m_width};
  }
  ++m_clock;
  for (Copy& copy : m_copies) {
    if (copy.src == src && copy.width == width && copy.height == height) {
      copy.lastUse = m_clock;
      return {copy.pixels.data(), width};
    }
  }
  if (m_copies.size() >= kMaxCopies) {
    // Drops the copy whose last use is oldest; m_clock counts requests that reach the cache, not
    // time.
    m_copies.erase(std::min_element(m_copies.begin(), m_copies.end(),
                                    [](const Copy& a, const Copy& b) { return a.lastUse < b.lastUse; }));
  }
  Copy copy{src, width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)), m_clock};
  const Taps columns = MakeTaps(width, src.x, src.w);
  const Taps rows = MakeTaps(height, src.y, src.h);
  std::uint32_t* out = copy.pixels.data();
  for (std::size_t row = 0; row < rows.first.size(); ++row) {
    const std::uint32_t* upper = m_pixels.data() + static_cast<std::ptrdiff_t>(rows.first[row]) * m_width;
    const std::uint32_t* lower = m_pixels.data() + static_cast<std::ptrdiff_t>(rows.second[row]) * m_width;
    for (std::size_t column = 0; column < columns.first.size(); ++column) {
      const int x0 = columns.first[column];
      const int x1 = columns.second[column];
      const std::uint32_t wx = columns.weight[column];
      *out++ = Lerp(Lerp(upper[x0], upper[x1], wx), Lerp(lower[x0], lower[x1], wx), rows.weight[row]);
    }
  }
  m_copies.push_back(std::move(copy));
  return {m_copies.back().pixels.data(), width};
}

void CpuDraw(const CpuPicture& picture, const RectF& src, const PixelTarget& target, const RectF& dst,
             const RectI& clip, Color tint) {
  const PixelSpan xs = Cover(dst.x, dst.w, clip.x, clip.x + clip.w);
  const PixelSpan ys = Cover(dst.y, dst.h, clip.y, clip.y + clip.h);
  if (xs.begin >= xs.end || ys.begin >= ys.end) {
    return;
  }
  const auto left = static_cast<int>(std::lround(dst.x));
  const auto top = static_cast<int>(std::lround(dst.y));
  // Sized before clipping, so a partly hidden picture has the same cache entry as a fully visible
  // one.
  const int width = static_cast<int>(std::lround(dst.Right())) - left;
  const int height = static_cast<int>(std::lround(dst.Bottom())) - top;
  const CpuPicture::View view = picture.Scaled(src, width, height);
  const Tint factors(tint);
  const bool plain = tint == kWhite;
  for (int y = ys.begin; y < ys.end; ++y) {
    // Skips the rows and columns cut off by the clip: with left at -5 and a clip from 0, reading
    // starts at column 5.
    const std::uint32_t* in = view.pixels + static_cast<std::ptrdiff_t>(y - top) * view.stride + (xs.begin - left);
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride + xs.begin;
    if (plain) {
      BlendRow(out, in, xs.end - xs.begin);
    } else {
      BlendRowTinted(out, in, xs.end - xs.begin, factors);
    }
  }
}

void CpuFill(const PixelTarget& target, const RectF& rect, const RectI& clip, Color color) {
  const PixelSpan xs = Cover(rect.x, rect.w, clip.x, clip.x + clip.w);
  const PixelSpan ys = Cover(rect.y, rect.h, clip.y, clip.y + clip.h);
  // Rows need no such test, since an empty range never enters the loop.
  if (xs.begin >= xs.end) {
    return;
  }
  const std::uint32_t a = color.a;
  const std::uint32_t source = Pack(a, Div255(color.r * a), Div255(color.g * a), Div255(color.b * a));
  for (int y = ys.begin; y < ys.end; ++y) {
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    if (a == 255u) {
      std::fill(out + xs.begin, out + xs.end, source);
      continue;
    }
    for (int x = xs.begin; x < xs.end; ++x) {
      out[x] = Over(source, out[x]);
    }
  }
}

void CpuClear(const PixelTarget& target, Color color) {
  // Stored as given, without premultiplying or blending; columns between width and stride are left
  // alone.
  const std::uint32_t value = Pack(color.a, color.r, color.g, color.b);
  for (int y = 0; y < target.height; ++y) {
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    std::fill(out, out + target.width, value);
  }
}

}  // namespace cv
