/*
 * Converts points through the UIRoot on the same node, and draws or hit-tests by collecting a new
 * UIDrawList on each call, so results follow the tree as it stands. The renderer and caches come
 * from the scene's UISystem; without one, drawing does nothing and hits are empty.
 */
#include "platform/ui/UICamera.h"

#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace cv {

namespace {
constexpr SizeI kDefaultOutput{720, 1280};
}

UIRoot* UICamera::Root() const { return GetComponent<UIRoot>(); }

UISystem* UICamera::System() const { return UISystem::Of(GetScene()); }

SizeI UICamera::OutputSize() const {
  const UISystem* system = System();
  return system != nullptr ? system->Services().renderer.OutputSize() : kDefaultOutput;
}

// Inverts the matrix WorldToScreen applies, for the current output size; without a root the point
// passes through unchanged.
Vec2 UICamera::ScreenToWorld(Vec2 screen) const {
  const UIRoot* root = Root();
  return root != nullptr ? root->WorldToScreen(OutputSize()).Inverse().Apply(screen) : screen;
}

Vec2 UICamera::WorldToScreen(Vec2 world) const {
  const UIRoot* root = Root();
  return root != nullptr ? root->WorldToScreen(OutputSize()).Apply(world) : world;
}

UIHit UICamera::Raycast(Vec2 screen) {
  UISystem* system = System();
  if (system == nullptr) {
    return {};
  }
  const UIServices& s = system->Services();
  // The scale of 1 is a placeholder that Collect replaces with the root's.
  UIDrawContext ctx{s.renderer, s.sprites, s.texts, 1.0f};
  UIDrawList list;
  list.Collect(*this, ctx, OutputSize());
  return list.HitTest(screen);
}

void UICamera::RenderTo(Texture& target) {
  UISystem* system = System();
  if (system == nullptr) {
    return;
  }
  const UIServices& s = system->Services();
  Texture* previous = s.renderer.CurrentTarget();
  s.renderer.SetTarget(&target);
  s.renderer.Clear(system->ClearColor());
  UIDrawContext ctx{s.renderer, s.sprites, s.texts, 1.0f};
  // Lays out for the target's size, not the screen's.
  DrawUI(*this, ctx, {target.Width(), target.Height()});
  s.renderer.SetTarget(previous);
}

Image UICamera::Capture(int width, int height) {
  UISystem* system = System();
  if (system == nullptr || width <= 0 || height <= 0) {
    return {};
  }
  Renderer& renderer = system->Services().renderer;
  const std::unique_ptr<Texture> target = renderer.CreateTarget(width, height);
  if (target == nullptr) {
    return {};
  }
  RenderTo(*target);
  // RenderTo has put the earlier target back, so ours must be set again to read it. The earlier
  // one returns before the texture is freed at the end of the scope.
  Texture* previous = renderer.CurrentTarget();
  renderer.SetTarget(target.get());
  Image image = renderer.ReadPixels();
  renderer.SetTarget(previous);
  return image;
}

}  // namespace cv
