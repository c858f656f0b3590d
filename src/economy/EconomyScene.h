// How the economy joins the game scene: its components for layouts, and its windows (the currency
// panel with the jewel flights, the advertising managers on the platform's advertising service).
#pragma once

#include <vector>

#include "core/GameScene.h"

namespace cv {

class AdService;
class ComponentRegistry;

void RegisterEconomyComponents(ComponentRegistry& registry);

// GoldPanel.json and Advertising.json, publishing m_GoldPanel, m_JewelMoveTrailManager,
// m_RewardAds and m_ScreenAd. `ads` must outlive the scene.
std::vector<GameSceneWindow> EconomySceneWindows(AdService& ads);

}  // namespace cv
