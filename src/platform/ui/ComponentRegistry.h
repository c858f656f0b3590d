// Component types by name, for layouts and for wiring handlers by name: how to make one, how to bind
// its layout fields (T::Bind(LayoutBinder&)) and which handlers it offers (T::Handlers()).
//
//   class SelectCharWindow : public Component {
//    public:
//     void Bind(LayoutBinder& b) { b.Ref("m_BGPanel", m_BGPanel); b.Value("m_fCaptureHeight", m_fCaptureHeight); }
//     static const HandlerTable<SelectCharWindow>& Handlers();  // {{"ClickSaveBtn", &SelectCharWindow::ClickSaveBtn}}
//   };
//   ComponentRegistry::Instance().Register<SelectCharWindow>("SelectCharWindow");
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;

template <class T>
struct HandlerEntry {
  std::string_view name;
  void (T::*method)();
};
template <class T>
using HandlerTable = std::vector<HandlerEntry<T>>;

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<Component&(Node&)> add;                 // adds a new, default-made one to a node
  std::function<void(Component&, LayoutBinder&)> bind;  // empty: the type has no layout fields
  std::vector<std::pair<std::string, std::function<void(Component&)>>> handlers;

  const std::function<void(Component&)>* FindHandler(std::string_view handler) const;
};

template <class T>
concept LayoutBindable = requires(T& t, LayoutBinder& b) {
  t.Bind(b);
};
template <class T>
concept HasHandlerTable = requires {
  { T::Handlers() } -> std::convertible_to<const HandlerTable<T>&>;
};

class ComponentRegistry {
 public:
  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // The process-wide registry; the UI toolkit's own components are registered in it.
  static ComponentRegistry& Instance();

  // Registers T under `name`. Registering the same type under the same name again is harmless;
  // a name or type taken otherwise is refused (false, logged).
  template <class T>
  bool Register(std::string name);

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  const ComponentType* TypeOf(const Component& component) const { return Find(std::type_index(typeid(component))); }
  // Registered name of a type, for messages (the C++ name when it is not registered).
  std::string NameOf(std::type_index type) const;

  // A call of handler `name` on `component` (empty when its type has no such handler).
  std::function<void()> BindHandler(Component& component, std::string_view name) const;
  // The first component of `node`, in order, whose type has handler `name` (nullptr if none).
  Component* FindHandlerOwner(const Node& node, std::string_view name) const;

 private:
  bool Add(ComponentType type);

  std::vector<std::unique_ptr<ComponentType>> m_types;
};

// Registers the UI toolkit's components (UIWidget, UISprite, ..., WidgetID) in `registry`.
void RegisterUIComponents(ComponentRegistry& registry);

template <class T>
bool ComponentRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "a registered type is a Component");
  static_assert(std::is_default_constructible_v<T>, "layouts build components with no arguments");
  ComponentType type{std::move(name),
                     std::type_index(typeid(T)),
                     [](Node& node) -> Component& { return node.AddComponent<T>(); },
                     {},
                     {}};
  if constexpr (LayoutBindable<T>) {
    type.bind = [](Component& c, LayoutBinder& b) { static_cast<T&>(c).Bind(b); };
  }
  if constexpr (HasHandlerTable<T>) {
    for (const HandlerEntry<T>& entry : T::Handlers()) {
      type.handlers.emplace_back(std::string(entry.name),
                                 [method = entry.method](Component& c) { (static_cast<T&>(c).*method)(); });
    }
  }
  return Add(std::move(type));
}

}  // namespace cv
