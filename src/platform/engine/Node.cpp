/*
 * Keeps a tree of nodes that own their children and components, and calls the lifecycle hooks when
 * part of it becomes active or inactive. SetActive, AddChild and DetachChild go through
 * PropagateActivation, while AttachComponent does the same steps for one component. Parent and
 * scene pointers are plain back links that must be updated whenever a node moves. Destroy only
 * marks a subtree and queues its top node with the scene, so the objects still exist when it
 * returns.
 */
#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace cv {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
  // Children first, then our own components, each in reverse order of creation.
  while (!m_children.empty()) {
    // Popping one by one fixes the order, which the vector's own destructor does not promise.
    m_children.pop_back();
  }
  while (!m_components.empty()) {
    m_components.pop_back();
  }
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->m_parent) {
    if (!n->m_active) {
      return false;
    }
  }
  return true;
}

void Node::SetActive(bool active) {
  if (m_active == active) {
    return;
  }
  // Under an inactive parent the subtree is inactive before and after the change, so only the flag
  // is stored and no hook runs.
  const bool parentActive = m_parent == nullptr || m_parent->ActiveInHierarchy();
  m_active = active;
  if (parentActive && m_scene != nullptr) {
    PropagateActivation(active, true);
  }
}

// Called on a subtree whose active-in-hierarchy state has just changed; `root` is the node whose
// own flag changed (deactivating it has already cleared its flag).
void Node::PropagateActivation(bool nowActive, bool root) {
  if (!root && !m_active) {
    return;  // an inactive node keeps its subtree inactive either way
  }
  // Indexes with the size read again each time, because a hook may attach components or children
  // and so invalidate iterators; the objects themselves stay put behind their unique_ptr.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component& c = *m_components[i];
    if (nowActive) {
      if (!c.m_awake) {
        // Each flag is set before its hook, so a hook that changes the enabled or active state
        // re-enters with the flag already set and is not called twice.
        c.m_awake = true;
        c.Awake();
      }
      if (c.m_enabled && !c.m_onEnableCalled) {
        c.m_onEnableCalled = true;
        c.OnEnable();
      }
      // Unlike OnEnable, the start is queued even when the component is disabled.
      if (!c.m_started && m_scene != nullptr) {
        m_scene->QueueStart(c);
      }
    } else if (c.m_onEnableCalled) {
      c.m_onEnableCalled = false;
      c.OnDisable();
    }
  }
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    m_children[i]->PropagateActivation(nowActive, false);
  }
}

void Node::Destroy() {
  // Also covers a descendant of a node already destroyed: it was marked with its ancestor, so it
  // is not queued a second time.
  if (m_destroyPending) {
    return;
  }
  const bool queue = m_scene != nullptr;
  // The whole subtree counts as gone from now on (tweens and updates skip it).
  std::vector<Node*> stack{this};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->m_destroyPending = true;
    for (auto& child : n->m_children) {
      stack.push_back(child.get());
    }
  }
  if (queue) {
    m_scene->QueueDestroy(*this);
  }
}

void Node::SetSceneRecursive(Scene* scene) {
  m_scene = scene;
  for (auto& child : m_children) {
    child->SetSceneRecursive(scene);
  }
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& ref = *child;
  child->m_parent = this;
  m_children.push_back(std::move(child));
  // The scene must be set on the whole subtree before activation, since Awake and OnEnable may use
  // it, for instance through GetTime.
  ref.SetSceneRecursive(m_scene);
  if (m_scene != nullptr && ref.ActiveInHierarchy()) {
    ref.PropagateActivation(true, true);
  }
  return ref;
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::DetachChild(Node& child) {
  const auto it =
      std::find_if(m_children.begin(), m_children.end(), [&child](const auto& c) { return c.get() == &child; });
  if (it == m_children.end()) {
    return nullptr;
  }
  // OnDisable runs while the node is still linked, so its hooks can reach the parent and the
  // scene. A node marked for destruction is detached without this call.
  if (m_scene != nullptr && child.ActiveInHierarchy() && !child.m_destroyPending) {
    child.PropagateActivation(false, true);
  }
  std::unique_ptr<Node> owned = std::move(*it);
  m_children.erase(it);
  owned->m_parent = nullptr;
  owned->SetSceneRecursive(nullptr);
  return owned;
}

void Node::SetParent(Node& newParent) {
  // Refuses a node without a parent, a move to the same parent, and a move under itself or its own
  // subtree, which would form a cycle.
  if (m_parent == nullptr || m_parent == &newParent || newParent.IsDescendantOf(*this) || &newParent == this) {
    return;
  }
  // In an active tree the move calls OnDisable, then OnEnable; Awake does not repeat, as m_awake
  // stays set. The node becomes the last child of its new parent.
  std::unique_ptr<Node> self = m_parent->DetachChild(*this);
  newParent.AddChild(std::move(self));
}

std::size_t Node::SiblingIndex() const {
  if (m_parent == nullptr) {
    return 0;
  }
  const auto& siblings = m_parent->m_children;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return i;
    }
  }
  return 0;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->m_name == name) {
      return child.get();
    }
  }
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Empty segments stay on the current node, so "a//b" equals "a/b" and an empty path gives this
    // node.
    current = head.empty() ? current : current->FindChild(head);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n != nullptr; n = n->m_parent) {
    chain.push_back(n);
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) {
      path.push_back('/');
    }
    path += (*it)->m_name;
  }
  return path;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* n = m_parent; n != nullptr; n = n->m_parent) {
    if (n == &ancestor) {
      return true;
    }
  }
  return false;
}

Affine2D Node::LocalTransform() const {
  return Affine2D::FromTRS({localPosition.x, localPosition.y}, localRotation, {localScale.x, localScale.y});
}

Affine2D Node::WorldTransform() const {
  Affine2D world = LocalTransform();
  for (const Node* n = m_parent; n != nullptr; n = n->m_parent) {
    // Each ancestor is multiplied on the left, nearest first, giving root * ... * parent * local.
    world = n->LocalTransform() * world;
  }
  return world;
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  component->m_node = this;
  m_components.push_back(std::move(component));
  // In an inactive or detached node no hook runs yet; PropagateActivation makes up for it once the
  // node becomes active.
  if (m_scene != nullptr && ActiveInHierarchy()) {
    ref.m_awake = true;
    ref.Awake();
    if (ref.m_enabled) {
      ref.m_onEnableCalled = true;
      ref.OnEnable();
    }
    m_scene->QueueStart(ref);
  }
  return ref;
}

void Node::BroadcastInitGUI() const {
  ForEachComponent(true, [](Component& c) { c.InitGUI(); });
}

}  // namespace cv
