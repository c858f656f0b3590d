// One sprite layer of an item drawing or a scene picture, ordered by its sorting order. Without a
// size it takes the sprite's own size.
#pragma once

#include <string>

#include "platform/ui/SortedRenderer.h"

namespace cv {

class SpriteRenderer : public SortedRenderer {
 public:
  SpriteRenderer() = default;

  const std::string& SpriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name) { m_spriteName = std::move(name); }

  void Prepare(UIDrawContext& ctx) override;
  void Draw(UIDrawContext& ctx, const UIPlacement& at) const override;

  void Bind(LayoutBinder& b);

 private:
  std::string m_spriteName;
};

}  // namespace cv
