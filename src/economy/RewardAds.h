// Owns the rewarded advertisement: keeps one loaded, shows it for a purpose and turns a completed
// viewing into that purpose's payout. Each purpose has one payout, registered by the feature that
// owns it; closing the advertisement early pays nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "economy/AdsType.h"
#include "platform/engine/Component.h"

namespace cv {

class AdService;
class GameRegistry;
class LayoutBinder;
class LoadedAd;
class UserData;

class RewardAds : public Component {
 public:
  using Payout = std::function<void()>;
  static constexpr int kNotReadyText = 117;

  // Installs the payouts that need nothing beyond the player's state: no payout for BattleReward,
  // the try counters for RandomAdsTry, SaveAdsTry and ResetAdsTry.
  RewardAds();
  ~RewardAds() override;

  std::unique_ptr<LoadedAd> rewardedAd;
  std::string adUnitId;  // scene-set

  // The service the advertisements come from; set by the scene before it starts.
  void SetAdService(AdService& service) { m_Service = &service; }
  // The payout of a purpose, replacing the one before. A feature registers its own once.
  void SetPayout(AdsType type, Payout payout);
  bool HasPayout(AdsType type) const;
  // Declares that the feature `filledBy` sets the purpose's payout (checked when the scene is built).
  void ExpectPayout(GameRegistry& registry, AdsType type, std::string filledBy) const;

  // Set-up: initialise the service and load the first advertisement.
  void Start() override;

  // True when an advertisement is loaded and can be shown; otherwise the "not ready" toast, false.
  bool ShowAdsAble();
  // Shows the advertisement for the purpose; without one ready: the toast and a new load.
  void ShowRewardAds(AdsType type);
  void LoadRewardedAd();

  // The try counters' part of the RandomAdsTry, SaveAdsTry and ResetAdsTry payouts: the protocol's
  // kTriesPerAdvertisement more tries and one more advertisement watched. Other purposes change nothing.
  static void AddAdsTry(UserData& user, AdsType type);

  void Bind(LayoutBinder& b);

 private:
  void RunPayout(AdsType type) const;
  void OnLoaded(std::unique_ptr<LoadedAd> ad, const std::string& error);

  AdService* m_Service = nullptr;
  std::array<Payout, kAdsTypeCount> m_Payouts;
};

}  // namespace cv
