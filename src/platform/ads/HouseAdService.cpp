/*
 * Answers loads with house advertisements and plays them through one shared HouseAdView. Load
 * answers, failures and opening events go through Later, which hangs them on the service's node,
 * so they end with that node. Reward and close events come straight from the view's callbacks. Two
 * life tokens guard the raw pointers: an advertisement checks the service's before calling it, and
 * the service checks the advertisement's before raising an event.
 */
#include "platform/ads/HouseAdService.h"

#include <utility>

#include "platform/ads/HouseAdView.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/UIHost.h"
#include "platform/ui/UISprite.h"

namespace cv {

class HouseAdService::HouseAd final : public LoadedAd {
 public:
  HouseAd(AdFormat format, HouseAdService& service, std::string info)
      : LoadedAd(format), m_Service(&service), m_ServiceLife(service.m_Life), m_Info(std::move(info)) {}

  bool CanShowAd() const override { return !m_Shown && !m_ServiceLife.expired(); }
  void Show(std::function<void()> onUserEarnedReward) override {
    if (m_ServiceLife.expired()) {
      Log::Warn("House advertisement shown after its service was closed; nothing shows.");
      return;
    }
    m_Service->Show(*this, std::move(onUserEarnedReward));
  }
  std::string GetResponseInfo() const override { return m_Info; }

  bool m_Shown = false;

 private:
  HouseAdService* m_Service;
  std::weak_ptr<char> m_ServiceLife;
  std::string m_Info;
};

HouseAdService::HouseAdService(UIHost& host, HouseAdOptions options)
    : m_Options(std::move(options)), m_Random(m_Options.seed) {
  // Registered before the layout is loaded, so the loader can create the component the layout
  // names.
  ComponentRegistry::Instance().Register<HouseAdView>("HouseAdView");
  m_Node = host.Load(kLayout);
  if (m_Node == nullptr) {
    for (const LayoutError& error : host.LastErrors()) {
      m_LayoutError += (m_LayoutError.empty() ? "" : "; ") + error.Text();
    }
    // A bare node stands in for the layout so that Later still has an owner: loads are answered as
    // usual, and each Show fails with m_LayoutError.
    m_Node = &host.RootNode().CreateChild("HouseAd");
  } else {
    m_View = m_Node->GetComponent<HouseAdView>();
    if (m_View == nullptr) {
      m_LayoutError = Format("the layout {0} has no HouseAdView on its root", kLayout);
    }
  }
  if (m_View != nullptr && m_View->m_Logo != nullptr && !m_Options.logoSprite.empty()) {
    m_View->m_Logo->SetSpriteName(m_Options.logoSprite);
  }
  // Taken from whichever node was chosen above; the destructor and Later test it before they touch
  // m_Node, which the scene may have destroyed first.
  m_NodeLife = m_Node->LifeToken();
}

HouseAdService::~HouseAdService() {
  // Pending answers and the view go with the node; a scene that is already gone took them along.
  if (!m_NodeLife.expired() && m_Node->Parent() != nullptr) {
    m_Node->Parent()->DetachChild(*m_Node);
  }
}

void HouseAdService::Later(float seconds, std::function<void()> call) {
  Scene* scene = m_NodeLife.expired() ? nullptr : m_Node->GetScene();
  if (scene == nullptr) {
    Log::Error("House advertisements: the service's node is not in a scene; nothing is answered.");
    return;
  }
  // The node owns the call, so detaching it in the destructor also drops callbacks that captured
  // this. Unscaled time keeps answers coming while the game is paused.
  scene->Tweens().DelayedCall(seconds, std::move(call)).SetOwner(*m_Node).SetUnscaled();
}

void HouseAdService::Initialize(std::function<void()> onComplete) {
  Later(0.0f, [onComplete = std::move(onComplete)] {
    if (onComplete) {
      onComplete();
    }
  });
}

void HouseAdService::Load(AdFormat format, const std::string& adUnitId, const AdRequest& /*request*/,
                          LoadCallback callback) {
  Later(m_Options.loadDelaySeconds, [this, format, adUnitId, callback = std::move(callback)] {
    // A rate of 1 or more fills without drawing a random number. Below that, each load takes one
    // draw: at 0.25, a draw of 0.1 fills and a draw of 0.4 answers kNoFill.
    const bool filled = m_Options.fillRate >= 1.0f || m_Random.Range(0.0f, 1.0f) < m_Options.fillRate;
    if (!filled) {
      callback(nullptr, kNoFill);
      return;
    }
    const char* kind = format == AdFormat::Rewarded ? "rewarded" : "interstitial";
    callback(std::make_unique<HouseAd>(
                 format, *this, Format("house advertisement {0} ({1}) for unit {2}", ++m_Served, kind, adUnitId)),
             "");
  });
}

// The refusals come before m_Shown is set, so an advertisement turned away because another is on
// screen can still be shown later. The view's callbacks and the delayed events hold the life token
// beside the raw pointer, since the owner may destroy the advertisement while it is on screen.
void HouseAdService::Show(HouseAd& ad, std::function<void()> onUserEarnedReward) {
  const std::weak_ptr<char> life = ad.LifeToken();
  const LoadedAd* shown = &ad;
  const auto fail = [this, life, shown](std::string error) {
    Later(0.0f, [life, shown, error = std::move(error)] {
      RaiseAdEvent(life, shown, &AdEvents::onAdFullScreenContentFailed, error);
    });
  };
  if (ad.m_Shown) {
    fail("The advertisement has already been shown.");
    return;
  }
  if (m_View == nullptr) {
    fail("The house advertisement cannot be drawn: " + m_LayoutError);
    return;
  }
  if (m_View->IsOpen()) {
    fail("Another advertisement is on screen.");
    return;
  }
  ad.m_Shown = true;
  const bool rewarded = ad.Format() == AdFormat::Rewarded;
  HouseAdView::Viewing viewing;
  viewing.seconds = rewarded ? m_Options.rewardedSeconds : m_Options.interstitialSeconds;
  if (rewarded) {
    // An advertisement its owner has destroyed pays nothing.
    viewing.onCompleted = [life, reward = std::move(onUserEarnedReward)] {
      if (!life.expired() && reward) {
        reward();
      }
    };
  }
  viewing.onClosed = [life, shown] { RaiseAdEvent(life, shown, &AdEvents::onAdFullScreenContentClosed); };
  m_View->Open(std::move(viewing));
  // Each event tests the life token afresh, so if the opened handler destroys the advertisement,
  // the impression and paid events are skipped.
  Later(0.0f, [life, shown, rewarded] {
    RaiseAdEvent(life, shown, &AdEvents::onAdFullScreenContentOpened);
    RaiseAdEvent(life, shown, &AdEvents::onAdImpressionRecorded);
    if (!rewarded) {
      // The game's own advertisement earns nothing.
      RaiseAdEvent(life, shown, &AdEvents::onAdPaid, AdValue{0, kCurrency});
    }
  });
}

}  // namespace cv
