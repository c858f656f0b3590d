// What the window and software back ends share: drawing through an SDL_Renderer. SDL types stay
// in the source files, behind Device.
#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace cv {

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;

  SizeI OutputSize() const override;
  std::unique_ptr<Texture> CreateTarget(int width, int height) override;
  std::unique_ptr<Texture> CreateTexture(const Image& image) override;

  struct Device;  // the SDL objects (renderer, and its window or surface)

 protected:
  explicit SdlRenderer(std::unique_ptr<Device> device);
  Device& GetDevice() const { return *m_device; }
  // True: textures keep a CPU copy of their pixels (the software back end draws most of them itself).
  virtual bool KeepsCpuPixels() const { return false; }

  void DoPresent() override;
  void DoClear(Color color) override;
  void DoDrawTexture(const Texture& texture, const RectF& src, const RectF& dst, const DrawOptions& options) override;
  void DoFillRect(const RectF& rect, Color color) override;
  void DoSetClip(const std::optional<RectI>& clip) override;
  void DoSetTarget(Texture* target) override;
  Image DoReadPixels(const RectI& area) override;

 private:
  std::unique_ptr<Device> m_device;
};

}  // namespace cv
