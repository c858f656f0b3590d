// How the dress-up window joins the game: its components for layouts, and its windows for the game
// scene (SelectCharWindow.json, BuyItemWindowSub.json and DeckListWindow.json, publishing
// m_SelectCharWindow, m_BuyItemWindowSub and m_DeckListWindow).
#pragma once

#include <vector>

#include "core/GameScene.h"

namespace cv {

class ComponentRegistry;

void RegisterSelectCharComponents(ComponentRegistry& registry);

std::vector<GameSceneWindow> SelectCharSceneWindows();

}  // namespace cv
