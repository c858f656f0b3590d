// The game scene with the economy's windows on a scripted advertising service.
#pragma once

#include <memory>

#include "economy/EconomyFeature.h"
#include "platform/ads/ScriptedAdService.h"
#include "support/GameTestApp.h"

namespace cv::test {

// The advertising service comes first so that it outlives the scene.
class EconomyTestPlatform {
 protected:
  ScriptedAdService m_ads;
};

class EconomyTestApp : private EconomyTestPlatform, public GameTestApp {
 public:
  explicit EconomyTestApp(GameTestOptions options = {}) : GameTestApp(WithEconomy(std::move(options), m_ads)) {}

  ScriptedAdService& Ads() { return m_ads; }

 private:
  static GameTestOptions WithEconomy(GameTestOptions options, ScriptedAdService& ads) {
    options.features.push_back(MakeEconomyFeature({ads, {}, {}, {}}));
    return options;
  }
};

}  // namespace cv::test
