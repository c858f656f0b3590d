// Off-screen renderer: SDL's software renderer drawing into a memory surface. Needs no display;
// serves headless screenshots, captures and pixel tests.
#pragma once

#include <memory>

#include "platform/render/SdlRenderer.h"

namespace cv {

class SoftwareRenderer final : public SdlRenderer {
 public:
  // nullptr (logged) if SDL cannot make the surface or the renderer.
  static std::unique_ptr<SoftwareRenderer> Create(int width, int height);

  // Made by Create; the device type is private to this library.
  explicit SoftwareRenderer(std::unique_ptr<Device> device);
};

}  // namespace cv
