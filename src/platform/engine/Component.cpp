/*
 * Links a component to its node's scene and keeps OnEnable and OnDisable paired when the enabled
 * flag changes.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Scene.h"

namespace cv {

Component::~Component() = default;

Scene* Component::GetScene() const { return m_node != nullptr ? m_node->GetScene() : nullptr; }

const Time& Component::GetTime() const { return GetScene()->GetTime(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) {
    return;
  }
  m_enabled = enabled;
  // Outside an active scene, or before Awake, only the flag changes; the node's activation pass
  // reads it later and calls OnEnable then.
  if (m_node == nullptr || m_node->GetScene() == nullptr || !m_node->ActiveInHierarchy() || !m_awake) {
    return;
  }
  if (enabled && !m_onEnableCalled) {
    m_onEnableCalled = true;
    OnEnable();
    if (!m_started) {
      m_node->GetScene()->QueueStart(*this);
    }
  } else if (!enabled && m_onEnableCalled) {
    m_onEnableCalled = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_node != nullptr && m_node->ActiveInHierarchy(); }

// The component must be on a node in a scene, whose scheduler runs the routine.
RoutineRef Component::StartRoutine(Routine routine) { return GetScene()->Routines().Start(std::move(routine), this); }

void Component::StopAllRoutines() {
  if (Scene* scene = GetScene()) {
    scene->Routines().StopOwner(this);
  }
}

}  // namespace cv
