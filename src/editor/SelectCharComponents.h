// How the dress-up window joins the game: its components for layouts, and its window for the game
// scene (SelectCharWindow.json, publishing m_SelectCharWindow).
#pragma once

#include <vector>

#include "core/GameScene.h"

namespace cv {

class ComponentRegistry;

void RegisterSelectCharComponents(ComponentRegistry& registry);

std::vector<GameSceneWindow> SelectCharSceneWindows();

}  // namespace cv
