#include "app/ClientScene.h"

#include <vector>

#include "app/ClientBuild.h"
#include "core/GameScene.h"
#include "core/Main.h"
#include "economy/EconomyScene.h"
#include "editor/EditorComponents.h"
#include "editor/SelectCharComponents.h"
#include "lobby/LobbyScene.h"
#include "economy/GoldPanel.h"
#include "economy/RewardAds.h"
#include "economy/ScreenAd.h"
#include "net/NetScene.h"
#include "net/PHPServerLayer.h"
#include "platform/ads/HouseAdService.h"
#include "platform/config/SharedConfig.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {
namespace {

// What the layers below cannot reach themselves: the currency panel's part of the login answer and
// the advertisement units of the configuration.
void WireFeatures(const SharedConfig& config) {
  if (Main::m_PHPServerLayer != nullptr) {
    Main::m_PHPServerLayer->m_LoginHooks.m_UpdateBuyState = [] {
      if (Main::m_GoldPanel) {
        Main::m_GoldPanel->UpdateBuyState();
      }
    };
  }
  if (Main::m_RewardAds != nullptr) {
    Main::m_RewardAds->adUnitId = config.m_Ads.m_Rewarded;
  }
  if (Main::m_ScreenAd != nullptr) {
    Main::m_ScreenAd->adUnitId = config.m_Ads.m_Interstitial;
    Main::m_ScreenAd->m_Keyword = config.m_Ads.m_InterstitialKeyword;
  }
}

}  // namespace

ClientScene::ClientScene(UIHost& host, GameServices& services, HttpClient& http, const SharedConfig& config)
    : m_Ads(std::make_unique<HouseAdService>(host)) {
  RegisterEconomyComponents(ComponentRegistry::Instance());
  std::vector<GameSceneWindow> windows =
      NetSceneWindows({http, config.m_ServerUrl, config.m_Key, config.m_Iv, ClientBuildInfo(config)});
  for (GameSceneWindow& window : EconomySceneWindows(*m_Ads)) {
    windows.push_back(std::move(window));
  }
  RegisterEditorComponents(ComponentRegistry::Instance());
  for (GameSceneWindow& window : SelectCharSceneWindows()) {
    windows.push_back(std::move(window));
  }
  for (GameSceneWindow& window : LobbySceneWindows()) {
    windows.push_back(std::move(window));
  }
  const GameSceneResult result = BuildGameScene(host, services, windows);
  if (!result.Ok()) {
    m_Error = result.error;
    return;
  }
  WireFeatures(config);
}

ClientScene::~ClientScene() = default;

}  // namespace cv
