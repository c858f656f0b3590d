// The economy as a feature of the game: the currency panel with the jewel flights, and the
// advertising managers on the platform's advertising service with the configured unit ids.
// Publishes m_GoldPanel, m_JewelMoveTrailManager, m_RewardAds and m_ScreenAd.
#pragma once

#include <memory>
#include <string>

#include "core/GameFeature.h"

namespace cv {

class AdService;
class ComponentRegistry;

// The advertisement units of the configuration; an empty one keeps the layout's.
struct EconomyServices {
  AdService& ads;  // must outlive the scene
  std::string rewardedUnit;
  std::string interstitialUnit;
  std::string interstitialKeyword;
};

inline constexpr std::string_view kEconomyFeature = "economy";

// The economy's component types (the advertising tests build them without the scene).
void RegisterEconomyComponents(ComponentRegistry& registry);

std::unique_ptr<GameFeature> MakeEconomyFeature(EconomyServices services);

}  // namespace cv
