// Sprite pieces shared by the widgets that draw sprites (private to the UI library).
#pragma once

#include <string>

#include "platform/render/SpriteCache.h"
#include "platform/ui/UIWidget.h"

namespace cv {

// A size of 0 x 0 becomes the sprite's own size (when the sprite exists).
inline void TakeSpriteSize(Vec2& size, const std::string& spriteName, SpriteCache& sprites) {
  if (size.x == 0.0f && size.y == 0.0f && !spriteName.empty()) {
    if (const Sprite* sprite = sprites.Get(spriteName)) {
      size = {static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
    }
  }
}

// The whole sprite stretched over the quad, rotated and mirrored as the quad says.
inline void DrawWholeSprite(Renderer& renderer, const Sprite& sprite, const ScreenQuad& quad, Color tint) {
  DrawOptions options;
  options.tint = tint;
  options.rotation = quad.rotation;
  options.flip = quad.flip;
  renderer.DrawTexture(*sprite.texture, {}, quad.dst, options);
}

}  // namespace cv
