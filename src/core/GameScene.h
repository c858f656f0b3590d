// Builds the game scene: Main (Main.json, with the room-state machine), the managers that need the
// platform (tables, player state, local files, sound, notifications), the core windows and then
// every feature (its layouts below Main, its entries in Main's registry, its wiring); attaching it
// under the UI root runs the start-up.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/GameFeature.h"
#include "core/Main.h"

namespace cv {

class GameRegistry;
class UIHost;
struct GameServices;

struct GameSceneResult {
  Main* main = nullptr;              // null when the build failed
  GameRegistry* registry = nullptr;  // the scene's registry; null when the build failed
  std::string error;                 // every problem, one per line

  bool Ok() const { return main != nullptr; }
};

using GameFeatures = std::vector<std::unique_ptr<GameFeature>>;

// Registers the components, loads the game tables and the layouts, builds and wires the features in
// order, and attaches the scene under the UI root. Refused (nothing attached, every problem in the
// error) when a table does not load, a layout or a window component is missing, a feature lacks one
// it requires or appears twice, or something a feature of the scene expects is left unwired. The
// features must outlive the scene.
GameSceneResult BuildGameScene(UIHost& host, GameServices& services,
                               std::span<const std::unique_ptr<GameFeature>> features);

}  // namespace cv
