// A rectangle that clips the renderers interacting with it: the mask of a renderer is the nearest one
// on its node, on an ancestor, or on a direct child of one of those (a sibling branch). The rectangle
// is its size centred on the node, or the sprite's size when no size is given. With a custom range
// it only acts on renderers whose sorting order (their sorting group's, when in one) lies in
// (backSortingOrder, frontSortingOrder].
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/ui/UIGeometry.h"

namespace cv {

class LayoutBinder;

class SpriteMask : public Component {
 public:
  SpriteMask() = default;

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }
  const std::string& SpriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name) { m_spriteName = std::move(name); }

  bool IsCustomRange() const { return m_customRange; }
  void SetCustomRange(bool on) { m_customRange = on; }
  int FrontSortingOrder() const { return m_frontSortingOrder; }
  void SetFrontSortingOrder(int order) { m_frontSortingOrder = order; }
  int BackSortingOrder() const { return m_backSortingOrder; }
  void SetBackSortingOrder(int order) { m_backSortingOrder = order; }
  bool Covers(int sortingOrder) const {
    return !m_customRange || (sortingOrder > m_backSortingOrder && sortingOrder <= m_frontSortingOrder);
  }

  UIBounds LocalBounds() const { return UIBounds::FromCenter({}, m_size); }

  void Bind(LayoutBinder& b);

 private:
  Vec2 m_size;
  std::string m_spriteName;
  bool m_customRange = false;
  int m_frontSortingOrder = 0;
  int m_backSortingOrder = 0;
};

}  // namespace cv
