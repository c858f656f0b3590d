/*
 * Builds the feature list, handing the net feature the transport, server settings and build
 * record, and the economy feature the advertisement service with its placement settings; the
 * editor and lobby features take nothing here.
 */
#include "app/ClientFeatures.h"

#include "app/ClientBuild.h"
#include "economy/EconomyFeature.h"
#include "editor/EditorFeature.h"
#include "lobby/LobbyFeature.h"
#include "net/NetFeature.h"
#include "platform/config/SharedConfig.h"

namespace cv {

GameFeatures ClientFeatures(HttpClient& http, AdService& ads, const SharedConfig& config) {
  GameFeatures features;
  features.push_back(MakeNetFeature({http, config.m_ServerUrl, config.m_Key, config.m_Iv, ClientBuildInfo(config)}));
  features.push_back(MakeEconomyFeature(
      {ads, config.m_Ads.m_Rewarded, config.m_Ads.m_Interstitial, config.m_Ads.m_InterstitialKeyword}));
  features.push_back(MakeEditorFeature());
  features.push_back(MakeLobbyFeature());
  return features;
}

}  // namespace cv
