// Off-screen renderer: SDL's software renderer drawing into a memory surface. Needs no display;
// serves headless screenshots, captures and pixel tests. Upright quads and fills on the screen
// surface are drawn by our own loops (SDL's scalar blitters are several times slower for scaled or
// tinted pictures); rotated or flipped quads and everything drawn into render targets go through SDL.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/SdlRenderer.h"

namespace cv {

class SoftwareRenderer final : public SdlRenderer {
 public:
  // nullptr (logged) if SDL cannot make the surface or the renderer.
  static std::unique_ptr<SoftwareRenderer> Create(int width, int height);

  // Made by Create; the device type is private to this library.
  explicit SoftwareRenderer(std::unique_ptr<Device> device);

 private:
  bool KeepsCpuPixels() const override { return true; }
  void DoClear(Color color) override;
  void DoDrawTexture(const Texture& texture, const RectF& src, const RectF& dst, const DrawOptions& options) override;
  void DoFillRect(const RectF& rect, Color color) override;
  void DoSetClip(const std::optional<RectI>& clip) override;

  // The screen surface clip for our own loops (the whole surface when nothing clips).
  RectI m_clip;
};

}  // namespace cv
