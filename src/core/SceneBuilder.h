// What a feature builds the game scene with: layouts loaded below Main, the components it needs
// from them, and its entries published in Main's registry. Every problem is collected with the
// layout and the component it concerns; the scene is refused when there is any.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/GameRegistry.h"
#include "core/Main.h"
#include "platform/engine/Node.h"

namespace cv {

class LayoutLoader;
struct GameServices;

class SceneBuilder {
 public:
  SceneBuilder(LayoutLoader& loader, Node& mainNode, GameRegistry& registry, GameServices& services)
      : m_Loader(loader), m_MainNode(mainNode), m_Registry(registry), m_Services(services) {}

  // Loads content/layouts/<layout>.json below Main; nullptr (the error recorded) when it does not load.
  Node* Load(std::string_view layout);

  // The first T in a loaded tree (inactive nodes included); nullptr and a recorded error without one.
  template <class T>
  T* Find(Node* tree, std::string_view layout) {
    T* found = tree != nullptr ? tree->GetComponentInChildren<T>(true) : nullptr;
    if (tree != nullptr && found == nullptr) {
      Missing(layout, typeid(T));
    }
    return found;
  }

  // Loads a window's layout and publishes its T in a registry entry of Main.
  template <class T>
  T* Window(std::string_view layout, T*& entry) {
    T* window = Find<T>(Load(layout), layout);
    Publish(entry, window);
    return window;
  }

  // Fills a registry entry of Main for the life of the scene (nothing is published for null).
  template <class T>
  void Publish(T*& entry, T* object) {
    if (object != nullptr) {
      m_Registry.Publish(entry, object);
    }
  }

  void Fail(const std::string& error);
  const std::string& Errors() const { return m_Errors; }

  GameRegistry& Registry() { return m_Registry; }
  GameServices& Services() { return m_Services; }
  LayoutLoader& Loader() { return m_Loader; }
  Node& MainNode() { return m_MainNode; }

 private:
  void Missing(std::string_view layout, const std::type_info& type);

  LayoutLoader& m_Loader;
  Node& m_MainNode;
  GameRegistry& m_Registry;
  GameServices& m_Services;
  std::string m_Errors;
};

}  // namespace cv
