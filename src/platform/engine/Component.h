// Base of every behaviour attached to a node: the engine calls its hooks in the frame order.
#pragma once

#include <memory>

#include "platform/engine/Routine.h"

namespace cv {

class Node;
class Scene;
class Time;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *m_node; }
  Scene* GetScene() const;
  const Time& GetTime() const;

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Starts a routine owned by this component; it runs at once until its first wait.
  RoutineRef StartRoutine(Routine routine);
  // Stops every routine this component started (their frames are freed at the end of the frame).
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void InitGUI() {}

 protected:
  Component() = default;

 private:
  friend class Node;
  friend class Scene;
  friend class RoutineScheduler;

  Node* m_node = nullptr;
  bool m_enabled = true;
  bool m_awake = false;
  bool m_started = false;
  bool m_onEnableCalled = false;
  bool m_dying = false;
};

}  // namespace cv

#include "platform/engine/Node.h"

namespace cv {

template <class T>
T* Component::GetComponent() const {
  return m_node->GetComponent<T>();
}

}  // namespace cv
