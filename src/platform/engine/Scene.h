// The scene: owns the node tree, time, random numbers, routines and tweens, and runs frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

namespace cv {

class Clock;
class Component;

class Scene {
 public:
  explicit Scene(const Clock& clock, std::uint64_t seed = 5489u);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& Root() { return *m_root; }
  Time& GetTime() { return m_time; }
  const Time& GetTime() const { return m_time; }
  Random& GetRandom() { return m_random; }
  RoutineScheduler& Routines() { return m_routines; }
  TweenManager& Tweens() { return m_tweens; }

  // Hooks for the platform layer: input at the start of the frame, drawing after LateUpdate.
  void SetInputPhase(std::function<void()> phase) { m_inputPhase = std::move(phase); }
  void SetDrawPhase(std::function<void()> phase) { m_drawPhase = std::move(phase); }

  // Runs one frame: input, Start, Update, routines, tweens, LateUpdate, drawing,
  // end-of-frame routines, deferred destruction.
  void Frame();

  // Tells every active component that the application was paused or resumed.
  void SendApplicationPause(bool paused);

  // A node by path below the root ("Main/LobbyWindow"), or nullptr.
  Node* Find(std::string_view path) { return m_root->Find(path); }

 private:
  friend class Node;
  friend class Component;

  void QueueDestroy(Node& node);
  void QueueStart(Component& component);
  void RunStarts();
  void RunDestroys();
  static void UpdateTree(Node& node, bool late);

  Time m_time;
  Random m_random;
  RoutineScheduler m_routines;
  TweenManager m_tweens;
  std::unique_ptr<Node> m_root;
  std::function<void()> m_inputPhase;
  std::function<void()> m_drawPhase;
  std::vector<std::pair<Node*, std::weak_ptr<char>>> m_destroyQueue;
  std::vector<std::pair<Component*, std::weak_ptr<char>>> m_startQueue;
};

}  // namespace cv
