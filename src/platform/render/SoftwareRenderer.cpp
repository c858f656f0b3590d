/*
 * Splits drawing on a memory surface between SDL and CPU loops that write the surface's pixels
 * directly. The loops handle clears, fills and upright pictures while no render target is set; the
 * remaining cases go to the SdlRenderer versions. Both paths write the same memory, so SDL's queue
 * is flushed before each direct write, and the clip is kept twice, once in SDL and once in m_clip.
 */
#include "platform/render/SoftwareRenderer.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/render/CpuBlit.h"
#include "platform/render/SdlDevice.h"

namespace cv {

namespace {

// SDL gives the row length in bytes and the loops count in 32-bit pixels: a pitch of 400 becomes
// 100. Rows may be padded, so the width cannot stand in for it.
PixelTarget ScreenPixels(SDL_Surface& surface) {
  return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch / 4};
}

bool Inside(const RectF& src, const Texture& texture) {
  return src.x >= 0.0f && src.y >= 0.0f && src.Right() <= static_cast<float>(texture.Width()) &&
         src.Bottom() <= static_cast<float>(texture.Height());
}

}  // namespace

// OutputSize reads the device, which the base class already holds by the time m_clip is set.
SoftwareRenderer::SoftwareRenderer(std::unique_ptr<Device> device)
    : SdlRenderer(std::move(device)), m_clip{0, 0, OutputSize().w, OutputSize().h} {}

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("SoftwareRenderer: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return nullptr;
  }
  auto device = std::make_unique<Device>();
  // ARGB8888 is what SDL's blitters and our own loops work in; pixels read back are converted.
  device->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!device->surface) {
    Log::Error(std::string("SoftwareRenderer: cannot create the surface: ") + SDL_GetError());
    return nullptr;
  }
  // The renderer draws into the surface without owning it, so the device keeps both; if this step
  // fails, the device frees the surface on return.
  device->renderer.reset(SDL_CreateSoftwareRenderer(device->surface.get()));
  if (!device->renderer) {
    Log::Error(std::string("SoftwareRenderer: cannot create the renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SoftwareRenderer>(std::move(device));
}

void SoftwareRenderer::DoClear(Color color) {
  if (CurrentTarget() != nullptr) {
    SdlRenderer::DoClear(color);
    return;
  }
  SDL_RenderFlush(GetDevice().renderer.get());  // keep the order with anything SDL still has queued
  CpuClear(ScreenPixels(*GetDevice().surface), color);
}

void SoftwareRenderer::DoDrawTexture(const Texture& texture, const RectF& src, const RectF& dst,
                                     const DrawOptions& options) {
  const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
  const bool ours =
      sdlTexture != nullptr && sdlTexture->Owner() == GetDevice().renderer.get() && sdlTexture->Picture() != nullptr;
  // A source reaching past the texture's edges also goes to SDL, so CpuDraw gets only rectangles
  // within the picture.
  if (!ours || CurrentTarget() != nullptr || options.rotation != 0.0f || options.flip != Flip::None ||
      !Inside(src, texture)) {
    SdlRenderer::DoDrawTexture(texture, src, dst, options);
    return;
  }
  // Draws SDL has queued but not yet carried out would otherwise land on top of this picture.
  SDL_RenderFlush(GetDevice().renderer.get());
  CpuDraw(*sdlTexture->Picture(), src, ScreenPixels(*GetDevice().surface), dst, m_clip, options.tint);
}

void SoftwareRenderer::DoFillRect(const RectF& rect, Color color) {
  if (CurrentTarget() != nullptr) {
    SdlRenderer::DoFillRect(rect, color);
    return;
  }
  SDL_RenderFlush(GetDevice().renderer.get());
  CpuFill(ScreenPixels(*GetDevice().surface), rect, m_clip, color);
}

void SoftwareRenderer::DoSetClip(const std::optional<RectI>& clip) {
  // SDL needs the clip as well, for the draws that fall back to it.
  SdlRenderer::DoSetClip(clip);
  const SizeI size = OutputSize();
  const RectI whole{0, 0, size.w, size.h};
  if (!clip) {
    m_clip = whole;
    return;
  }
  // On a surface 800 wide, x -10 with width 50 gives 0 to 40, so width 40. A clip starting at 900
  // gives right 800 and a negative width, which becomes 0 and draws nothing.
  const int left = std::max(clip->x, 0);
  const int top = std::max(clip->y, 0);
  const int right = std::min(clip->x + clip->w, size.w);
  const int bottom = std::min(clip->y + clip->h, size.h);
  m_clip = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace cv
