// Base of everything the UI draws or hits: a rectangle (size and pivot) in its node's space, a tint,
// an opacity that multiplies itself and everything below it, and a drawing order within its panel.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIGeometry.h"

namespace cv {

class LayoutBinder;

// A local rectangle placed on the output: its unrotated box around the mapped centre, and the angle.
struct ScreenQuad {
  RectF dst;
  float rotation = 0.0f;  // degrees, clockwise on screen (DrawOptions)
  Flip flip = Flip::None;
};
ScreenQuad PlaceOnScreen(const Affine2D& toScreen, const UIBounds& local);

class UIWidget : public Component {
 public:
  UIWidget() = default;

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }
  float Width() const { return m_size.x; }
  float Height() const { return m_size.y; }
  // 0..1 on each axis from the bottom left: (0.5, 0.5) centres the rectangle on the node.
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot) { m_pivot = pivot; }
  // The tint of this widget alone (its alpha too).
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  // Opacity 0..1 of this widget and everything below it; 0 hides and disables hits.
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha);
  // Order within the panel: higher draws later (on top).
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  // Whether the pointer can hit this widget. Nodes with a button, toggle, slider, input or scroll
  // bar are hit through their widget whatever this says; set it to make a plain blocker.
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool on) { m_raycastTarget = on; }

  // The rectangle in the node's local space.
  UIBounds LocalBounds() const { return UIBounds::FromPivot(m_size, m_pivot); }
  // Centre of the rectangle in world space (virtual pixels).
  Vec2 WorldCenter() const;

  // The order that sorts this drawable inside its panel (depth; sorting order for renderers).
  virtual int DrawOrder() const { return m_depth; }
  // Called before drawing or hit testing in a frame: measure text, take a sprite's size, ...
  virtual void Prepare(UIDrawContext& /*ctx*/) {}
  // A plain widget draws nothing (an invisible rectangle: a hit area or a layout box).
  virtual void Draw(UIDrawContext& /*ctx*/, const UIPlacement& /*at*/) const {}

  void Bind(LayoutBinder& b);

 protected:
  // Size, pivot, colour and alpha: the fields every drawable shares.
  void BindShape(LayoutBinder& b);
  // Tint for drawing: colour with its alpha multiplied by the placement's opacity.
  Color DrawTint(const UIPlacement& at) const { return m_color.WithAlpha(at.alpha); }

  Vec2 m_size;
  Vec2 m_pivot{0.5f, 0.5f};
  Color m_color = kWhite;
  float m_alpha = 1.0f;
  int m_depth = 0;
  bool m_raycastTarget = false;
};

}  // namespace cv
