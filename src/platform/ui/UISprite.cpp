/*
 * Draws one named sprite into the widget's rectangle, in a way chosen by the sprite type. Prepare
 * settles the size from the sprite before drawing; Draw looks the sprite up again by name and
 * draws nothing when there is no name or the cache returns null.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>

#include "platform/ui/LayoutBinder.h"
#include "platform/ui/SpriteDrawing.h"

namespace cv {

void UISprite::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void UISprite::Prepare(UIDrawContext& ctx) { TakeSpriteSize(m_size, m_spriteName, ctx.sprites); }

void UISprite::Draw(UIDrawContext& ctx, const UIPlacement& at) const {
  const Sprite* sprite = m_spriteName.empty() ? nullptr : ctx.sprites.Get(m_spriteName);
  if (sprite == nullptr) {
    return;
  }
  const ScreenQuad quad = PlaceOnScreen(at.toScreen, LocalBounds());
  const Color tint = DrawTint(at);
  switch (m_type) {
    case UISpriteType::Sliced:
      ctx.renderer.DrawNineSlice(*sprite->texture, sprite->border, quad.dst, tint);
      return;
    case UISpriteType::Filled: {
      if (!sprite->border.IsZero()) {  // a rounded bar keeps its ends: slice into the filled part
        // The border is applied to the shortened rectangle: a width of 100 at fill 0.3 is sliced
        // into 30.
        ctx.renderer.DrawNineSlice(*sprite->texture, sprite->border,
                                   {quad.dst.x, quad.dst.y, quad.dst.w * m_fillAmount, quad.dst.h}, tint);
        return;
      }
      const float w = static_cast<float>(sprite->Width());
      const float h = static_cast<float>(sprite->Height());
      DrawOptions options;
      options.tint = tint;
      // Source and target are cut by the same fraction, so the picture is cropped and not
      // squeezed: a 200 pixel sprite at 0.25 shows its left 50 pixels.
      ctx.renderer.DrawTexture(*sprite->texture, {0.0f, 0.0f, w * m_fillAmount, h},
                               {quad.dst.x, quad.dst.y, quad.dst.w * m_fillAmount, quad.dst.h}, options);
      return;
    }
    case UISpriteType::Simple:
      break;
  }
  DrawWholeSprite(ctx.renderer, *sprite, quad, tint);
}

void UISprite::Bind(LayoutBinder& b) {
  UIWidget::Bind(b);
  b.Value("sprite", m_spriteName);
  b.Enum("spriteType", m_type,
         {{"simple", UISpriteType::Simple}, {"sliced", UISpriteType::Sliced}, {"filled", UISpriteType::Filled}});
  b.Value("fillAmount", m_fillAmount);
  // Bind fills the field directly, bypassing the clamp in SetFillAmount.
  m_fillAmount = std::clamp(m_fillAmount, 0.0f, 1.0f);
}

}  // namespace cv
