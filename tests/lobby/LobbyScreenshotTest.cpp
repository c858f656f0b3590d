// The lobby after login, and the house advertisement its jewel button shows over it, drawn by the
// software renderer (docs/images/lobby.png, docs/images/lobby_house_ad.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LobbyTestApp.h"
#include "economy/RewardAds.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ads/HouseAdView.h"
#include "platform/ads/LoadedAd.h"

namespace cv::test {
namespace {

const std::filesystem::path kImages = std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR);

TEST(LobbyScreenshot, TheLobbyAndTheHouseAdvertisementOverIt) {
  GameTestOptions options;
  options.app.softwareRenderer = true;
  LobbyTestApp app(std::move(options));
  ASSERT_TRUE(app.Built()) << app.BuildError();
  // No vote lock or evaluation cool-down is running, as for every player until those features come.
  std::vector<std::string> fields = LobbyLoginFields();
  fields[LoginField("VoteLockEndTime")] = "0";
  fields[LoginField("EvaluationEndTime")] = "0";
  ASSERT_TRUE(app.LogIn(fields));
  app.StepSeconds(1.0);  // the loading overlay is gone
  ASSERT_TRUE(app.SaveScreenshot(kImages / "lobby.png"));

  HouseAdOptions houseOptions;
  houseOptions.loadDelaySeconds = 0.1f;
  HouseAdService house(app.Host(), houseOptions);
  RewardAds& rewards = *Main::m_RewardAds;
  rewards.SetAdService(house);
  rewards.LoadRewardedAd();
  app.StepSeconds(0.3);
  ASSERT_TRUE(app.Click(std::string(kLobbyPanel) + "/AdsRuby"));
  app.StepSeconds(1.2);
  ASSERT_NE(house.View(), nullptr);
  EXPECT_TRUE(app.IsVisible(&house.View()->GetNode()));
  ASSERT_TRUE(app.SaveScreenshot(kImages / "lobby_house_ad.png"));

  // The house advertisement goes before the scene: hand the manager back its scripted service.
  rewards.rewardedAd.reset();
  rewards.SetAdService(app.Ads());
}

}  // namespace
}  // namespace cv::test
