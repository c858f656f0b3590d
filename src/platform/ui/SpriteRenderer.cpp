/*
 * Draws one sprite over the widget's bounds, and nothing when the name is empty or the sprite is
 * not found.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/SpriteDrawing.h"

namespace cv {

// Once filled in, the size is no longer 0 x 0, so a later sprite name does not change it.
void SpriteRenderer::Prepare(UIDrawContext& ctx) { TakeSpriteSize(m_size, m_spriteName, ctx.sprites); }

void SpriteRenderer::Draw(UIDrawContext& ctx, const UIPlacement& at) const {
  const Sprite* sprite = m_spriteName.empty() ? nullptr : ctx.sprites.Get(m_spriteName);
  if (sprite == nullptr) {
    return;
  }
  DrawWholeSprite(ctx.renderer, *sprite, PlaceOnScreen(at.toScreen, LocalBounds()), DrawTint(at));
}

void SpriteRenderer::Bind(LayoutBinder& b) {
  BindRenderer(b);
  b.Value("sprite", m_spriteName);
}

}  // namespace cv
