// The SDL objects behind SdlRenderer, and its textures (private to this library).
#pragma once

#include <SDL.h>

#include <memory>
#include <utility>

#include "platform/render/CpuBlit.h"
#include "platform/render/SdlPtr.h"
#include "platform/render/SdlRenderer.h"

namespace cv {

struct SdlRenderer::Device {
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  // The SDL_Renderer frees its textures: it goes first, then what it drew on.
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Surface> surface;
  SdlPtr<SDL_Renderer> renderer;
  bool ownsVideo = false;  // SDL_InitSubSystem(SDL_INIT_VIDEO) was called for this device
  // Textures hold a weak reference: once it expires, their SDL_Texture is already gone.
  std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

class SdlTexture final : public Texture {
 public:
  SdlTexture(const SdlRenderer::Device& device, SDL_Texture* texture, int width, int height, bool isTarget)
      : Texture(width, height, isTarget), m_texture(texture), m_owner(device.renderer.get()), m_alive(device.alive) {}
  ~SdlTexture() override {
    if (!m_alive.expired()) {
      SDL_DestroyTexture(m_texture);
    }
  }

  SDL_Texture* Get() const { return m_texture; }
  // The renderer that made it; null once that renderer is gone (its address may be reused).
  SDL_Renderer* Owner() const { return m_alive.expired() ? nullptr : m_owner; }
  // Null unless the renderer keeps CPU pixels.
  const CpuPicture* Picture() const { return m_picture.get(); }
  void SetPicture(std::unique_ptr<CpuPicture> picture) { m_picture = std::move(picture); }

 private:
  std::unique_ptr<CpuPicture> m_picture;
  SDL_Texture* m_texture;  // owned while m_alive holds
  SDL_Renderer* m_owner;
  std::weak_ptr<const bool> m_alive;
};

}  // namespace cv
