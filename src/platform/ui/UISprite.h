// A picture widget: a sprite by name drawn simple (stretched), sliced (9-slice by the sprite's border)
// or filled (only the left part, FillAmount 0..1, for gauges; a sliced sprite keeps its ends). A
// sprite with no size takes the picture's own size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/UIWidget.h"

namespace cv {

enum class UISpriteType : std::uint8_t { Simple, Sliced, Filled };

class UISprite : public UIWidget {
 public:
  UISprite() = default;

  const std::string& SpriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name) { m_spriteName = std::move(name); }
  UISpriteType Type() const { return m_type; }
  void SetType(UISpriteType type) { m_type = type; }
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);
  // The rectangle takes the sprite's own size at the next frame.
  void MakePixelPerfect() { m_size = {}; }

  void Prepare(UIDrawContext& ctx) override;
  void Draw(UIDrawContext& ctx, const UIPlacement& at) const override;

  void Bind(LayoutBinder& b);

 private:
  std::string m_spriteName;
  UISpriteType m_type = UISpriteType::Simple;
  float m_fillAmount = 1.0f;
};

}  // namespace cv
