// A CPU-side RGBA8 picture (rows top to bottom, 4 bytes per pixel): pixels read back, PNG
// encoding, texture uploads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

namespace cv {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  static Image Filled(int width, int height, Color color);

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Valid() const { return width >= 0 && height >= 0 && rgba.size() == ByteCount(); }
  std::size_t ByteCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u; }
  // Pixel access; the caller keeps x, y inside the image.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};

}  // namespace cv
