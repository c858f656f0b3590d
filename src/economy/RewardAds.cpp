/*
 * Keeps one rewarded advertisement loaded and maps each purpose to a function that pays for a
 * completed viewing. The service must be set before Start, which requests the first advertisement;
 * the answer arrives later in OnLoaded, which stores it and hooks its events. Showing it hands
 * over a callback that runs the purpose's payout, and closing it requests the next one. Callbacks
 * that can outlive the component check its node's life token before touching it.
 */
#include "economy/RewardAds.h"

#include <utility>

#include "core/ErrorList.h"
#include "core/GameRegistry.h"
#include "core/Main.h"
#include "core/MessageTextManager.h"
#include "core/UserData.h"
#include "platform/ads/AdService.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/ui/LayoutBinder.h"
#include "protocol/GameRules.h"

namespace cv {
namespace {

std::size_t SlotOf(AdsType type) { return static_cast<std::size_t>(type); }

// Has to be tested before SlotOf's result indexes m_Payouts, since an enum can carry a value
// outside the listed purposes.
bool IsKnown(AdsType type) { return static_cast<int>(type) >= 0 && SlotOf(type) < kAdsTypeCount; }

void ShowNotReadyToast() { Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(RewardAds::kNotReadyText)); }

// The try counters are ints.
constexpr int kTriesGained = static_cast<int>(protocol::kTriesPerAdvertisement);

}  // namespace

RewardAds::RewardAds() {
  // An empty function still counts as a registered payout: HasPayout is true for this purpose and
  // RunPayout does not warn.
  m_Payouts[SlotOf(AdsType::BattleReward)] = [] {};
  for (const AdsType type : {AdsType::RandomAdsTry, AdsType::SaveAdsTry, AdsType::ResetAdsTry}) {
    // The purpose is captured by copy because the loop variable is gone when the payout runs. The
    // player data is looked up at that time too, so it need not exist during construction.
    m_Payouts[SlotOf(type)] = [type] { AddAdsTry(*Main::m_UserData, type); };
  }
}

// Defined here rather than in the header because destroying the unique_ptr needs the complete
// LoadedAd type, which the header only declares.
RewardAds::~RewardAds() = default;

void RewardAds::SetPayout(AdsType type, Payout payout) {
  if (!IsKnown(type)) {
    Log::Error(Format("RewardAds: no advertisement purpose {0}; its payout is not registered", static_cast<int>(type)));
    return;
  }
  m_Payouts[SlotOf(type)] = std::move(payout);
}

void RewardAds::Start() {
  if (m_Service == nullptr) {
    Log::Error("RewardAds: no advertising service was set; rewarded advertisements stay off");
    return;
  }
  m_Service->Initialize([] {});
  LoadRewardedAd();
}

bool RewardAds::ShowAdsAble() {
  if (rewardedAd != nullptr && rewardedAd->CanShowAd()) {
    return true;
  }
  // Unlike ShowRewardAds, a failed check here starts no new load.
  ShowNotReadyToast();
  return false;
}

void RewardAds::ShowRewardAds(AdsType type) {
  if (rewardedAd == nullptr || !rewardedAd->CanShowAd()) {
    ShowNotReadyToast();
    LoadRewardedAd();
    return;
  }
  // The reward may arrive after the node is gone, so the token is tested before `this` is used.
  rewardedAd->Show([this, type, life = GetNode().LifeToken()] {
    if (!life.expired()) {
      RunPayout(type);
    }
  });
}

bool RewardAds::HasPayout(AdsType type) const { return IsKnown(type) && m_Payouts[SlotOf(type)]; }

void RewardAds::ExpectPayout(GameRegistry& registry, AdsType type, std::string filledBy) const {
  // The check asks HasPayout when the registry runs it, not now, so a payout registered after this
  // call still counts.
  registry.Expect("the payout of advertisement purpose " + std::to_string(static_cast<int>(type)), std::move(filledBy),
                  [this, type] { return HasPayout(type); });
}

void RewardAds::RunPayout(AdsType type) const {
  if (!IsKnown(type)) {
    Log::Error(Format("RewardAds: reward earned for unknown purpose {0}; nothing is paid", static_cast<int>(type)));
    return;
  }
  const Payout& payout = m_Payouts[SlotOf(type)];
  // Calling an empty std::function throws, so a purpose without a payout ends here with a warning.
  if (!payout) {
    Log::Warn(
        Format("RewardAds: reward earned for purpose {0}, which has no payout registered", static_cast<int>(type)));
    return;
  }
  payout();
}

void RewardAds::LoadRewardedAd() {
  // The old advertisement goes before the new request, so nothing can be shown until OnLoaded
  // stores a successor.
  rewardedAd.reset();
  Log::Info("Loading the rewarded ad.");
  if (m_Service == nullptr) {
    return;
  }
  const int language = Main::m_UserData->m_SelectedLanguageIndex;
  // Reading the configuration, changing one field and writing it back keeps the other settings. It
  // precedes Load so that the tag applies to this request; language index 0 leaves the tag
  // unspecified, every other index sets it to True.
  RequestConfiguration configuration = m_Service->GetRequestConfiguration();
  configuration.tagForChildDirectedTreatment =
      language == 0 ? TagForChildDirectedTreatment::Unspecified : TagForChildDirectedTreatment::True;
  m_Service->SetRequestConfiguration(configuration);
  m_Service->Load(AdFormat::Rewarded, adUnitId, AdRequest{},
                  [this, life = GetNode().LifeToken()](std::unique_ptr<LoadedAd> ad, const std::string& error) {
                    if (!life.expired()) {
                      OnLoaded(std::move(ad), error);
                    }
                  });
}

void RewardAds::OnLoaded(std::unique_ptr<LoadedAd> ad, const std::string& error) {
  // After a failure rewardedAd stays empty and nothing is retried here; the next ShowRewardAds
  // call starts another load.
  if (ad == nullptr) {
    Log::Warn("Rewarded ad failed to load an ad with error : " + error);
    return;
  }
  Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
  rewardedAd = std::move(ad);
  AdEvents& events = rewardedAd->Events();
  // Closing and failing to open both end in a new load, because the advertisement just used is not
  // kept for another show.
  events.onAdFullScreenContentClosed = [this] {
    Log::Info("Rewarded Ad full screen content closed.");
    LoadRewardedAd();
  };
  events.onAdFullScreenContentFailed = [this](const std::string& reason) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + reason);
    LoadRewardedAd();
  };
}

void RewardAds::AddAdsTry(UserData& user, AdsType type) {
  switch (type) {
    case AdsType::RandomAdsTry:
      user.m_RandomLeftCnt += kTriesGained;
      ++user.m_RandomAdsShowCnt;
      break;
    case AdsType::SaveAdsTry:
      user.m_SaveLeftCnt += kTriesGained;
      ++user.m_SaveAdsShowCnt;
      break;
    case AdsType::ResetAdsTry:
      user.m_ResetLeftCnt += kTriesGained;
      ++user.m_ResetAdsShowCnt;
      break;
    default:
      break;
  }
}

void RewardAds::Bind(LayoutBinder& b) { b.Value("adUnitId", adUnitId); }

}  // namespace cv
