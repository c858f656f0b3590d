/*
 * Lets a test play the advertising network by hand. Load only records the request and queues its
 * callback; Fill or FailLoad later answers the oldest waiting load of a format. Show raises its
 * events at once, from inside the call, and remembers the advertisement in m_Showing, on which
 * Complete, Pay, Click and Close then act. Those four return false when nothing is showing, as the
 * answering calls do when no load waits.
 */
#include "platform/ads/ScriptedAdService.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Format.h"

namespace cv {

class ScriptedAdService::ScriptedAd final : public LoadedAd {
 public:
  ScriptedAd(AdFormat format, ScriptedAdService& service, std::string info)
      : LoadedAd(format), m_Service(&service), m_ServiceLife(service.m_Life), m_Info(std::move(info)) {}

  // The service's life is tested before m_Showable is read through the raw pointer, so the order
  // of the tests matters.
  bool CanShowAd() const override { return !m_Shown && !m_ServiceLife.expired() && m_Service->m_Showable; }
  void Show(std::function<void()> onUserEarnedReward) override {
    if (!m_ServiceLife.expired()) {
      m_Service->Show(*this, std::move(onUserEarnedReward));
    }
  }
  std::string GetResponseInfo() const override { return m_Info; }

  bool m_Shown = false;

 private:
  ScriptedAdService* m_Service;
  std::weak_ptr<char> m_ServiceLife;
  std::string m_Info;
};

ScriptedAdService::ScriptedAdService() = default;
ScriptedAdService::~ScriptedAdService() = default;

void ScriptedAdService::Initialize(std::function<void()> onComplete) {
  ++m_InitializeCount;
  if (onComplete) {
    onComplete();
  }
}

void ScriptedAdService::Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                             LoadCallback callback) {
  // The configuration is stored as it stood at this load, so a test can tell whether it was set
  // beforehand; later changes do not alter the entry.
  m_Loads.push_back({format, adUnitId, request, m_Configuration});
  m_Pending.push_back({format, std::move(callback)});
}

std::size_t ScriptedAdService::PendingLoads(AdFormat format) const {
  return static_cast<std::size_t>(
      std::count_if(m_Pending.begin(), m_Pending.end(), [format](const Pending& p) { return p.format == format; }));
}

// Takes the first pending load of the format and leaves the others in order. With rewarded,
// interstitial, rewarded waiting, an interstitial answer removes the second entry only.
bool ScriptedAdService::Answer(AdFormat format, const std::function<void(LoadCallback&)>& answer) {
  const auto it =
      std::find_if(m_Pending.begin(), m_Pending.end(), [format](const Pending& p) { return p.format == format; });
  if (it == m_Pending.end()) {
    return false;
  }
  // Out of the queue before the callback runs: it may load again.
  LoadCallback callback = std::move(it->callback);
  m_Pending.erase(it);
  answer(callback);
  return true;
}

bool ScriptedAdService::Fill(AdFormat format) {
  return Answer(format, [this, format](LoadCallback& callback) {
    callback(std::make_unique<ScriptedAd>(format, *this, Format("scripted advertisement {0}", ++m_Served)), "");
  });
}

bool ScriptedAdService::FailLoad(AdFormat format, const std::string& error) {
  return Answer(format, [&error](LoadCallback& callback) { callback(nullptr, error); });
}

void ScriptedAdService::Show(ScriptedAd& ad, std::function<void()> onUserEarnedReward) {
  const std::weak_ptr<char> life = ad.LifeToken();
  if (!m_NextShowError.empty() || IsShowing()) {
    // A scripted error wins over the on-screen one and is cleared as it is taken, so it fails a
    // single Show. The refused advertisement is not marked as shown.
    const std::string error =
        !m_NextShowError.empty() ? std::exchange(m_NextShowError, {}) : "Another advertisement is on screen.";
    RaiseAdEvent(life, &ad, &AdEvents::onAdFullScreenContentFailed, error);
    return;
  }
  ad.m_Shown = true;
  ++m_ShowCount;
  // Stored before the events are raised, so a handler that closes or clicks the advertisement
  // already finds it showing. The reward is kept for the rewarded format only.
  m_Showing = {life, &ad, ad.Format() == AdFormat::Rewarded ? std::move(onUserEarnedReward) : nullptr};
  RaiseAdEvent(life, &ad, &AdEvents::onAdFullScreenContentOpened);
  RaiseAdEvent(life, &ad, &AdEvents::onAdImpressionRecorded);
}

// An advertisement its owner has destroyed no longer counts as showing, so it does not block the
// next Show.
bool ScriptedAdService::IsShowing() const { return m_Showing.ad != nullptr && !m_Showing.life.expired(); }

bool ScriptedAdService::Complete() {
  if (!IsShowing()) {
    return false;
  }
  // Copied because the handler may close the advertisement and so replace m_Showing. Completing
  // does not close it; Close is a separate step.
  const auto reward = m_Showing.onUserEarnedReward;
  if (reward) {
    reward();
  }
  return true;
}

bool ScriptedAdService::Close() {
  if (!IsShowing()) {
    return false;
  }
  // Cleared before the closed event, so its handler can show the next advertisement without being
  // refused.
  const Showing closed = std::exchange(m_Showing, {});
  RaiseAdEvent(closed.life, closed.ad, &AdEvents::onAdFullScreenContentClosed);
  return true;
}

bool ScriptedAdService::Pay(const AdValue& value) {
  if (!IsShowing()) {
    return false;
  }
  RaiseAdEvent(m_Showing.life, m_Showing.ad, &AdEvents::onAdPaid, value);
  return true;
}

bool ScriptedAdService::Click() {
  if (!IsShowing()) {
    return false;
  }
  RaiseAdEvent(m_Showing.life, m_Showing.ad, &AdEvents::onAdClicked);
  return true;
}

}  // namespace cv
