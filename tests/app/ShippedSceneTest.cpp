// The client's own list of features: the scene it builds is complete, and a feature that leaves
// something it owes unwired, or a hook whose feature is there but never fills it, refuses the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ClientFeatures.h"
#include "core/GameRegistry.h"
#include "core/Main.h"
#include "lobby/LobbyWindow.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/config/SharedConfig.h"
#include "platform/http/InProcessHttpClient.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

SharedConfig TestConfig() {
  SharedConfig config;
  config.m_ServerUrl = "http://127.0.0.1:1/";
  config.m_Key = "shipped-scene-test-key-012345678";
  config.m_Build.m_Version = "0.1.0";
  config.m_Ads = {"unit-rewarded", "unit-interstitial", "dress up"};
  return config;
}

// One shipped feature as it would be if it forgot its wiring.
class Unwired final : public GameFeature {
 public:
  // Takes over the real feature and forwards everything but Wire. Its name, requirements and nodes
  // stay as they were, so the scene can be refused only for the missing wiring and not for a
  // missing feature.
  explicit Unwired(std::unique_ptr<GameFeature> feature) : m_Feature(std::move(feature)) {}
  std::string_view Name() const override { return m_Feature->Name(); }
  std::vector<std::string_view> Requires() const override { return m_Feature->Requires(); }
  void RegisterComponents(ComponentRegistry& registry) const override { m_Feature->RegisterComponents(registry); }
  void Build(SceneBuilder& builder) override { m_Feature->Build(builder); }
  // The wrapped feature's own Wire is not called, so whatever it would have set stays unset.
  void Wire(GameRegistry&) override {}

 private:
  std::unique_ptr<GameFeature> m_Feature;
};

// A feature the scene expects hooks of, present but filling none.
class Named final : public GameFeature {
 public:
  explicit Named(std::string_view name) : m_Name(name) {}
  std::string_view Name() const override { return m_Name; }
  void RegisterComponents(ComponentRegistry&) const override {}
  void Build(SceneBuilder&) override {}
  void Wire(GameRegistry&) override {}

 private:
  // Only a view: the text must outlive the feature. The tests pass string literals.
  std::string_view m_Name;
};

class ShippedScene : public ::testing::Test {
 protected:
  // Makes a new list at each call, because the features are held by unique_ptr and the app takes
  // them over; a list cannot serve two apps.
  GameTestOptions Shipped() {
    GameTestOptions options;
    options.features = ClientFeatures(http, ads, config);
    return options;
  }

  InProcessHttpClient http;
  ScriptedAdService ads;
  SharedConfig config = TestConfig();
};

TEST_F(ShippedScene, BuildsWithEveryFeatureWired) {
  GameTestApp app(Shipped());
  ASSERT_TRUE(app.Built()) << app.BuildError();
  // The order matters as well as the names: the test of a missing requirement removes the first
  // entry and counts on it being "net".
  EXPECT_EQ(app.Registry().Features(), (std::vector<std::string>{"net", "economy", "editor", "lobby"}));
  EXPECT_TRUE(app.Registry().Unfilled().empty());
  EXPECT_EQ(Main::m_LobbyWindow->GetNode().Name(), "LobbyWindow");
}

TEST_F(ShippedScene, AFeatureThatLeavesItsWiringOutIsRefused) {
  // Both lobby rows build the same scene and look for different sentences in its error, so the
  // error has to name every gap it finds and not just the first.
  const struct {
    std::string_view feature;
    std::string_view reported;  // what the others expected of it
  } cases[] = {
      {"lobby", "the Yes action of message box kind 11 is left unset by the feature \"lobby\""},
      {"lobby", "the payout of advertisement purpose 1 is left unset by the feature \"lobby\""},
      {"economy", "the login hook m_UpdateBuyState is left unset by the feature \"economy\""},
      {"editor", "the answer handler of \"buyitem\" is left unset by the feature \"editor\""},
  };
  for (const auto& c : cases) {
    GameTestOptions options = Shipped();
    for (auto& feature : options.features) {
      if (feature->Name() == c.feature) {
        // The loop variable is a reference, so the wrapper takes the same place in the list. The
        // pointer is moved into the wrapper first and then receives it.
        feature = std::make_unique<Unwired>(std::move(feature));
      }
    }
    GameTestApp app(std::move(options));
    EXPECT_FALSE(app.Built()) << c.feature;
    EXPECT_NE(app.BuildError().find(c.reported), std::string::npos) << app.BuildError();
  }
}

TEST_F(ShippedScene, AHookWhoseFeatureIsThereButNeverFillsItIsRefused) {
  // None of these features is in the shipped list, and the first test shows that the scene is
  // complete without them. A hook is owed only once a feature of that name is present, which is
  // what adding the empty one brings about.
  const struct {
    std::string_view feature;
    std::string_view hook;
  } cases[] = {
      {"missions", "m_LoadDayMissionCntStateString"},
      {"cosplay", "m_LoadCosPercentStateString"},
      {"contest", "m_StartContestRanking"},
      {"evaluation", "m_OpenEvaluation"},
      {"shop", "the answer handler of \"buymoneyitem\""},
  };
  for (const auto& c : cases) {
    GameTestOptions options = Shipped();
    options.features.push_back(std::make_unique<Named>(c.feature));
    GameTestApp app(std::move(options));
    EXPECT_FALSE(app.Built()) << c.feature;
    EXPECT_NE(app.BuildError().find(c.hook), std::string::npos) << app.BuildError();
  }
}

TEST_F(ShippedScene, AMissingRequirementOrATwiceListedFeatureIsRefused) {
  GameTestOptions withoutNet = Shipped();
  // Removes "net", the first of the list; "editor" then asks for a feature that is not there.
  withoutNet.features.erase(withoutNet.features.begin());
  GameTestApp first(std::move(withoutNet));
  EXPECT_FALSE(first.Built());
  EXPECT_NE(first.BuildError().find("the feature \"editor\" needs the feature \"net\""), std::string::npos)
      << first.BuildError();

  GameTestOptions twice = Shipped();
  // The name alone makes it a duplicate, even though this second "lobby" builds and wires nothing.
  twice.features.push_back(std::make_unique<Named>("lobby"));
  GameTestApp second(std::move(twice));
  EXPECT_FALSE(second.Built());
  EXPECT_NE(second.BuildError().find("the feature \"lobby\" is listed twice"), std::string::npos)
      << second.BuildError();
}

}  // namespace
}  // namespace cv::test
