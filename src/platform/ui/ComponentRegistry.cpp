/*
 * Keeps a list of component types and answers lookups by name or by C++ type with a linear search.
 * Handler calls go through the type: the component's dynamic type finds its entry, and the entry's
 * table finds the handler. Entries are added and not removed here, so a pointer from Find lasts as
 * long as the registry.
 */
#include "platform/ui/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/engine/Node.h"

namespace cv {

const std::function<void(Component&)>* ComponentType::FindHandler(std::string_view handler) const {
  for (const auto& entry : handlers) {
    if (entry.first == handler) {
      return &entry.second;
    }
  }
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry instance;
  // Runs once, after the instance exists. The registry is passed in because calling Instance()
  // again during this initialisation would be undefined.
  static const bool registered = (RegisterUIComponents(instance), true);
  static_cast<void>(registered);
  return instance;
}

bool ComponentRegistry::Add(ComponentType type) {
  for (const auto& known : m_types) {
    const bool sameName = known->name == type.name;
    const bool sameType = known->type == type.type;
    // The first entry stays as it is; the new one's bind function and handlers are dropped.
    if (sameName && sameType) {
      return true;
    }
    if (sameName || sameType) {
      Log::Error("ComponentRegistry: cannot register " + type.name + ": " +
                 (sameName ? "the name belongs to another type" : "the type is registered as " + known->name));
      return false;
    }
  }
  // Each entry has its own allocation, so growing the vector does not move it.
  m_types.push_back(std::make_unique<ComponentType>(std::move(type)));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  for (const auto& type : m_types) {
    if (type->name == name) {
      return type.get();
    }
  }
  return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  for (const auto& known : m_types) {
    if (known->type == type) {
      return known.get();
    }
  }
  return nullptr;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
  if (const ComponentType* known = Find(type)) {
    return known->name;
  }
  int status = 0;
  // The demangler allocates the buffer, so the name is copied out before the free; on failure the
  // raw type name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);  // NOLINT: allocated by the demangler with malloc
  return name;
}

std::function<void()> ComponentRegistry::BindHandler(Component& component, std::string_view name) const {
  const ComponentType* type = TypeOf(component);
  const std::function<void(Component&)>* handler = type != nullptr ? type->FindHandler(name) : nullptr;
  if (handler == nullptr) {
    return {};
  }
  // The handler is copied but the component is held by reference, so the call must not be used
  // after the component is destroyed.
  return [call = *handler, &component] { call(component); };
}

Component* ComponentRegistry::FindHandlerOwner(const Node& node, std::string_view name) const {
  for (const auto& component : node.Components()) {
    const ComponentType* type = TypeOf(*component);
    if (type != nullptr && type->FindHandler(name) != nullptr) {
      return component.get();
    }
  }
  return nullptr;
}

}  // namespace cv
