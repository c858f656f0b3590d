/*
 * Builds and accesses RGBA8 images; At and Set both find their pixel through Offset, which does no
 * bounds check.
 */
#include "platform/render/Image.h"

namespace cv {

namespace {

std::size_t Offset(const Image& image, int x, int y) {
  // Widening before the multiplication keeps large images from overflowing int. In an image 10
  // wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4u;
}

}  // namespace

Image Image::Filled(int width, int height, Color color) {
  Image image{width, height, {}};
  image.rgba.resize(image.ByteCount());
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = color.r;
    image.rgba[i + 1] = color.g;
    image.rgba[i + 2] = color.b;
    image.rgba[i + 3] = color.a;
  }
  return image;
}

Color Image::At(int x, int y) const {
  const std::size_t i = Offset(*this, x, y);
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::Set(int x, int y, Color color) {
  const std::size_t i = Offset(*this, x, y);
  rgba[i] = color.r;
  rgba[i + 1] = color.g;
  rgba[i + 2] = color.b;
  rgba[i + 3] = color.a;
}

}  // namespace cv
