// The desktop (and later Android) renderer: an accelerated SDL renderer on a resizable window.
// OutputSize() is the window's drawable size in pixels; resizes arrive as input events
// (InputEventType::WindowResized), after which OutputSize() reports the new size.
#pragma once

#include <memory>
#include <string>

#include "platform/render/SdlRenderer.h"

namespace cv {

struct WindowOptions {
  std::string title = "Corvinelle";
  int width = 450;  // window size in screen coordinates
  int height = 800;
  bool vsync = true;
};

class WindowRenderer final : public SdlRenderer {
 public:
  // nullptr (logged) when there is no display or SDL cannot make the window or renderer.
  static std::unique_ptr<WindowRenderer> Create(const WindowOptions& options);

  // Window size in screen coordinates (differs from OutputSize on high-DPI screens).
  SizeI WindowSize() const;
  void SetTitle(const std::string& title);

  // Made by Create; the device type is private to this library.
  explicit WindowRenderer(std::unique_ptr<Device> device);
};

}  // namespace cv
