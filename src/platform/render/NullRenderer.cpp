/*
 * Creates textures that carry only a size, and answers pixel reads with a transparent image.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>

namespace cv {

namespace {

class NullTexture final : public Texture {
 public:
  NullTexture(int width, int height, bool isTarget) : Texture(width, height, isTarget) {}
};

}  // namespace

std::unique_ptr<Texture> NullRenderer::CreateTarget(int width, int height) {
  // Negative sizes become 0: -5 x 40 gives a 0 x 40 texture.
  return std::make_unique<NullTexture>(std::max(0, width), std::max(0, height), true);
}

std::unique_ptr<Texture> NullRenderer::CreateTexture(const Image& image) {
  return std::make_unique<NullTexture>(std::max(0, image.width), std::max(0, image.height), false);
}

// ReadPixels has already clamped the area, so both sizes are positive here.
Image NullRenderer::DoReadPixels(const RectI& area) { return Image::Filled(area.w, area.h, kTransparent); }

}  // namespace cv
