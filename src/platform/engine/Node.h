// A scene object: a name, an active flag, a transform, owned components and owned children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vec.h"

namespace cv {

class Component;
class Scene;

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  // Active state. Inactive nodes and their subtrees get no updates and are not drawn.
  bool ActiveSelf() const { return m_active; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Destroyed at the end of the frame; until then it is skipped by updates and drawing.
  void Destroy();
  bool IsDestroyPending() const { return m_destroyPending; }

  Scene* GetScene() const { return m_scene; }
  Node* Parent() const { return m_parent; }

  // Children, in scene order.
  Node& AddChild(std::unique_ptr<Node> child);
  Node& CreateChild(std::string name);
  std::unique_ptr<Node> DetachChild(Node& child);
  // Moves this node under a new parent (keeps its local transform).
  void SetParent(Node& newParent);
  std::size_t ChildCount() const { return m_children.size(); }
  Node& Child(std::size_t i) const { return *m_children[i]; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
  std::size_t SiblingIndex() const;
  // A direct child by name, or nullptr.
  Node* FindChild(std::string_view name) const;
  // A descendant by a path of names separated by '/', or nullptr.
  Node* Find(std::string_view path) const;
  // Names from the root down to this node, joined by '/'.
  std::string Path() const;
  bool IsDescendantOf(const Node& ancestor) const;

  // Local transform.
  Vec3 localPosition;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees about z, counter-clockwise

  Affine2D LocalTransform() const;
  Affine2D WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().Apply({0.0f, 0.0f}); }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // Calls f(Component&) for every component of this subtree in scene order.
  template <class F>
  void ForEachComponent(bool includeInactive, F&& f) const;

  // Calls InitGUI on every component of this subtree, inactive ones included.
  void BroadcastInitGUI() const;

  // Lets tweens and routines notice that the node is gone.
  std::weak_ptr<char> LifeToken() const { return m_life; }

 private:
  friend class Scene;

  Component& AttachComponent(std::unique_ptr<Component> component);
  void SetSceneRecursive(Scene* scene);
  void PropagateActivation(bool nowActive, bool root);

  std::string m_name;
  bool m_active = true;
  bool m_destroyPending = false;
  Node* m_parent = nullptr;
  Scene* m_scene = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  std::shared_ptr<char> m_life = std::make_shared<char>();
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
  return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& c : m_components) {
    if (auto* typed = dynamic_cast<T*>(c.get())) {
      return typed;
    }
  }
  return nullptr;
}

template <class F>
void Node::ForEachComponent(bool includeInactive, F&& f) const {
  if (!includeInactive && !m_active) {
    return;
  }
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    f(*m_components[i]);
  }
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    m_children[i]->ForEachComponent(includeInactive, f);
  }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !m_active) {
    return nullptr;
  }
  if (T* own = GetComponent<T>()) {
    return own;
  }
  for (const auto& child : m_children) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  ForEachComponent(includeInactive, [&found](Component& c) {
    if (auto* typed = dynamic_cast<T*>(&c)) {
      found.push_back(typed);
    }
  });
  return found;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n != nullptr; n = n->m_parent) {
    if (T* found = n->GetComponent<T>()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace cv

#include "platform/engine/Component.h"
