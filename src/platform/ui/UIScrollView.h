// Scrolls the content below it inside its panel's clip rectangle (a UIPanel with clipping on the same
// node): the node moves and the clip offset moves back, so the clip stays put on screen. Drags move
// it along one axis; on release it keeps its momentum and springs back inside the content bounds.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/ui/UIGeometry.h"

namespace cv {

class LayoutBinder;
class UIPanel;
class UIScrollBar;

enum class UIScrollMovement : std::uint8_t { Horizontal, Vertical };

class UIScrollView : public Component {
 public:
  UIScrollView() = default;

  UIScrollMovement Movement() const { return m_movement; }
  void SetMovement(UIScrollMovement movement) { m_movement = movement; }
  UIPanel* Panel() const;
  UIScrollBar* ScrollBar() const { return m_scrollBar; }
  void SetScrollBar(UIScrollBar* bar);

  // Bounds of the active widgets below the node, in the node's local space.
  UIBounds ContentBounds() const;
  // The clip rectangle in the node's local space.
  UIBounds ViewBounds() const;

  // To the start of the content (top, or left), at once.
  void ResetPosition();
  // To where the scroll bar's value says.
  void UpdatePosition();
  // The scroll bar's value and size from the current position.
  void UpdateScrollbars();
  // Moves the content by `delta` (local units of the node's parent), the clip staying put.
  void MoveRelative(Vec2 delta);
  // Back inside the content bounds: at once, or springing over the next frames.
  void RestrictWithinBounds(bool instant);

  bool IsDragging() const { return m_dragging; }
  // Called by the UI system with world positions of the pointer.
  void BeginDrag(Vec2 world);
  void Drag(Vec2 world);
  void EndDrag();

  void Awake() override;
  void Update() override;

  void Bind(LayoutBinder& b);

 private:
  // How far the view lies outside the content along the movement axis (view shift to fix it).
  float Overshoot() const;
  float AxisOf(Vec2 v) const { return m_movement == UIScrollMovement::Vertical ? v.y : v.x; }
  Vec2 OnAxis(float amount) const;
  // Moves the clip rectangle by `amount` node units along the axis (the content the other way).
  void ShiftView(float amount);
  void LinkScrollBar();
  void OnScrollBarChanged();

  UIScrollMovement m_movement = UIScrollMovement::Vertical;
  UIScrollBar* m_scrollBar = nullptr;
  float m_momentum = 0.0f;  // local units per second along the axis
  bool m_dragging = false;
  bool m_springing = false;
  bool m_updatingBars = false;
  Vec2 m_lastDrag;
  float m_frameMoved = 0.0f;  // dragged this frame, for the momentum
};

}  // namespace cv
