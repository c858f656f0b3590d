/*
 * Collects the tagged widgets below the UI root into one shared list, which the id lookups and
 * button wiring then search. Init has to run before those lookups find anything, and Reset must
 * come before it can build the list for another scene.
 */
#include "core/WidgetIDManager.h"

#include "platform/engine/Scene.h"
#include "platform/ui/UIButton.h"

namespace cv {
namespace {

// Depth first, a node before its children, so the earliest match in scene order is returned.
Node* FindByName(Node& node, std::string_view name) {
  if (node.Name() == name) {
    return &node;
  }
  for (const auto& child : node.Children()) {
    if (Node* found = FindByName(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void WidgetIDManager::Init(Scene& scene) {
  if (m_Init) {
    return;
  }
  Node* root = FindByName(scene.Root(), kUIRootName);
  if (root == nullptr) {
    // m_Init stays false here, so a later call can try again.
    return;
  }
  for (WidgetID* widget : root->GetComponentsInChildren<WidgetID>(true)) {
    if (widget->m_ID == -1) {
      continue;
    }
    Node& node = widget->GetNode();
    // Changes the name that GetNodeByName matches: "Close" with id 2301 becomes "Close  2301".
    // Widgets with a repeated id are renamed too, though not registered.
    node.SetName(node.Name() + "  " + std::to_string(widget->m_ID));
    if (FindNodeInID(widget->m_ID) == nullptr) {
      m_IDList.push_back({widget, node.LifeToken()});
    }
  }
  m_Init = true;
}

void WidgetIDManager::Reset() {
  m_IDList.clear();
  m_Init = false;
}

Node* WidgetIDManager::FindNodeInID(int id) {
  for (const Entry& entry : m_IDList) {
    // The life token is checked first, because the widget pointer must not be read once its node
    // is gone.
    if (!entry.life.expired() && entry.widget->m_ID == id) {
      return &entry.widget->GetNode();
    }
  }
  return nullptr;
}

Node* WidgetIDManager::GetNodeByName(Node& node, std::string_view name) { return FindByName(node, name); }

bool WidgetIDManager::SetButtonEvent(int id, Node& target, std::string_view handler) {
  auto* button = FindInID<UIButton>(id);
  if (button == nullptr) {
    return false;
  }
  return button->OnClickEvent().Add(target, handler);
}

void WidgetIDManager::ClearSubObj(Node& node) {
  for (const auto& child : node.Children()) {
    child->Destroy();
  }
}

}  // namespace cv
