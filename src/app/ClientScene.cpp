/*
 * Creates the house advertisements, the feature list and the scene in that order, since each step
 * uses the one before.
 */
#include "app/ClientScene.h"

#include "app/ClientFeatures.h"
#include "platform/ads/HouseAdService.h"

namespace cv {

ClientScene::ClientScene(UIHost& host, GameServices& services, HttpClient& http, const SharedConfig& config)
    : m_Ads(std::make_unique<HouseAdService>(host)), m_Features(ClientFeatures(http, *m_Ads, config)) {
  const GameSceneResult result = BuildGameScene(host, services, m_Features);
  if (!result.Ok()) {
    m_Error = result.error;
  }
}

// Defined here because destroying m_Ads needs the complete HouseAdService, which the header only
// declares.
ClientScene::~ClientScene() = default;

}  // namespace cv
