// The camera of a UI root (on the UIRoot's node): draws that root's tree, finds the top-most widget
// under a point, converts between output pixels and world positions, and remembers the last point
// touched.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"

namespace cv {

class UIRoot;
class UISystem;
class UIScrollView;
class Renderer;
class Texture;

// What the pointer hit: the node of the widget (or the scroll view whose empty area it hit).
struct UIHit {
  Node* node = nullptr;
  UIScrollView* scrollArea = nullptr;  // set when the hit is a scroll view's own area
};

class UICamera : public Component {
 public:
  UICamera() = default;

  UIRoot* Root() const;
  // Size of the output it draws on (the screen of the UI system, or 720 x 1280 without one).
  SizeI OutputSize() const;

  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // The last point pressed or dragged on this camera's output, in output pixels and in world space.
  Vec2 LastTouchPosition() const { return m_lastTouch; }
  Vec2 LastTouchWorldPosition() const { return ScreenToWorld(m_lastTouch); }
  void SetLastTouchPosition(Vec2 screen) { m_lastTouch = screen; }

  // The top-most hittable widget under a point of the output, by the drawing order.
  UIHit Raycast(Vec2 screen);

  // Draws the tree into `target` (a texture made by CreateTarget of the UI system's renderer) with
  // the target's size as the output; nothing without a UI system.
  void RenderTo(Texture& target);
  // Renders into a new target of this size and reads it back (empty without a UI system).
  Image Capture(int width, int height);

 private:
  UISystem* System() const;

  Vec2 m_lastTouch;
};

}  // namespace cv
