// Base of the renderers of item drawings and effects (SpriteRenderer, ParticleSystem): ordered by a
// sorting order instead of a widget depth, and clipped by a SpriteMask when they interact with one.
#pragma once

#include <cstdint>

#include "platform/ui/UIWidget.h"

namespace cv {

enum class SpriteMaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

class SortedRenderer : public UIWidget {
 public:
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  SpriteMaskInteraction MaskInteraction() const { return m_maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { m_maskInteraction = interaction; }

  int DrawOrder() const override { return m_sortingOrder; }

 protected:
  SortedRenderer() = default;
  // Shape, sorting order and mask interaction.
  void BindRenderer(LayoutBinder& b);

  int m_sortingOrder = 0;
  SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace cv
