// The desktop's advertising service: every advertisement is the game's own house advertisement
// (content/layouts/HouseAd.json), drawn over everything. A load answers after a set delay and is
// filled at a set rate (seeded, so runs repeat); a rewarded one pays only when its countdown ends.
// Everything runs on the scene's frame loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/engine/Random.h"

namespace cv {

class HouseAdView;
class Node;
class UIHost;

struct HouseAdOptions {
  float fillRate = 1.0f;             // share of loads that get an advertisement, 0 to 1
  float loadDelaySeconds = 1.0f;     // from the load to its answer, unscaled time
  float rewardedSeconds = 5.0f;      // countdown of a rewarded advertisement
  float interstitialSeconds = 3.0f;  // countdown of an interstitial
  std::string logoSprite;            // replaces the layout's logo (the player's language); empty keeps it
  std::uint64_t seed = 1;
};

class HouseAdService final : public AdService {
 public:
  static constexpr const char* kLayout = "HouseAd";
  static constexpr const char* kNoFill = "No fill.";
  static constexpr const char* kCurrency = "USD";

  // Loads the layout under the host's UI root. The host must outlive the service.
  explicit HouseAdService(UIHost& host, HouseAdOptions options = {});
  ~HouseAdService() override;

  void Initialize(std::function<void()> onComplete) override;
  void SetRequestConfiguration(const RequestConfiguration& configuration) override { m_Configuration = configuration; }
  RequestConfiguration GetRequestConfiguration() const override { return m_Configuration; }
  void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) override;

  // The view (nullptr when the layout did not load), for tests and screenshots.
  HouseAdView* View() const { return m_View; }
  const HouseAdOptions& Options() const { return m_Options; }

 private:
  class HouseAd;

  void Show(HouseAd& ad, std::function<void()> onUserEarnedReward);
  void Later(float seconds, std::function<void()> call);

  HouseAdOptions m_Options;
  Random m_Random;
  Node* m_Node = nullptr;  // owns the service's timers; the layout's root when it loaded
  std::weak_ptr<char> m_NodeLife;
  HouseAdView* m_View = nullptr;
  std::string m_LayoutError;
  RequestConfiguration m_Configuration;
  int m_Served = 0;
  std::shared_ptr<char> m_Life = std::make_shared<char>();  // advertisements check it before calling back
};

}  // namespace cv
