// How a component names its layout fields. Its Bind(LayoutBinder&) lists each field once; loading a
// layout reads the values given there, checks their kinds and resolves references and handlers.
// A field the layout does not mention keeps its value; a key the component does not name is an error.
//
//   b.Value("m_fCaptureHeight", m_fCaptureHeight);   // int, float, bool, string, colour, Vec2, Vec3, lists
//   b.Ref("m_BGPanel", m_BGPanel);                   // "Path/Below/This/Node", "/From/File/Root", "..", "."
//   b.Enum("movement", m_movement, {{"horizontal", Movement::Horizontal}, {"vertical", Movement::Vertical}});
//   b.Event("onClick", m_onClick);                   // [{"target": "/", "component": "W", "handler": "ClickOk"}]
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Vec.h"
#include "platform/render/Color.h"

namespace cv {

class UIEvent;
struct BindSession;

class LayoutBinder {
 public:
  explicit LayoutBinder(BindSession& session) : m_session(session) {}
  LayoutBinder(const LayoutBinder&) = delete;
  LayoutBinder& operator=(const LayoutBinder&) = delete;

  void Value(std::string_view field, int& value);
  void Value(std::string_view field, float& value);
  void Value(std::string_view field, bool& value);
  void Value(std::string_view field, std::string& value);
  void Value(std::string_view field, Color& value);  // "#rrggbb" or "#rrggbbaa"
  void Value(std::string_view field, Vec2& value);   // [x, y]
  void Value(std::string_view field, Vec3& value);   // [x, y] or [x, y, z]
  void Value(std::string_view field, std::vector<int>& value);
  void Value(std::string_view field, std::vector<float>& value);
  void Value(std::string_view field, std::vector<std::string>& value);
  void Value(std::string_view field, std::vector<Vec2>& value);  // [[x, y], ...]

  // A string out of a fixed set of names.
  template <class E>
  requires std::is_enum_v<E>
  void Enum(std::string_view field, E& value, std::initializer_list<std::pair<std::string_view, E>> names);

  // A node by path (null in the layout: nullptr), or a component of type T on that node.
  void Ref(std::string_view field, Node*& node);
  template <class T>
  void Ref(std::string_view field, T*& component);
  // A list of paths.
  void Refs(std::string_view field, std::vector<Node*>& nodes);
  template <class T>
  void Refs(std::string_view field, std::vector<T*>& components);

  // Handlers by name: one {"target", "component", "handler"} object or a list of them. "target" is
  // a path ("/" by default: the file's root node); without "component", the first component of the
  // target that has the handler.
  void Event(std::string_view field, UIEvent& event);

 private:
  // `assign` stores the node's component (or the node) and answers false when the node lacks it.
  using Assign = std::function<bool(Node*)>;
  void RefImpl(std::string_view field, std::type_index type, Assign assign);
  void RefsImpl(std::string_view field, std::type_index type, std::function<void()> clear, Assign append);
  bool EnumIndex(std::string_view field, const std::vector<std::string_view>& names, std::size_t& index);

  BindSession& m_session;
};

template <class E>
requires std::is_enum_v<E>
void LayoutBinder::Enum(std::string_view field, E& value, std::initializer_list<std::pair<std::string_view, E>> names) {
  std::vector<std::string_view> keys;
  keys.reserve(names.size());
  for (const auto& entry : names) {
    keys.push_back(entry.first);
  }
  std::size_t index = 0;
  if (EnumIndex(field, keys, index)) {
    value = (names.begin() + static_cast<std::ptrdiff_t>(index))->second;
  }
}

template <class T>
void LayoutBinder::Ref(std::string_view field, T*& component) {
  RefImpl(field, std::type_index(typeid(T)), [&component](Node* node) {
    if (node == nullptr) {
      component = nullptr;
      return true;
    }
    component = node->GetComponent<T>();
    return component != nullptr;
  });
}

template <class T>
void LayoutBinder::Refs(std::string_view field, std::vector<T*>& components) {
  RefsImpl(
      field, std::type_index(typeid(T)), [&components] { components.clear(); },
      [&components](Node* node) {
        T* found = node != nullptr ? node->GetComponent<T>() : nullptr;
        if (found == nullptr) {
          return false;
        }
        components.push_back(found);
        return true;
      });
}

}  // namespace cv
