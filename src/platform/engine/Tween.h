// Tweens and delayed calls: moves, scales and value animations over scaled or unscaled time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Easing.h"
#include "platform/engine/Vec.h"

namespace cv {

class Node;
class Time;

using TweenId = std::uint64_t;

class Tween {
 public:
  enum class Kind : std::uint8_t { Move, Scale, Value, Delay };
  // Which axes a move or scale animates.
  enum Axis : std::uint8_t { kX = 1, kY = 2, kZ = 4, kXYZ = 7 };

  Tween& SetEase(Ease ease) {
    m_ease = ease;
    return *this;
  }
  Tween& SetDelay(float seconds) {
    m_delay = seconds;
    return *this;
  }
  // Runs on unscaled time (ignores Time::timeScale).
  Tween& SetUnscaled(bool unscaled = true) {
    m_unscaled = unscaled;
    return *this;
  }
  // The tween dies, without completing, when its owner is destroyed.
  Tween& SetOwner(const Node& owner);
  Tween& OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
  }

  TweenId Id() const { return m_id; }

 private:
  friend class TweenManager;

  TweenId m_id = 0;
  Kind m_kind = Kind::Delay;
  std::uint8_t m_axes = kXYZ;
  Node* m_target = nullptr;
  const Node* m_owner = nullptr;
  std::weak_ptr<char> m_ownerLife;
  Vec3 m_from;
  Vec3 m_to;
  float m_valueFrom = 0.0f;
  float m_valueTo = 0.0f;
  std::function<void(float)> m_onUpdate;
  std::function<void()> m_onComplete;
  float m_duration = 0.0f;
  float m_delay = 0.0f;
  float m_elapsed = 0.0f;
  Ease m_ease = Ease::Linear;
  bool m_unscaled = false;
  bool m_started = false;
  bool m_done = false;
  std::int64_t m_createdFrame = 0;
};

class TweenManager {
 public:
  explicit TweenManager(const Time& time) : m_time(&time) {}

  // Local position to `to` (only the given axes move).
  Tween& MoveLocal(Node& node, Vec3 to, float duration, std::uint8_t axes = Tween::kXYZ);
  Tween& MoveLocalX(Node& node, float x, float duration) { return MoveLocal(node, {x, 0, 0}, duration, Tween::kX); }
  Tween& MoveLocalY(Node& node, float y, float duration) { return MoveLocal(node, {0, y, 0}, duration, Tween::kY); }
  Tween& Scale(Node& node, Vec3 to, float duration);
  // Calls onUpdate with the eased value from `from` to `to` every frame.
  Tween& Value(float from, float to, float duration, std::function<void(float)> onUpdate);
  // Calls `callback` once, `delay` seconds from the next frame on.
  Tween& DelayedCall(float delay, std::function<void()> callback);

  void Kill(TweenId id);
  // Kills every tween owned by or moving this node (not its children).
  void KillOwner(const Node& node);
  bool IsRunning(TweenId id) const;
  std::size_t Count() const { return m_tweens.size() + m_added.size(); }

  // One frame of every tween; finished and killed ones are removed afterwards.
  void Update();

 private:
  Tween& Add(Tween::Kind kind, float duration);
  void Apply(Tween& t, float eased) const;
  bool OwnerGone(const Tween& t) const;

  const Time* m_time;
  TweenId m_nextId = 1;
  std::vector<std::unique_ptr<Tween>> m_tweens;
  std::vector<std::unique_ptr<Tween>> m_added;  // created during Update, run from the next frame
  bool m_updating = false;
};

}  // namespace cv
