// Builds the game scene: Main (Main.json, with the room-state machine), the managers that need the
// platform (tables, player state, local files, sound, notifications) and every window layout below
// Main, with Main's temp_ references filled; attaching it under the UI root runs the start-up.
//
// A later feature adds its window by passing a GameSceneWindow, usually
// WindowLayout("LobbyWindow", &Main::temp_LobbyWindow), after registering its components.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/Main.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class UIHost;
struct GameServices;

struct GameSceneWindow {
  std::string layout;  // content/layouts/<layout>.json, loaded below Main
  // Fills Main's temp_ references from the loaded tree; returns what is missing ("" when nothing).
  // May be empty: a layout whose objects nothing refers to.
  std::function<std::string(Main&, Node&)> publish;
};

struct GameSceneResult {
  Main* main = nullptr;  // null when the build failed
  std::string error;     // every problem, one per line

  bool Ok() const { return main != nullptr; }
};

// The first T in the loaded tree (inactive nodes included), or a message naming the layout and T.
template <class T>
std::string FindInLayout(Node& tree, std::string_view layout, T*& found) {
  found = tree.GetComponentInChildren<T>(true);
  if (found != nullptr) {
    return {};
  }
  return "layout \"" + std::string(layout) + "\" has no " + ComponentRegistry::Instance().NameOf(typeid(T));
}

// A window layout whose T fills one temp_ reference of Main.
template <class T>
GameSceneWindow WindowLayout(std::string layout, T* Main::*reference) {
  return {layout, [reference, layout](Main& main, Node& tree) { return FindInLayout(tree, layout, main.*reference); }};
}

template <class T>
GameSceneWindow WindowLayout(std::string layout, WindowEntry<T> Main::*reference) {
  return {layout, [reference, layout](Main& main, Node& tree) {
            T* found = nullptr;
            std::string missing = FindInLayout(tree, layout, found);
            main.*reference = found;
            return missing;
          }};
}

// The application core's windows: message box, toasts, loading overlay, options, tutorial.
std::span<const GameSceneWindow> CoreSceneWindows();

// Registers the core components, loads the game tables and the layouts (Main.json, the core
// windows, then `featureWindows` in order) and attaches the scene under the UI root. A table that
// does not load, a layout error or a missing window component fails the build with its message
// and leaves the scene as it was.
GameSceneResult BuildGameScene(UIHost& host, GameServices& services,
                               std::span<const GameSceneWindow> featureWindows = {});

}  // namespace cv
