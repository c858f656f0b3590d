// A widget that draws a texture stretched over its rectangle: a render target, or a picture in memory
// (a capture) that is uploaded to whichever renderer draws it.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIWidget.h"

namespace cv {

class UITexture : public UIWidget {
 public:
  UITexture() = default;

  void SetTexture(std::shared_ptr<const Texture> texture);
  const Texture* GetTexture() const { return m_texture.get(); }
  // Shows a picture; kept here and uploaded at the next draw.
  void SetImage(Image image);
  const Image* GetImage() const { return m_image ? &*m_image : nullptr; }

  void Prepare(UIDrawContext& ctx) override;
  void Draw(UIDrawContext& ctx, const UIPlacement& at) const override;

 private:
  std::shared_ptr<const Texture> m_texture;
  std::optional<Image> m_image;
  std::unique_ptr<Texture> m_uploaded;
  const Renderer* m_uploadedFor = nullptr;
};

}  // namespace cv
