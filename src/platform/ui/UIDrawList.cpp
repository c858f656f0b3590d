/*
 * Flattens a camera's node tree into a sorted list that serves both drawing and hit testing, so
 * what is drawn last is hit first. Collect must run before Draw or HitTest: it sets the viewport
 * and world-to-screen matrix, then Visit walks down the tree, handing each child a copy of the
 * inherited transform, opacity, clip, group and mask. Items hold plain pointers to nodes and
 * widgets, so a list must not outlive changes to the tree.
 */
#include "platform/ui/UIDrawList.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "platform/render/Renderer.h"
#include "platform/ui/SortingGroup.h"
#include "platform/ui/SpriteDrawing.h"
#include "platform/ui/SpriteMask.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWidget.h"

namespace cv {

namespace {

// Treats a disabled component as a missing one.
template <class T>
T* Enabled(const Node& node) {
  T* c = node.GetComponent<T>();
  return c != nullptr && c->IsEnabled() ? c : nullptr;
}

bool HasPointerHandler(const Node& node) {
  for (const auto& c : node.Components()) {
    if (c->IsEnabled() && dynamic_cast<const UIPointerHandler*>(c.get()) != nullptr) {
      return true;
    }
  }
  return false;
}

// No clip means unbounded, so the rectangle itself is the result.
RectF Clipped(const std::optional<RectF>& clip, const RectF& rect) { return clip ? clip->Intersect(rect) : rect; }

}  // namespace

void UIDrawList::Collect(const UICamera& camera, UIDrawContext& ctx, SizeI output) {
  m_items.clear();
  m_cameraNode = &camera.GetNode();
  const UIRoot* root = camera.Root();
  if (root == nullptr) {
    return;
  }
  m_worldToScreen = root->WorldToScreen(output);
  m_viewport = root->Viewport(output);
  ctx.pixelScale = root->PixelScale(output);
  Walk start;
  // Visit applies the camera node's own transform, so the walk starts from its parent's.
  if (const Node* parent = m_cameraNode->Parent()) {
    start.world = parent->WorldTransform();
  }
  Visit(camera.GetNode(), start, ctx);
  // z is compared the other way round, so of z 10 and z 2 the 10 is drawn first. The sequence is
  // unique, which keeps ties in scene order although std::sort isn't stable.
  std::sort(m_items.begin(), m_items.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
    return std::tie(a.panelDepth, a.order, a.inner, b.z, a.sequence) <
           std::tie(b.panelDepth, b.order, b.inner, a.z, b.sequence);
  });
}

// The node's own mask wins, then the first enabled one on an active direct child, which thereby
// acts on its siblings too. With neither, the inherited mask stays in force.
void UIDrawList::FindMask(Node& node, Walk& walk, UIDrawContext& ctx) const {
  const auto take = [&](SpriteMask& mask, const Affine2D& world) {
    // A mask without a size takes its sprite's and keeps it.
    if (mask.Size().x == 0.0f && mask.Size().y == 0.0f) {
      Vec2 size;
      TakeSpriteSize(size, mask.SpriteName(), ctx.sprites);
      mask.SetSize(size);
    }
    walk.mask = &mask;
    walk.maskRect = ScreenRect(m_worldToScreen * world, mask.LocalBounds());
  };
  if (SpriteMask* own = Enabled<SpriteMask>(node)) {
    take(*own, walk.world);
    return;
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf() && !child->IsDestroyPending()) {
      if (SpriteMask* sibling = Enabled<SpriteMask>(*child)) {
        take(*sibling, walk.world * child->LocalTransform());
        return;
      }
    }
  }
}

void UIDrawList::Visit(Node& node, const Walk& parent, UIDrawContext& ctx) {
  if (!node.ActiveSelf() || node.IsDestroyPending()) {
    return;
  }
  if (&node != m_cameraNode && Enabled<UICamera>(node) != nullptr) {
    return;  // a UI root of its own draws this branch
  }
  // Changes to this copy reach the descendants but not the node's siblings.
  Walk walk = parent;
  walk.world = parent.world * node.LocalTransform();
  walk.z += node.localPosition.z;
  const Affine2D toScreen = m_worldToScreen * walk.world;
  if (const UIPanel* panel = Enabled<UIPanel>(node)) {
    walk.alpha *= panel->Alpha();
    // The nearest panel's depth replaces the outer one, while opacity multiplies and clips
    // intersect.
    walk.panelDepth = panel->Depth();
    if (panel->Clipping()) {
      walk.clip = Clipped(walk.clip, ScreenRect(toScreen, panel->ClipBounds()));
    }
  }
  // A fully transparent branch is neither drawn nor hit.
  if (walk.alpha <= 0.0f) {
    return;
  }
  if (const SortingGroup* group = Enabled<SortingGroup>(node)) {
    walk.group = group;
  }
  FindMask(node, walk, ctx);

  const auto push = [&](UIDrawItem item) {
    item.node = &node;
    item.at = {toScreen, item.at.alpha};
    item.clip = walk.clip;
    item.panelDepth = walk.panelDepth;
    item.z = walk.z;
    item.sequence = static_cast<std::uint32_t>(m_items.size());
    m_items.push_back(item);
  };
  if (UIScrollView* scroll = Enabled<UIScrollView>(node); scroll != nullptr && scroll->Panel() != nullptr) {
    UIDrawItem area;
    area.scrollArea = scroll;
    area.bounds = scroll->ViewBounds();
    area.at.alpha = walk.alpha;
    area.order = INT_MIN;  // under everything it scrolls
    area.hittable = true;
    area.drawn = false;
    push(area);
  }

  // Widgets on one node don't fade each other, but all of them fade the children: under an opacity
  // of 0.5, two widgets of 0.5 are each drawn at 0.25 and the children inherit 0.125.
  float childAlpha = walk.alpha;
  std::optional<bool> handlers;
  for (const auto& component : node.Components()) {
    auto* widget = dynamic_cast<UIWidget*>(component.get());
    if (widget == nullptr || !widget->IsEnabled()) {
      continue;
    }
    // Comes before the widget's opacity, bounds and order are read.
    widget->Prepare(ctx);
    childAlpha *= widget->Alpha();
    UIDrawItem item;
    item.widget = widget;
    item.at.alpha = walk.alpha * widget->Alpha();
    if (item.at.alpha <= 0.0f) {
      continue;
    }
    item.bounds = widget->LocalBounds();
    item.order = widget->DrawOrder();
    if (const auto* renderer = dynamic_cast<const SortedRenderer*>(widget)) {
      // The group's order comes first and the renderer's own only sorts within it: in a group of
      // order 3, renderers 0 and 10 both stay below an ungrouped 4.
      if (walk.group != nullptr) {
        item.order = walk.group->SortingOrder();
        item.inner = renderer->SortingOrder();
      }
      item.interaction = renderer->MaskInteraction();
      const bool masked =
          item.interaction != SpriteMaskInteraction::None && walk.mask != nullptr && walk.mask->Covers(item.order);
      if (masked) {
        item.mask = walk.maskRect;
      }
      // Visible inside a mask that is not there: nothing shows, as with no mask drawn.
      item.drawn = masked || item.interaction != SpriteMaskInteraction::VisibleInsideMask;
    }
    // Worked out at most once per node, and only if a widget gets this far. A handler such as a
    // button makes the widgets beside it hittable.
    if (!handlers) {
      handlers = HasPointerHandler(node);
    }
    item.hittable = widget->RaycastTarget() || *handlers;
    push(item);
  }
  walk.alpha = childAlpha;
  if (walk.alpha <= 0.0f) {
    return;
  }
  // Index loop: Prepare may not add nodes, but keep it safe against it.
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Visit(node.Child(i), walk, ctx);
  }
}

void UIDrawList::Draw(UIDrawContext& ctx) const {
  Renderer& renderer = ctx.renderer;
  renderer.PushClip(m_viewport);
  const auto drawIn = [&renderer, &ctx](const UIDrawItem& item, const std::optional<RectF>& clip) {
    if (clip) {
      renderer.PushClip(*clip);
    }
    item.widget->Draw(ctx, item.at);
    if (clip) {
      renderer.PopClip();
    }
  };
  for (const UIDrawItem& item : m_items) {
    if (item.widget == nullptr || !item.drawn) {
      continue;
    }
    if (!item.mask) {
      drawIn(item, item.clip);
    } else if (item.interaction == SpriteMaskInteraction::VisibleInsideMask) {
      drawIn(item, Clipped(item.clip, *item.mask));
    } else {
      // Outside a rectangle: the bands above, below, left and right of it.
      const RectF& v = m_viewport;
      const RectF& m = *item.mask;
      // The bands don't overlap, so a translucent widget isn't blended twice. With a 720 x 1280
      // viewport at the origin and a mask at (100, 200) of 300 x 400, they are 720 x 200 above,
      // 720 x 680 below, 100 x 400 left and 320 x 400 right.
      const RectF bands[4] = {{v.x, v.y, v.w, m.y - v.y},
                              {v.x, m.Bottom(), v.w, v.Bottom() - m.Bottom()},
                              {v.x, m.y, m.x - v.x, m.h},
                              {m.Right(), m.y, v.Right() - m.Right(), m.h}};
      for (const RectF& band : bands) {
        const RectF piece = Clipped(item.clip, band);
        if (!piece.Empty()) {
          drawIn(item, piece);
        }
      }
    }
  }
  renderer.PopClip();
}

// Goes from the last drawn item back to the first. The drawn flag isn't asked, as a scroll area is
// hit without being drawn.
UIHit UIDrawList::HitTest(Vec2 screen) const {
  if (!m_viewport.Contains(screen.x, screen.y)) {
    return {};
  }
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
    if (!it->hittable || (it->clip && !it->clip->Contains(screen.x, screen.y))) {
      continue;
    }
    // Testing in the node's local space keeps the bounds a plain rectangle even when the node is
    // rotated or scaled.
    if (it->bounds.Contains(it->at.toScreen.Inverse().Apply(screen))) {
      return {it->node, it->scrollArea};
    }
  }
  return {};
}

void DrawUI(const UICamera& camera, UIDrawContext& ctx, SizeI output) {
  UIDrawList list;
  list.Collect(camera, ctx, output);
  list.Draw(ctx);
}

// Climbs to the top of the tree, past any camera node, and needs no collected list. Disabled
// components don't count.
float EffectiveAlpha(const Node& node) {
  float alpha = 1.0f;
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    for (const auto& c : n->Components()) {
      if (!c->IsEnabled()) {
        continue;
      }
      if (const auto* panel = dynamic_cast<const UIPanel*>(c.get())) {
        alpha *= panel->Alpha();
      } else if (const auto* widget = dynamic_cast<const UIWidget*>(c.get())) {
        alpha *= widget->Alpha();
      }
    }
  }
  return alpha;
}

}  // namespace cv
