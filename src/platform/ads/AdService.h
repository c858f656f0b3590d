// The advertising service the game talks to: initialise once, set the request configuration, load
// rewarded and interstitial advertisements. A load is answered later (from the frame loop or a
// test's script), never from inside Load; a shown advertisement's events may come from inside Show,
// so callers make Show their last step. Desktop: HouseAdService; tests: ScriptedAdService.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/LoadedAd.h"

namespace cv {

class AdService {
 public:
  // Either an advertisement, or none and the reason.
  using LoadCallback = std::function<void(std::unique_ptr<LoadedAd> ad, const std::string& error)>;

  virtual ~AdService() = default;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // Safe to call more than once; `onComplete` runs once the service is ready (perhaps at once).
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual RequestConfiguration GetRequestConfiguration() const = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) = 0;

 protected:
  AdService() = default;
};

}  // namespace cv
