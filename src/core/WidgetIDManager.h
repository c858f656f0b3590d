// The widget registry: widgets tagged with a WidgetID in the UI scene, collected once at start-up,
// through which windows find their widgets by id and wire their buttons to handlers by name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/WidgetID.h"

namespace cv {

class Scene;

class WidgetIDManager {
 public:
  static constexpr const char* kUIRootName = "UI Root (2D)";

  struct Entry {
    WidgetID* widget = nullptr;
    std::weak_ptr<char> life;  // the widget's node
  };

  // The registered widgets in scene order, at most one per id.
  static inline std::vector<Entry> m_IDList;
  static inline bool m_Init = false;

  // Builds the registry from the object named "UI Root (2D)" (does nothing when already built or
  // when there is no such object). Registered objects get two spaces and their id appended to
  // their names; the first widget of an id in scene order wins.
  static void Init(Scene& scene);
  // Forgets the registry (a new scene, tests).
  static void Reset();

  // The node of the first registered widget with the id; nullptr when none or when it is gone.
  static Node* FindNodeInID(int id);
  // The widget's component of kind T; nullptr when there is none.
  template <class T>
  static T* FindInID(int id);

  // The first node named exactly `name` in the subtree of `node` (itself included, inactive ones
  // too, scene order), or its component of kind T.
  static Node* GetNodeByName(Node& node, std::string_view name);
  template <class T>
  static T* GetChildByName(Node& node, std::string_view name);

  // Adds one more click call to the button with the id: the target's handler of that name. Wiring
  // twice calls twice. False (nothing wired) when there is no such button or handler.
  static bool SetButtonEvent(int id, Node& target, std::string_view handler);

  // Destroys every child of the node (at the end of the frame).
  static void ClearSubObj(Node& node);
};

template <class T>
T* WidgetIDManager::FindInID(int id) {
  Node* node = FindNodeInID(id);
  return node != nullptr ? node->GetComponent<T>() : nullptr;
}

template <class T>
T* WidgetIDManager::GetChildByName(Node& node, std::string_view name) {
  Node* found = GetNodeByName(node, name);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

}  // namespace cv
