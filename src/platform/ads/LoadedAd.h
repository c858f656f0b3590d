// One loaded advertisement, owned by whoever loaded it; destroying the object destroys the
// advertisement. Its events are called by the service from the frame loop, and a handler may
// destroy the advertisement it belongs to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"

namespace cv {

// What an impression earned: micro units of the currency.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdEvents {
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const std::string& error)> onAdFullScreenContentFailed;
  std::function<void(const AdValue& value)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
};

class LoadedAd {
 public:
  virtual ~LoadedAd() = default;
  LoadedAd(const LoadedAd&) = delete;
  LoadedAd& operator=(const LoadedAd&) = delete;

  AdFormat Format() const { return m_Format; }
  // False once it has been shown: an advertisement is shown at most once.
  virtual bool CanShowAd() const = 0;
  // Shows it full screen. A rewarded advertisement calls `onUserEarnedReward` when the player has
  // watched it to the end; closing it earlier earns nothing. Interstitials ignore it.
  virtual void Show(std::function<void()> onUserEarnedReward) = 0;
  // Which back end and which advertisement answered, for the log.
  virtual std::string GetResponseInfo() const = 0;

  AdEvents& Events() { return m_Events; }
  const AdEvents& Events() const { return m_Events; }
  // Lets a back end notice that the owner has destroyed the advertisement.
  std::weak_ptr<char> LifeToken() const { return m_Life; }

 protected:
  explicit LoadedAd(AdFormat format) : m_Format(format) {}

 private:
  AdFormat m_Format;
  AdEvents m_Events;
  std::shared_ptr<char> m_Life = std::make_shared<char>();
};

// Calls one event of an advertisement if it still exists. The handler is copied first, so it may
// destroy the advertisement while it runs.
template <class Member, class... Args>
void RaiseAdEvent(const std::weak_ptr<char>& life, const LoadedAd* ad, Member member, const Args&... args) {
  if (life.expired() || ad == nullptr) {
    return;
  }
  const auto handler = ad->Events().*member;
  if (handler) {
    handler(args...);
  }
}

}  // namespace cv
