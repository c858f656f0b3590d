// Helpers for the renderer tests: an off-screen renderer and colour comparison with tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/render/Image.h"
#include "platform/render/SoftwareRenderer.h"

namespace cv {

// The macro must be defined by the build. Being an inline variable, the path is one object shared
// by the test files that include this header.
inline const std::filesystem::path kFixtures = std::filesystem::path(CORVINELLE_SOURCE_DIR) / "tests/render/fixtures";

inline std::unique_ptr<SoftwareRenderer> MakeSoftware(int width = 64, int height = 64) {
  auto renderer = SoftwareRenderer::Create(width, height);
  EXPECT_NE(renderer, nullptr);
  return renderer;
}

// The tolerance is inclusive and applies to each channel separately: with 2, a channel of 126
// matches 128 but 125 does not.
inline ::testing::AssertionResult Near(Color actual, Color expected, int tolerance = 2) {
  const auto off = [&](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    // The channels are widened to int because a stream would print a uint8_t as a character.
    return ::testing::AssertionFailure() << "got (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
                                         << ", " << int{actual.a} << "), expected (" << int{expected.r} << ", "
                                         << int{expected.g} << ", " << int{expected.b} << ", " << int{expected.a}
                                         << ")";
  }
  return ::testing::AssertionSuccess();
}

// Pixels that are not fully transparent.
inline int InkCount(const Image& image) {
  int count = 0;
  // Pixels are four bytes in RGBA order, so index 3 is the first alpha and every fourth byte after
  // it is the next.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    count += image.rgba[i] != 0 ? 1 : 0;
  }
  return count;
}

}  // namespace cv
