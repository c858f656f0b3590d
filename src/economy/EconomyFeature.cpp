/*
 * Loads the economy's two layouts, publishes their components on Main and ties the currency panel
 * to the game's states and to the login answer. Build must come before Wire, because Wire reads
 * the panel that Build published. The configured services are kept in the feature until Build
 * hands the advertising service and the unit ids to the two managers.
 */
#include "economy/EconomyFeature.h"

#include "core/GameRegistry.h"
#include "core/SceneBuilder.h"
#include "core/Stage.h"
#include "economy/GoldPanel.h"
#include "economy/IconAdsTry.h"
#include "economy/JewelMoveTrail.h"
#include "economy/JewelMoveTrailBattle.h"
#include "economy/JewelMoveTrailManager.h"
#include "economy/JewelMoveTrailManagerBattle.h"
#include "economy/RewardAds.h"
#include "economy/ScreenAd.h"
#include "net/NetFeature.h"
#include "net/PHPServerLayer.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {
namespace {

// A configured value replaces the layout's; an empty one keeps it.
void KeepOrSet(std::string& field, const std::string& configured) {
  // With a configured "" the field keeps what the layout loaded; with "unit-a" it becomes
  // "unit-a".
  if (!configured.empty()) {
    field = configured;
  }
}

class EconomyFeature final : public GameFeature {
 public:
  // Moving the struct moves its strings, but ads is a reference, so the feature still points to
  // the caller's service.
  explicit EconomyFeature(EconomyServices services) : m_Services(std::move(services)) {}

  std::string_view Name() const override { return kEconomyFeature; }

  void RegisterComponents(ComponentRegistry& registry) const override { RegisterEconomyComponents(registry); }

  void Build(SceneBuilder& builder) override {
    Node* panel = builder.Load("GoldPanel");
    builder.Publish(Main::m_GoldPanel, builder.Find<GoldPanel>(panel, "GoldPanel"));
    builder.Publish(Main::m_JewelMoveTrailManager, builder.Find<JewelMoveTrailManager>(panel, "GoldPanel"));

    Node* advertising = builder.Load("Advertising");
    // The service and the unit id are set before the manager is published, so whoever reaches it
    // through Main finds it configured. A manager that is not found is skipped without stopping
    // the other one.
    if (RewardAds* rewarded = builder.Find<RewardAds>(advertising, "Advertising")) {
      rewarded->SetAdService(m_Services.ads);
      KeepOrSet(rewarded->adUnitId, m_Services.rewardedUnit);
      builder.Publish(Main::m_RewardAds, rewarded);
    }
    // Looked up under the same node name as RewardAds; the component type tells the two apart.
    if (ScreenAd* interstitial = builder.Find<ScreenAd>(advertising, "Advertising")) {
      interstitial->SetAdService(m_Services.ads);
      KeepOrSet(interstitial->adUnitId, m_Services.interstitialUnit);
      KeepOrSet(interstitial->m_Keyword, m_Services.interstitialKeyword);
      builder.Publish(Main::m_ScreenAd, interstitial);
    }
  }

  void Wire(GameRegistry& registry) override {
    // The callbacks below copy this pointer, not the Main entry. The panel must therefore live as
    // long as the stage or the login hooks can call them, and publishing another panel later would
    // not redirect them.
    GoldPanel* panel = Main::m_GoldPanel;
    Main::m_Stage->OnEnter(GAMEROOMSTATE::NONE, [panel] { panel->CloseWindow(); });
    Main::m_Stage->OnEnter(GAMEROOMSTATE::LOBBY, [panel] { panel->OpenWindow(); });
    // The login answer's ownership strings are the panel's to turn into ownership and points.
    if (registry.Has(kNetFeature)) {
      // Set only when the net feature is registered, so a game without it never touches the server
      // layer here.
      Main::m_PHPServerLayer->m_LoginHooks.m_UpdateBuyState = [panel] { panel->UpdateBuyState(); };
    }
  }

 private:
  EconomyServices m_Services;
};

}  // namespace

void RegisterEconomyComponents(ComponentRegistry& registry) {
  registry.Register<GoldPanel>("GoldPanel");
  registry.Register<JewelMoveTrailManager>("JewelMoveTrailManager");
  registry.Register<JewelMoveTrail>("JewelMoveTrail");
  registry.Register<JewelMoveTrailManagerBattle>("JewelMoveTrailManagerBattle");
  registry.Register<JewelMoveTrailBattle>("JewelMoveTrailBattle");
  registry.Register<RewardAds>("RewardAds");
  registry.Register<ScreenAd>("ScreenAd");
  registry.Register<IconAdsTry>("IconAdsTry");
}

std::unique_ptr<GameFeature> MakeEconomyFeature(EconomyServices services) {
  return std::make_unique<EconomyFeature>(std::move(services));
}

}  // namespace cv
