// How the lobby joins the game: its components for layouts, and its window for the game scene
// (LobbyWindow.json, publishing m_LobbyWindow so that the room state LOBBY opens it).
#pragma once

#include <vector>

#include "core/GameScene.h"

namespace cv {

class ComponentRegistry;

void RegisterLobbyComponents(ComponentRegistry& registry);

// Registers the components first.
std::vector<GameSceneWindow> LobbySceneWindows();

}  // namespace cv
