/*
 * Opens a resizable window with an SDL renderer on it and passes both to the base class inside one
 * Device. Create fills the Device in order (video, window, renderer) and returns nullptr as soon
 * as a step fails for good. WindowSize and SetTitle then act on the window held there.
 */
#include "platform/render/WindowRenderer.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/render/SdlDevice.h"

namespace cv {

WindowRenderer::WindowRenderer(std::unique_ptr<Device> device) : SdlRenderer(std::move(device)) {}

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("WindowRenderer: no video (") + SDL_GetError() + ")");
    return nullptr;
  }
  auto device = std::make_unique<Device>();
  // Set before the window is made, so the flag is already in place on the early returns below.
  device->ownsVideo = true;
  device->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!device->window) {
    Log::Error(std::string("WindowRenderer: cannot create the window: ") + SDL_GetError());
    return nullptr;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
  // Index -1 lets SDL take the first driver that supports the flags.
  device->renderer.reset(SDL_CreateRenderer(device->window.get(), -1, flags));
  // Lack of acceleration is not fatal: the software attempt passes neither the vsync nor the
  // target-texture flag.
  if (!device->renderer) {
    Log::Warn(std::string("WindowRenderer: no accelerated renderer (") + SDL_GetError() + "), using software");
    device->renderer.reset(SDL_CreateRenderer(device->window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!device->renderer) {
    Log::Error(std::string("WindowRenderer: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<WindowRenderer>(std::move(device));
}

SizeI WindowRenderer::WindowSize() const {
  SizeI size;
  SDL_GetWindowSize(GetDevice().window.get(), &size.w, &size.h);
  return size;
}

void WindowRenderer::SetTitle(const std::string& title) { SDL_SetWindowTitle(GetDevice().window.get(), title.c_str()); }

}  // namespace cv
