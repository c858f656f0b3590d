/*
 * Moves a node under a fixed clip window and keeps an optional scroll bar in step with it.
 * Position changes go through MoveRelative, mostly by way of ShiftView, which works in view shifts
 * instead of content moves. Drag adds up movement, Update turns it into momentum, and after
 * EndDrag Update glides and springs until the view rests inside the content. View and content
 * bounds are measured afresh from the node tree, so content that changes size is picked up at the
 * next call.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIWidget.h"

namespace cv {

namespace {

constexpr float kDamping = 3.0f;          // momentum decay per second inside the bounds
constexpr float kOutsideDamping = 25.0f;  // and beyond them
constexpr float kSpring = 12.0f;          // how fast it springs back (per second)
constexpr float kMinMomentum = 5.0f;      // units per second below which it stops
constexpr float kSnap = 0.5f;             // closer than this to the bounds: there

// Walks the subtree depth first, carrying the transform from each node to the view's space. `any`
// tells whether `out` holds a box yet: the first one replaces it, so the default bounds never
// count as content.
void Gather(const Node& node, const Affine2D& toView, UIBounds& out, bool& any) {
  for (const auto& component : node.Components()) {
    const auto* widget = dynamic_cast<const UIWidget*>(component.get());
    if (widget != nullptr && widget->IsEnabled()) {
      const UIBounds b = TransformBounds(toView, widget->LocalBounds());
      out = any ? out.Union(b) : b;
      any = true;
    }
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf() && !child->IsDestroyPending()) {
      Gather(*child, toView * child->LocalTransform(), out, any);
    }
  }
}

}  // namespace

UIPanel* UIScrollView::Panel() const { return GetComponent<UIPanel>(); }

void UIScrollView::SetScrollBar(UIScrollBar* bar) {
  m_scrollBar = bar;
  LinkScrollBar();
}

void UIScrollView::LinkScrollBar() {
  if (m_scrollBar != nullptr) {
    m_scrollBar->OnChangeEvent().Add([this] { OnScrollBarChanged(); }, *this);
  }
}

void UIScrollView::Awake() { LinkScrollBar(); }

UIBounds UIScrollView::ViewBounds() const {
  const UIPanel* panel = Panel();
  return panel != nullptr ? panel->ClipBounds() : UIBounds{};
}

UIBounds UIScrollView::ContentBounds() const {
  UIBounds bounds;
  bool any = false;
  // Starts at the children, so the panel and other widgets on this node are not counted as
  // content.
  for (const auto& child : GetNode().Children()) {
    if (child->ActiveSelf() && !child->IsDestroyPending()) {
      Gather(*child, child->LocalTransform(), bounds, any);
    }
  }
  // With no widgets the content equals the view, which makes the overshoot zero.
  return any ? bounds : ViewBounds();
}

Vec2 UIScrollView::OnAxis(float amount) const {
  return m_movement == UIScrollMovement::Vertical ? Vec2{0.0f, amount} : Vec2{amount, 0.0f};
}

void UIScrollView::MoveRelative(Vec2 delta) {
  Node& node = GetNode();
  node.localPosition.x += delta.x;
  node.localPosition.y += delta.y;
  if (UIPanel* panel = Panel()) {
    // `delta` is in the parent's units but the clip offset is in the node's own, hence the
    // division: at scale 2 a move of 10 shifts the clip by -5, which the scale turns back into
    // -10. A zero scale leaves the offset alone.
    const Vec3 scale = node.localScale;
    const Vec2 offset = panel->ClipOffset();
    panel->SetClipOffset({offset.x - (scale.x != 0.0f ? delta.x / scale.x : 0.0f),
                          offset.y - (scale.y != 0.0f ? delta.y / scale.y : 0.0f)});
  }
}

void UIScrollView::ShiftView(float amount) {
  const Vec3 scale = GetNode().localScale;
  // Moving the view forwards means moving the content backwards, scaled up to the parent's units:
  // amount 5 at scale 2 moves the node by -10.
  MoveRelative(OnAxis(-amount * (m_movement == UIScrollMovement::Vertical ? scale.y : scale.x)));
}

// The result can go straight into ShiftView. With content from -300 to 0, a view from -80 to 20
// gives -20 and a view from -320 to -220 gives 20; zero means nothing to correct.
float UIScrollView::Overshoot() const {
  const UIBounds view = ViewBounds();
  const UIBounds content = ContentBounds();
  if (m_movement == UIScrollMovement::Vertical) {
    if (content.Height() <= view.Height() || view.max.y > content.max.y) {
      return content.max.y - view.max.y;  // short content sits at the top
    }
    return view.min.y < content.min.y ? content.min.y - view.min.y : 0.0f;
  }
  if (content.Width() <= view.Width() || view.min.x < content.min.x) {
    return content.min.x - view.min.x;  // short content sits at the left
  }
  return view.max.x > content.max.x ? content.max.x - view.max.x : 0.0f;
}

void UIScrollView::RestrictWithinBounds(bool instant) {
  if (instant) {
    ShiftView(Overshoot());
    m_momentum = 0.0f;
    UpdateScrollbars();
  } else {
    // Momentum is kept here; Update does the correcting in later frames.
    m_springing = true;
  }
}

void UIScrollView::ResetPosition() {
  const UIBounds view = ViewBounds();
  const UIBounds content = ContentBounds();
  ShiftView(m_movement == UIScrollMovement::Vertical ? content.max.y - view.max.y : content.min.x - view.min.x);
  m_momentum = 0.0f;
  m_springing = false;
  UpdateScrollbars();
}

void UIScrollView::UpdateScrollbars() {
  if (m_scrollBar == nullptr) {
    return;
  }
  const UIBounds view = ViewBounds();
  const UIBounds content = ContentBounds();
  const bool vertical = m_movement == UIScrollMovement::Vertical;
  const float viewLength = vertical ? view.Height() : view.Width();
  const float contentLength = vertical ? content.Height() : content.Width();
  const float range = contentLength - viewLength;
  const float scrolled = vertical ? content.max.y - view.max.y : view.min.x - content.min.x;
  // A change event raised by the calls below would reach OnScrollBarChanged, which would
  // reposition the content and kill its momentum; the flag blocks that.
  m_updatingBars = true;
  m_scrollBar->SetBarSize(contentLength > 0.0f ? std::clamp(viewLength / contentLength, 0.0f, 1.0f) : 1.0f);
  // A view of 100 over content of 400, scrolled by 75, gives size 0.25 and value 75 / 300 = 0.25.
  m_scrollBar->SetValue(range > 0.0f ? std::clamp(scrolled / range, 0.0f, 1.0f) : 0.0f);
  m_updatingBars = false;
}

void UIScrollView::UpdatePosition() {
  if (m_scrollBar == nullptr) {
    return;
  }
  const UIBounds view = ViewBounds();
  const UIBounds content = ContentBounds();
  const float value = m_scrollBar->Value();
  if (m_movement == UIScrollMovement::Vertical) {
    // Content shorter than the view gets range 0, so any bar value puts it at the start.
    const float range = std::max(0.0f, content.Height() - view.Height());
    ShiftView(content.max.y - value * range - view.max.y);
  } else {
    const float range = std::max(0.0f, content.Width() - view.Width());
    ShiftView(content.min.x + value * range - view.min.x);
  }
  m_momentum = 0.0f;
}

void UIScrollView::OnScrollBarChanged() {
  // During a drag the pointer decides the position, not the bar.
  if (!m_updatingBars && !m_dragging) {
    UpdatePosition();
  }
}

void UIScrollView::BeginDrag(Vec2 world) {
  m_dragging = true;
  m_springing = false;
  m_lastDrag = world;
  m_momentum = 0.0f;
  m_frameMoved = 0.0f;
}

void UIScrollView::Drag(Vec2 world) {
  if (!m_dragging) {
    return;
  }
  const Node* parent = GetNode().Parent();
  const Affine2D toParent = parent != nullptr ? parent->WorldTransform().Inverse() : Affine2D{};
  // Both points are converted before subtracting, so the parent's translation cancels and its
  // scale and rotation are taken into account.
  float amount = AxisOf(toParent.Apply(world) - toParent.Apply(m_lastDrag));
  m_lastDrag = world;
  if (Overshoot() != 0.0f) {
    amount *= 0.5f;  // past the end the content follows the finger only half-way
  }
  MoveRelative(OnAxis(amount));
  // Several moves may arrive in one frame; they add up until Update consumes them.
  m_frameMoved += amount;
}

void UIScrollView::EndDrag() {
  if (!m_dragging) {
    return;
  }
  m_dragging = false;
  // Set even when the view is inside the bounds, because Update glides only while this flag is on.
  m_springing = true;
  UpdateScrollbars();
}

void UIScrollView::Update() {
  // Unscaled time keeps scrolling independent of the game's time scale; a zero step is rejected
  // before it can become a divisor below.
  const float dt = GetTime().unscaledDeltaTime;
  if (dt <= 0.0f) {
    return;
  }
  if (m_dragging) {
    // Averaging smooths the speed: from rest, two frames at 500 units per second give 250, then
    // 375. Holding still halves it every frame, so a pause before release weakens the fling.
    m_momentum = 0.5f * m_momentum + 0.5f * (m_frameMoved / dt);
    m_frameMoved = 0.0f;
    UpdateScrollbars();
    return;
  }
  if (!m_springing) {
    return;
  }
  if (std::abs(m_momentum) > kMinMomentum) {
    MoveRelative(OnAxis(m_momentum * dt));
  } else {
    m_momentum = 0.0f;
  }
  const float over = Overshoot();
  // Exponential decay gives the same slowdown over a given time whatever the frame rate.
  m_momentum *= std::exp(-dt * (over != 0.0f ? kOutsideDamping : kDamping));
  if (over != 0.0f) {
    // At 60 frames per second this closes about 18% of the gap per frame. It would approach the
    // edge without a clear end, so the last stretch is taken in one step.
    ShiftView(std::abs(over) < kSnap ? over : over * (1.0f - std::exp(-dt * kSpring)));
  } else if (m_momentum == 0.0f) {
    m_springing = false;
  }
  UpdateScrollbars();
}

void UIScrollView::Bind(LayoutBinder& b) {
  b.Enum("movement", m_movement,
         {{"horizontal", UIScrollMovement::Horizontal}, {"vertical", UIScrollMovement::Vertical}});
  b.Ref("scrollBar", m_scrollBar);
}

}  // namespace cv
