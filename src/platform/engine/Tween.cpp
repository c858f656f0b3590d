/*
 * Creates tweens and advances them once per frame. Update adds the frame's delta to a tween, waits
 * out its delay, takes the start value, applies the eased value and finally calls the completion
 * callback. Killing only marks a tween as done, and Update removes marked ones after its loop, so
 * callbacks may kill or add tweens while the loop runs.
 */
#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"

namespace cv {

Tween& Tween::SetOwner(const Node& owner) {
  m_owner = &owner;
  m_ownerLife = owner.LifeToken();
  return *this;
}

Tween& TweenManager::Add(Tween::Kind kind, float duration) {
  auto tween = std::make_unique<Tween>();
  tween->m_id = m_nextId++;
  tween->m_kind = kind;
  tween->m_duration = duration;
  tween->m_createdFrame = m_time->frameCount;
  // The tween lives on the heap, so this reference survives growth of the list and the move out of
  // m_added. It ends when Update removes the tween.
  Tween& ref = *tween;
  (m_updating ? m_added : m_tweens).push_back(std::move(tween));
  return ref;
}

Tween& TweenManager::MoveLocal(Node& node, Vec3 to, float duration, std::uint8_t axes) {
  Tween& t = Add(Tween::Kind::Move, duration);
  t.m_target = &node;
  t.m_to = to;
  t.m_axes = axes;
  return t.SetOwner(node);
}

Tween& TweenManager::Scale(Node& node, Vec3 to, float duration) {
  Tween& t = Add(Tween::Kind::Scale, duration);
  t.m_target = &node;
  t.m_to = to;
  return t.SetOwner(node);
}

Tween& TweenManager::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  Tween& t = Add(Tween::Kind::Value, duration);
  t.m_valueFrom = from;
  t.m_valueTo = to;
  t.m_onUpdate = std::move(onUpdate);
  return t;
}

Tween& TweenManager::DelayedCall(float delay, std::function<void()> callback) {
  // With zero duration the tween finishes in the first update that reaches the delay.
  Tween& t = Add(Tween::Kind::Delay, 0.0f);
  t.m_delay = delay;
  t.m_onComplete = std::move(callback);
  return t;
}

void TweenManager::Kill(TweenId id) {
  for (auto* list : {&m_tweens, &m_added}) {
    for (auto& t : *list) {
      if (t->m_id == id) {
        // The completion callback is not called for a killed tween.
        t->m_done = true;
      }
    }
  }
}

void TweenManager::KillOwner(const Node& node) {
  for (auto* list : {&m_tweens, &m_added}) {
    for (auto& t : *list) {
      if (t->m_owner == &node || t->m_target == &node) {
        t->m_done = true;
      }
    }
  }
}

bool TweenManager::IsRunning(TweenId id) const {
  for (const auto* list : {&m_tweens, &m_added}) {
    for (const auto& t : *list) {
      if (t->m_id == id) {
        return !t->m_done && !OwnerGone(*t);
      }
    }
  }
  return false;
}

bool TweenManager::OwnerGone(const Tween& t) const {
  if (t.m_owner == nullptr) {
    return false;
  }
  // The token is tested first, so the owner pointer is not followed once the node is gone.
  return t.m_ownerLife.expired() || t.m_owner->IsDestroyPending();
}

void TweenManager::Apply(Tween& t, float eased) const {
  switch (t.m_kind) {
    case Tween::Kind::Move:
    case Tween::Kind::Scale: {
      Vec3& v = t.m_kind == Tween::Kind::Move ? t.m_target->localPosition : t.m_target->localScale;
      const Vec3 value = Vec3::Lerp(t.m_from, t.m_to, eased);
      // Unselected axes keep their current value: MoveLocalX passes 0 for y, but the mask leaves y
      // alone.
      if ((t.m_axes & Tween::kX) != 0) v.x = value.x;
      if ((t.m_axes & Tween::kY) != 0) v.y = value.y;
      if ((t.m_axes & Tween::kZ) != 0) v.z = value.z;
      break;
    }
    case Tween::Kind::Value:
      if (t.m_onUpdate) {
        t.m_onUpdate(t.m_valueFrom + (t.m_valueTo - t.m_valueFrom) * eased);
      }
      break;
    case Tween::Kind::Delay:
      break;
  }
}

void TweenManager::Update() {
  m_updating = true;
  // Index loop: callbacks may add tweens (they go to m_added) or kill others.
  for (std::size_t i = 0; i < m_tweens.size(); ++i) {
    Tween& t = *m_tweens[i];
    if (t.m_done) {
      continue;
    }
    if (OwnerGone(t)) {
      t.m_done = true;
      continue;
    }
    if (t.m_createdFrame == m_time->frameCount) {
      continue;  // counts from the next frame
    }
    t.m_elapsed += t.m_unscaled ? m_time->unscaledDeltaTime : m_time->deltaTime;
    if (t.m_elapsed + 1e-6f < t.m_delay) {
      continue;
    }
    if (!t.m_started) {
      t.m_started = true;
      if (t.m_target != nullptr) {
        // Read only when the delay is over, so the tween starts from wherever the node is by then.
        t.m_from = t.m_kind == Tween::Kind::Move ? t.m_target->localPosition : t.m_target->localScale;
      }
    }
    // With a delay of 0.5, a duration of 1 and 0.75 elapsed, run and progress are both 0.25.
    const float run = t.m_elapsed - t.m_delay;
    const float progress = t.m_duration <= 0.0f ? 1.0f : std::clamp(run / t.m_duration, 0.0f, 1.0f);
    const bool finished = t.m_duration <= 0.0f || run + 1e-6f >= t.m_duration;
    // The last step passes exactly 1, whatever the easing curve or the overshoot in time.
    Apply(t, finished ? 1.0f : Evaluate(t.m_ease, progress));
    if (finished) {
      // Set before the callback, so IsRunning already reports false inside it.
      t.m_done = true;
      if (t.m_onComplete) {
        auto callback = std::move(t.m_onComplete);
        callback();
      }
    }
  }
  m_updating = false;
  std::erase_if(m_tweens, [](const auto& t) { return t->m_done; });
  // A new tween killed during this Update is still moved over, and the next Update removes it.
  for (auto& t : m_added) {
    m_tweens.push_back(std::move(t));
  }
  m_added.clear();
}

}  // namespace cv
