/*
 * Draws a picture that is either a shared texture or an image uploaded on demand. SetTexture and
 * SetImage each drop the other source, and Prepare has to run before Draw for an image to appear.
 */
#include "platform/ui/UITexture.h"

#include "platform/render/Renderer.h"

namespace cv {

void UITexture::SetTexture(std::shared_ptr<const Texture> texture) {
  m_texture = std::move(texture);
  m_image.reset();
  m_uploaded.reset();
}

void UITexture::SetImage(Image image) {
  m_texture.reset();
  m_image = std::move(image);
  // Dropping the old upload makes the next Prepare create one from the new image.
  m_uploaded.reset();
  m_uploadedFor = nullptr;
}

void UITexture::Prepare(UIDrawContext& ctx) {
  // The upload belongs to one renderer: draw with another (a screenshot) and it is made again.
  if (m_image && !m_image->Empty() && (m_uploaded == nullptr || m_uploadedFor != &ctx.renderer)) {
    m_uploaded = ctx.renderer.CreateTexture(*m_image);
    m_uploadedFor = &ctx.renderer;
  }
}

void UITexture::Draw(UIDrawContext& ctx, const UIPlacement& at) const {
  // Null when neither source is set, or when an image has not been uploaded.
  const Texture* texture = m_texture != nullptr ? m_texture.get() : m_uploaded.get();
  if (texture == nullptr) {
    return;
  }
  const ScreenQuad quad = PlaceOnScreen(at.toScreen, LocalBounds());
  DrawOptions options;
  options.tint = DrawTint(at);
  options.rotation = quad.rotation;
  options.flip = quad.flip;
  ctx.renderer.DrawTexture(*texture, {}, quad.dst, options);
}

}  // namespace cv
