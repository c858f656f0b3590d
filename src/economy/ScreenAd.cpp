/*
 * Rolls for an interstitial at each counted chance and shows the one loaded beforehand. Start
 * needs the service to be set and requests the first advertisement, which OnLoaded stores when it
 * arrives. ShowInitAds keeps the running count, makes the roll and schedules ShowAd with short
 * delays while the loading window is opened. When ShowAd finds nothing showable it requests a new
 * advertisement instead.
 */
#include "economy/ScreenAd.h"

#include <utility>

#include "core/ErrorList.h"
#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/MessageTextManager.h"
#include "data/GameTableManager.h"
#include "platform/ads/AdService.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// LoadedAd type, which the header only declares.
ScreenAd::ScreenAd() = default;
ScreenAd::~ScreenAd() = default;

void ScreenAd::Start() {
  if (m_Service == nullptr) {
    Log::Error("ScreenAd: no advertising service was set; interstitial advertisements stay off");
    return;
  }
  m_Service->Initialize([] {});
  LoadInterstitialAd();
}

bool ScreenAd::NoAdsBought() const {
  const GameTableManager& tables = *Main::m_GameTableManager;
  constexpr auto kPosition = static_cast<std::size_t>(kNoAdsShopPosition);
  // The product is found by its position in the table, so reordering the rows changes what is
  // tested. A missing row counts as not bought.
  if (kPosition >= tables.m_SHT.size() || tables.m_SHT[kPosition] == nullptr) {
    return false;
  }
  return tables.m_SHT[kPosition]->m_BuyCnt > 0;
}

void ScreenAd::ShowInitAds(int weight) {
  LoadingWindow& loading = *Main::m_LoadingWindow;
  // A call made while the loading window's open count is zero returns before it is counted.
  if (loading.m_OpenCnt == 0) {
    return;
  }
  ++m_AdsShowCnt;
  // The count starts at 0 and returns to 0 when a show is scheduled, so the first chance after
  // either only raises it to 1.
  if (m_AdsShowCnt <= 1) {
    return;
  }
  // The roll must be below the threshold: a weight of 10 gives 5, so 0 to 4 pass. Fractions are
  // cut off, so a weight of 15 gives 7. From the twentieth chance on, the weight is ignored.
  const int threshold = m_AdsShowCnt >= kAlwaysShowCnt ? 100 : static_cast<int>(weight * 0.5);
  if (GetScene()->GetRandom().Range(0, 100) >= threshold) {
    return;
  }
  // Returning here leaves the count as it is; it is reset only when a show is scheduled.
  if (NoAdsBought()) {
    return;
  }
  m_AdsShowCnt = 0;
  TweenManager& tweens = GetScene()->Tweens();
  tweens.DelayedCall(kShowDelay, [this] { ShowAd(); }).SetOwner(GetNode());
  loading.OpenWindow(kLoadingStepTime);
  tweens.DelayedCall(kEarlyShowDelay, [this] { ShowAd(); }).SetOwner(GetNode());
}

void ScreenAd::ShowAd() {
  if (interstitialAd != nullptr && interstitialAd->CanShowAd()) {
    Log::Info("Showing interstitial ad.");
    // The reward callback is left empty, as an interstitial pays nothing.
    interstitialAd->Show({});
    return;
  }
  LoadInterstitialAd();
  Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(kNotReadyText));
  Log::Error("Interstitial ad is not ready yet.");
}

void ScreenAd::LoadInterstitialAd() {
  interstitialAd.reset();
  Log::Info("Loading the interstitial ad.");
  if (m_Service == nullptr) {
    return;
  }
  m_Service->Load(AdFormat::Interstitial, adUnitId, AdRequest{{m_Keyword}},
                  [this, life = GetNode().LifeToken()](std::unique_ptr<LoadedAd> ad, const std::string& error) {
                    // The answer may come after the node is gone; it is then dropped without
                    // touching the component.
                    if (!life.expired()) {
                      OnLoaded(std::move(ad), error);
                    }
                  });
}

void ScreenAd::OnLoaded(std::unique_ptr<LoadedAd> ad, const std::string& error) {
  if (ad == nullptr) {
    Log::Warn("interstitial ad failed to load an ad with error : " + error);
    return;
  }
  Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
  interstitialAd = std::move(ad);
  // None of these handlers captures the component. Closing only logs; a new load starts when
  // ShowAd next finds nothing showable.
  AdEvents& events = interstitialAd->Events();
  events.onAdPaid = [](const AdValue& value) {
    Main::m_LoadingWindow->CloseWindow();
    Log::Info(Format("Interstitial ad paid {0} {1}.", value.valueMicros, value.currencyCode));
  };
  events.onAdImpressionRecorded = [] { Log::Info("Interstitial ad recorded an impression."); };
  events.onAdClicked = [] { Log::Info("Interstitial ad was clicked."); };
  events.onAdFullScreenContentOpened = [] { Log::Info("Interstitial ad full screen content opened."); };
  events.onAdFullScreenContentClosed = [] { Log::Info("Interstitial ad full screen content closed."); };
  events.onAdFullScreenContentFailed = [](const std::string& reason) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + reason);
  };
}

void ScreenAd::Bind(LayoutBinder& b) {
  b.Value("adUnitId", adUnitId);
  b.Value("m_Keyword", m_Keyword);
}

}  // namespace cv
