// A drawing group: its opacity multiplies everything below it, its depth is the drawing-order base
// of the widgets below it (down to the next panel), and it may clip them to a rectangle.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/ui/UIGeometry.h"

namespace cv {

class LayoutBinder;

class UIPanel : public Component {
 public:
  UIPanel() = default;

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha);
  // Panels draw in order of depth (absolute, not added to an enclosing panel's); ties keep scene
  // order. A disabled UIPanel component counts as no panel.
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }

  // Clipping to a rectangle of the node's local space, centred at the clip offset. Nested clips
  // intersect.
  bool Clipping() const { return m_clipping; }
  void SetClipping(bool on) { m_clipping = on; }
  Vec2 ClipOffset() const { return m_clipOffset; }
  void SetClipOffset(Vec2 offset) { m_clipOffset = offset; }
  Vec2 ClipSize() const { return m_clipSize; }
  void SetClipSize(Vec2 size) { m_clipSize = size; }
  UIBounds ClipBounds() const { return UIBounds::FromCenter(m_clipOffset, m_clipSize); }

  void Bind(LayoutBinder& b);

 private:
  float m_alpha = 1.0f;
  int m_depth = 0;
  bool m_clipping = false;
  Vec2 m_clipOffset;
  Vec2 m_clipSize{720.0f, 1280.0f};
};

}  // namespace cv
