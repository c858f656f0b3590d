#include "platform/render/SoftwareRenderer.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/render/SdlDevice.h"

namespace cv {

SoftwareRenderer::SoftwareRenderer(std::unique_ptr<Device> device) : SdlRenderer(std::move(device)) {}

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("SoftwareRenderer: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return nullptr;
  }
  auto device = std::make_unique<Device>();
  // ARGB8888 is what SDL's blitters are fastest at; pixels read back are converted anyway.
  device->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!device->surface) {
    Log::Error(std::string("SoftwareRenderer: cannot create the surface: ") + SDL_GetError());
    return nullptr;
  }
  device->renderer.reset(SDL_CreateSoftwareRenderer(device->surface.get()));
  if (!device->renderer) {
    Log::Error(std::string("SoftwareRenderer: cannot create the renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SoftwareRenderer>(std::move(device));
}

}  // namespace cv
