// The drawables and hit areas of one UI camera's tree in drawing order (private to the UI library).
// One sort key per item: panel depth, then the widget's depth or the renderer's sorting order (a
// sorting group's order first, when in one), then world z (farther first), then scene order.
// Hit testing walks the same list from the top.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/ui/SortedRenderer.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIGeometry.h"

namespace cv {

class SortingGroup;
class SpriteMask;
class UIWidget;

struct UIDrawItem {
  UIWidget* widget = nullptr;  // null for a scroll view's own area (hit only)
  UIScrollView* scrollArea = nullptr;
  Node* node = nullptr;
  UIPlacement at;
  UIBounds bounds;            // local rectangle that hits
  std::optional<RectF> clip;  // panels' clip rectangles, output pixels
  std::optional<RectF> mask;  // the mask that acts on it
  SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
  bool hittable = false;
  bool drawn = true;  // false: inside a mask that does not act on it

  int panelDepth = 0;
  int order = 0;
  int inner = 0;
  float z = 0.0f;
  std::uint32_t sequence = 0;
};

class UIDrawList {
 public:
  void Collect(const UICamera& camera, UIDrawContext& ctx, SizeI output);
  void Draw(UIDrawContext& ctx) const;
  UIHit HitTest(Vec2 screen) const;

  const std::vector<UIDrawItem>& Items() const { return m_items; }
  const RectF& Viewport() const { return m_viewport; }

 private:
  struct Walk {
    Affine2D world;
    float z = 0.0f;
    float alpha = 1.0f;
    int panelDepth = 0;
    std::optional<RectF> clip;
    const SortingGroup* group = nullptr;
    const SpriteMask* mask = nullptr;
    RectF maskRect;
  };

  void Visit(Node& node, const Walk& parent, UIDrawContext& ctx);
  void FindMask(Node& node, Walk& walk, UIDrawContext& ctx) const;

  const Node* m_cameraNode = nullptr;
  Affine2D m_worldToScreen;
  RectF m_viewport;
  std::vector<UIDrawItem> m_items;
};

// Draws a camera's tree on the renderer's current target, an output of the given size.
void DrawUI(const UICamera& camera, UIDrawContext& ctx, SizeI output);

// The opacity a node is drawn with: the alphas of the panels and widgets on it and above it.
float EffectiveAlpha(const Node& node);

}  // namespace cv
