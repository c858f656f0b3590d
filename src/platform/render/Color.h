// An 8-bit RGBA colour, straight (not premultiplied) alpha; used for tints, fills and text.
#pragma once

#include <cstdint>

namespace cv {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend bool operator==(Color, Color) = default;

  // Alpha multiplied by a factor in 0..1 (panel opacity, fades).
  Color WithAlpha(float factor) const {
    const float clamped = factor < 0.0f ? 0.0f : (factor > 1.0f ? 1.0f : factor);
    return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * clamped + 0.5f)};
  }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace cv
