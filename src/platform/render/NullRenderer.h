// A renderer that draws nothing: it counts draw calls and keeps texture sizes, so layout, hit
// testing and draw-order checks run headless and fast.
#pragma once

#include "platform/render/Renderer.h"

namespace cv {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(SizeI outputSize = {720, 1280}) : m_outputSize(outputSize) {}

  SizeI OutputSize() const override { return m_outputSize; }
  void SetOutputSize(SizeI size) { m_outputSize = size; }
  bool DrawsPixels() const override { return false; }

  std::unique_ptr<Texture> CreateTarget(int width, int height) override;
  // Keeps the image's size only; its pixels may be left out.
  std::unique_ptr<Texture> CreateTexture(const Image& image) override;

 private:
  void DoClear(Color) override {}
  void DoDrawTexture(const Texture&, const RectF&, const RectF&, const DrawOptions&) override {}
  void DoFillRect(const RectF&, Color) override {}
  void DoSetClip(const std::optional<RectI>&) override {}
  void DoSetTarget(Texture*) override {}
  // Transparent pixels of the area's size.
  Image DoReadPixels(const RectI& area) override;

  SizeI m_outputSize;
};

}  // namespace cv
