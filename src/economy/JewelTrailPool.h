// The pool both jewel-flight managers keep: the first jewel not in use, or a new one made from the
// template under the show root.
#pragma once

#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Vec.h"
#include "platform/ui/LayoutLoader.h"

namespace cv {

template <class Trail>
Trail* TakeFreeTrail(std::vector<Trail*>& pool, const Node* jewelTemplate, Node* showRoot) {
  for (Trail* trail : pool) {
    if (!trail->m_Enable) {
      return trail;
    }
  }
  if (jewelTemplate == nullptr || showRoot == nullptr) {
    Log::Error("jewel flight: the jewel template or the show root is not set; no jewel flies");
    return nullptr;
  }
  Node* made = Instantiate(*jewelTemplate, *showRoot);
  Trail* trail = made != nullptr ? made->GetComponent<Trail>() : nullptr;
  if (trail == nullptr) {
    Log::Error("jewel flight: the jewel template " + jewelTemplate->Path() + " makes no flying jewel");
    return nullptr;
  }
  pool.push_back(trail);
  return trail;
}

// A world position in the show root's space, where the jewels fly.
inline Vec3 ToShowRoot(const Node& showRoot, Vec2 world) {
  const Vec2 local = showRoot.WorldTransform().Inverse().Apply(world);
  return {local.x, local.y, 0.0f};
}

}  // namespace cv
