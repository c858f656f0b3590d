/*
 * Describes the economy's two windows to the game scene, each as a layout name with a function
 * that publishes the components found in its tree. Those functions return the text about what was
 * missing, empty when nothing was, and still publish whatever they did find.
 */
#include "economy/EconomyScene.h"

#include <string>

#include "economy/GoldPanel.h"
#include "economy/IconAdsTry.h"
#include "economy/JewelMoveTrail.h"
#include "economy/JewelMoveTrailBattle.h"
#include "economy/JewelMoveTrailManager.h"
#include "economy/JewelMoveTrailManagerBattle.h"
#include "economy/RewardAds.h"
#include "economy/ScreenAd.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {
namespace {

std::string Joined(std::string a, const std::string& b) {
  // The line break goes only between two texts: "a" and "b" give "a", a break and "b", while ""
  // and "b" give just "b".
  if (!a.empty() && !b.empty()) {
    a += '\n';
  }
  return a + b;
}

std::string PublishGoldPanel(Main& main, Node& tree) {
  GoldPanel* panel = nullptr;
  const std::string missing = FindInLayout(tree, "GoldPanel", panel);
  main.temp_GoldPanel = panel;
  return Joined(missing, FindInLayout(tree, "GoldPanel", main.temp_JewelMoveTrailManager));
}

std::string PublishAdvertising(Main& main, Node& tree, AdService& ads) {
  const std::string missing = Joined(FindInLayout(tree, "Advertising", main.temp_RewardAds),
                                     FindInLayout(tree, "Advertising", main.temp_ScreenAd));
  // Both lookups have run by now. Each manager gets the service on its own, so one that is missing
  // does not leave the other without it.
  if (main.temp_RewardAds != nullptr) {
    main.temp_RewardAds->SetAdService(ads);
  }
  if (main.temp_ScreenAd != nullptr) {
    main.temp_ScreenAd->SetAdService(ads);
  }
  return missing;
}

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

std::vector<GameSceneWindow> EconomySceneWindows(AdService& ads) {
  // PublishGoldPanel fits the window's signature as it is; advertising needs the service too, so a
  // lambda carries it by reference.
  return {{"GoldPanel", PublishGoldPanel},
          {"Advertising", [&ads](Main& main, Node& tree) { return PublishAdvertising(main, tree, ads); }}};
}

}  // namespace cv
