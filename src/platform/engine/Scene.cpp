/*
 * Drives the node tree through the fixed phases of a frame, with two queues for work that must
 * wait: Start calls run after input, and destruction runs last. A queue entry pairs a raw pointer
 * with its node's life token, so an entry whose node is gone is skipped without touching the
 * pointer. Destruction marks components as dying, sweeps routines, sends OnDisable and OnDestroy,
 * and then detaches the node.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Component.h"

namespace cv {

Scene::Scene(const Clock& clock, std::uint64_t seed)
    : m_time(clock), m_random(seed), m_routines(m_time), m_tweens(m_time), m_root(std::make_unique<Node>("Scene")) {
  m_root->SetSceneRecursive(this);
}

Scene::~Scene() {
  // Routine frames may refer to components: free them while the nodes still exist.
  m_routines.Clear();
  m_root.reset();
}

void Scene::Frame() {
  m_time.BeginFrame();
  if (m_inputPhase) {
    m_inputPhase();
  }
  RunStarts();
  UpdateTree(*m_root, false);
  m_routines.ResumeWaiting();
  m_tweens.Update();
  UpdateTree(*m_root, true);
  if (m_drawPhase) {
    m_drawPhase();
  }
  m_routines.ResumeEndOfFrame();
  RunDestroys();
}

void Scene::UpdateTree(Node& node, bool late) {
  if (!node.m_active || node.m_destroyPending) {
    return;
  }
  // Index loops: handlers may add components or children while we walk.
  for (std::size_t i = 0; i < node.m_components.size(); ++i) {
    Component& c = *node.m_components[i];
    if (c.m_enabled && c.m_started && !c.m_dying) {
      if (late) {
        c.LateUpdate();
      } else {
        c.Update();
      }
      // The handler may have deactivated or destroyed its own node, in which case the remaining
      // components and the children are skipped.
      if (!node.m_active || node.m_destroyPending) {
        return;
      }
    }
  }
  for (std::size_t i = 0; i < node.m_children.size(); ++i) {
    UpdateTree(*node.m_children[i], late);
  }
}

void Scene::QueueDestroy(Node& node) { m_destroyQueue.emplace_back(&node, node.LifeToken()); }

void Scene::QueueStart(Component& component) { m_startQueue.emplace_back(&component, component.m_node->LifeToken()); }

void Scene::RunStarts() {
  // The queue is moved out first because Start may queue more components, which would disturb this
  // loop. Those wait for the next frame.
  auto queue = std::move(m_startQueue);
  m_startQueue.clear();
  for (auto& [component, life] : queue) {
    if (life.expired() || component->m_started || component->m_dying) {
      continue;
    }
    if (component->IsActiveAndEnabled()) {
      component->m_started = true;
      component->Start();
    }
  }
}

void Scene::RunDestroys() {
  auto queue = std::move(m_destroyQueue);
  m_destroyQueue.clear();
  // Mark first, so routines owned anywhere in a dying subtree are stopped before it goes.
  for (auto& [node, life] : queue) {
    if (life.expired()) {
      continue;
    }
    node->ForEachComponent(true, [](Component& c) { c.m_dying = true; });
  }
  m_routines.Sweep();
  for (auto& [node, life] : queue) {
    if (life.expired()) {
      continue;  // went with an ancestor destroyed just before
    }
    const bool wasActive = node->ActiveInHierarchy();
    // In an active tree the walk leaves out inactive branches. Clearing the flag keeps OnDisable
    // from being sent twice.
    node->ForEachComponent(!wasActive, [wasActive](Component& c) {
      if (wasActive && c.m_onEnableCalled) {
        c.m_onEnableCalled = false;
        c.OnDisable();
      }
    });
    // Runs after the whole OnDisable pass and includes inactive nodes, but only components that
    // were awake get the call.
    node->ForEachComponent(true, [](Component& c) {
      if (c.m_awake) {
        c.OnDestroy();
      }
    });
    if (node->m_parent != nullptr) {
      node->m_parent->DetachChild(*node);  // the returned owner frees it here
    }
  }
}

void Scene::SendApplicationPause(bool paused) {
  m_root->ForEachComponent(false, [paused](Component& c) {
    if (c.m_awake && c.m_enabled) {
      c.OnApplicationPause(paused);
    }
  });
}

}  // namespace cv
