/*
 * Draws through one SDL_Renderer for back ends that show either a window or a memory surface. The
 * Device handed to the constructor owns the SDL objects, and a texture made here remembers its
 * renderer, so drawing and target selection can turn away one from another device. Image pixels
 * travel from RGBA bytes through a borrowing surface and an ARGB8888 copy into an SDL texture,
 * with a CPU picture beside it when the derived class asks for one. Textures may outlive the
 * renderer: their link to the device then expires and they leave the SDL handle alone.
 */
#include "platform/render/SdlRenderer.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/render/SdlDevice.h"

namespace cv {

namespace {

SDL_Rect ToSdl(const RectI& r) { return {r.x, r.y, r.w, r.h}; }

void LogSdlError(const char* what) { Log::Error(std::string("Renderer: ") + what + ": " + SDL_GetError()); }

}  // namespace

// Destroying the renderer frees its textures too, so alive is dropped right after it: an
// SdlTexture destroyed later finds its weak reference expired and skips SDL_DestroyTexture, which
// would be a double free. The video subsystem goes last, once the window is gone.
SdlRenderer::Device::~Device() {
  renderer.reset();
  alive.reset();
  surface.reset();
  window.reset();
  if (ownsVideo) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// SDL fills overwrite by default and ignore alpha. With blending set here, a DoFillRect of alpha
// 128 lets about half of what lies below show through.
SdlRenderer::SdlRenderer(std::unique_ptr<Device> device) : m_device(std::move(device)) {
  SDL_SetRenderDrawBlendMode(m_device->renderer.get(), SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() = default;

// A surface, when there is one, fixes the size. Otherwise the window is asked on each call, in
// pixels rather than screen units, so resizes and high-DPI displays are followed.
SizeI SdlRenderer::OutputSize() const {
  if (m_device->surface) {
    return {m_device->surface->w, m_device->surface->h};
  }
  SizeI size;
  SDL_GetWindowSizeInPixels(m_device->window.get(), &size.w, &size.h);
  return size;
}

std::unique_ptr<Texture> SdlRenderer::CreateTarget(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("Renderer: render target of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(m_device->renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) {
    LogSdlError("cannot create a render target");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_unique<SdlTexture>(*m_device, texture, width, height, true);
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(const Image& image) {
  // The surface below takes width, height and a row length of width * 4 without knowing how long
  // the buffer is, so sizes that disagree with the data must stop here.
  if (image.Empty() || !image.Valid()) {
    Log::Error("Renderer: texture from an empty or inconsistent image (" + std::to_string(image.width) + " x " +
               std::to_string(image.height) + ")");
    return nullptr;
  }
  // SDL only reads the pixels here, despite the non-const parameter.
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                                 image.width, image.height, 32, image.width * 4,
                                                                 SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    LogSdlError("cannot wrap the image in a surface");
    return nullptr;
  }
  // ARGB8888 matches the software back end's surface, which keeps SDL on its fast blitters; GPU
  // renderers take it as well.
  const SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    LogSdlError("cannot convert the image");
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m_device->renderer.get(), argb.get());
  if (texture == nullptr) {
    LogSdlError("cannot create a texture");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The SdlTexture takes over the raw handle, which nothing else would free before the renderer
  // goes.
  auto result = std::make_unique<SdlTexture>(*m_device, texture, image.width, image.height, false);
  if (KeepsCpuPixels()) {
    result->SetPicture(std::make_unique<CpuPicture>(image));
  }
  return result;
}

void SdlRenderer::DoPresent() { SDL_RenderPresent(m_device->renderer.get()); }

void SdlRenderer::DoClear(Color color) {
  SDL_Renderer* renderer = m_device->renderer.get();
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer);
}

void SdlRenderer::DoDrawTexture(const Texture& texture, const RectF& src, const RectF& dst,
                                const DrawOptions& options) {
  const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
  if (sdlTexture == nullptr || sdlTexture->Owner() != m_device->renderer.get()) {
    // One flag serves every SdlRenderer in the process, so a bad draw repeated each frame gives a
    // single log line.
    static bool logged = false;
    if (!logged) {
      logged = true;
      Log::Error("Renderer: a texture was drawn with a renderer that did not create it; skipped");
    }
    return;
  }
  SDL_Texture* handle = sdlTexture->Get();
  // Colour and alpha modulation stay on the SDL texture after a draw, so both are set every time,
  // even for a plain tint; otherwise the last tint would carry over.
  SDL_SetTextureColorMod(handle, options.tint.r, options.tint.g, options.tint.b);
  SDL_SetTextureAlphaMod(handle, options.tint.a);
  // SDL takes the source in whole pixels, so fractions are cut: x 10.7 with width 5.5 becomes 10
  // and 5. The destination keeps its fractions.
  const SDL_Rect source{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                        static_cast<int>(src.h)};
  const SDL_FRect target{dst.x, dst.y, dst.w, dst.h};
  SDL_Renderer* renderer = m_device->renderer.get();
  if (options.rotation == 0.0f && options.flip == Flip::None) {
    SDL_RenderCopyF(renderer, handle, &source, &target);
    return;
  }
  // Bit 1 of Flip mirrors horizontally and bit 2 vertically, so a value of 3 does both.
  const auto flip = static_cast<SDL_RendererFlip>((static_cast<unsigned>(options.flip) & 1u ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (static_cast<unsigned>(options.flip) & 2u ? SDL_FLIP_VERTICAL : 0));
  // SDL measures the pivot from the top left corner of the destination; a null pivot turns the
  // quad about its middle.
  if (options.centre) {
    const SDL_FPoint centre{options.centre->x, options.centre->y};
    SDL_RenderCopyExF(renderer, handle, &source, &target, options.rotation, &centre, flip);
  } else {
    SDL_RenderCopyExF(renderer, handle, &source, &target, options.rotation, nullptr, flip);
  }
}

void SdlRenderer::DoFillRect(const RectF& rect, Color color) {
  SDL_Renderer* renderer = m_device->renderer.get();
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  const SDL_FRect area{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer, &area);
}

void SdlRenderer::DoSetClip(const std::optional<RectI>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(m_device->renderer.get(), nullptr);
    return;
  }
  const SDL_Rect area = ToSdl(*clip);
  SDL_RenderSetClipRect(m_device->renderer.get(), &area);
}

void SdlRenderer::DoSetTarget(Texture* target) {
  // A null handle means the window or surface itself, and it stays null when the target is turned
  // away.
  SDL_Texture* handle = nullptr;
  if (target != nullptr) {
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(target);
    if (sdlTexture == nullptr || sdlTexture->Owner() != m_device->renderer.get()) {
      Log::Error("Renderer: render target from another renderer; drawing to the screen");
    } else {
      handle = sdlTexture->Get();
    }
  }
  if (SDL_SetRenderTarget(m_device->renderer.get(), handle) != 0) {
    LogSdlError("cannot set the render target");
  }
}

Image SdlRenderer::DoReadPixels(const RectI& area) {
  Image image{area.w, area.h, {}};
  // The buffer must be full size before SDL writes into it, with rows packed tightly: an area 16
  // pixels wide uses 64 bytes a row.
  image.rgba.resize(image.ByteCount());
  const SDL_Rect rect = ToSdl(area);
  if (SDL_RenderReadPixels(m_device->renderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), area.w * 4) !=
      0) {
    LogSdlError("cannot read pixels back");
    return Image{};
  }
  return image;
}

}  // namespace cv
