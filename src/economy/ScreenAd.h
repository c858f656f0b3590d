// Owns the interstitial advertisement and decides when to show it: every "chance" counts, the first
// after each interstitial never shows one, the twentieth always qualifies, otherwise the caller's
// weight sets the odds; the no-advertisement purchase silences it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace cv {

class AdService;
class LayoutBinder;
class LoadedAd;

class ScreenAd : public Component {
 public:
  static constexpr int kNotReadyText = 117;
  static constexpr int kNoAdsShopPosition = 4;  // the shop row of the no-advertisement product
  static constexpr int kAlwaysShowCnt = 20;
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kEarlyShowDelay = 0.25f;
  static constexpr float kLoadingStepTime = 0.35f;

  std::string adUnitId;   // scene-set
  std::string m_Keyword;  // scene-set: the one keyword of every request
  std::unique_ptr<LoadedAd> interstitialAd;
  int m_AdsShowCnt = 0;

  ScreenAd();
  ~ScreenAd() override;

  void SetAdService(AdService& service) { m_Service = &service; }

  // Set-up: initialise the service and load the first advertisement.
  void Start() override;

  // The interstitial chance with a weight (10 gives 5 % from the second call on).
  void ShowInitAds(int weight);
  void ShowAd();
  void LoadInterstitialAd();

  void Bind(LayoutBinder& b);

 private:
  void OnLoaded(std::unique_ptr<LoadedAd> ad, const std::string& error);
  bool NoAdsBought() const;

  AdService* m_Service = nullptr;
};

}  // namespace cv
