// The advertising managers on a scripted service: rewarded advertisements pay out by purpose only
// for a completed viewing; the interstitial chance counts, weighs and respects the no-advertisement
// purchase; the badge of free tries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyTestApp.h"
#include "core/ErrorList.h"
#include "core/LoadingWindow.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "economy/IconAdsTry.h"
#include "economy/RewardAds.h"
#include "economy/ScreenAd.h"
#include "platform/ads/LoadedAd.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/UILabel.h"

namespace cv::test {
namespace {

// Puts both managers on a service that does nothing by itself: a test answers a pending load with
// Fill or FailLoad, then drives the showing with calls such as Complete, Close or Pay.
class Advertising : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.LoadErrorTexts();
    app.StepFrames(1);  // the managers start and ask for their first advertisements
    rewards = Main::m_RewardAds;
    screen = Main::m_ScreenAd;
    ASSERT_TRUE(rewards != nullptr && screen != nullptr);
  }

  // Depends on the error texts that SetUp loads.
  std::string NotReady() const { return ErrorList::GetErrorText(RewardAds::kNotReadyText); }
  bool ToastShown() const { return !app.Toasts().empty() && app.Toasts().front() == NotReady(); }

  // Lets the loading overlay open once, which the interstitial chance waits for.
  void OpenLoadingOnce() {
    app.StepSeconds(1.1);
    Main::m_LoadingWindow->OpenWindow(ScreenAd::kLoadingStepTime);
    app.StepSeconds(2.0);
    ASSERT_EQ(Main::m_LoadingWindow->m_OpenCnt, 1);
  }

  // Declared before the two pointers, which are borrowed from Main's static members and own
  // nothing.
  EconomyTestApp app;
  RewardAds* rewards = nullptr;
  ScreenAd* screen = nullptr;
};

TEST(AdvertisingSetUp, RequestsFollowTheLanguageAndTheConfiguration) {
  const struct {
    SystemLanguage language;
    TagForChildDirectedTreatment tag;
  } cases[] = {
      {SystemLanguage::Korean, TagForChildDirectedTreatment::Unspecified},
      {SystemLanguage::English, TagForChildDirectedTreatment::True},
  };
  for (const auto& c : cases) {
    // Each language gets its own app, so the recorded loads start empty.
    GameTestOptions options;
    options.language = c.language;
    EconomyTestApp app(std::move(options));
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.StepFrames(1);
    // One frame is enough for both managers to ask, the rewarded one first; the indexes below rely
    // on that order.
    ASSERT_EQ(app.Ads().Loads().size(), 2u);
    const auto& rewarded = app.Ads().Loads()[0];
    EXPECT_EQ(rewarded.format, AdFormat::Rewarded);
    EXPECT_EQ(rewarded.adUnitId, "corvinelle-rewarded");
    EXPECT_EQ(rewarded.configuration.tagForChildDirectedTreatment, c.tag);
    const auto& interstitial = app.Ads().Loads()[1];
    EXPECT_EQ(interstitial.format, AdFormat::Interstitial);
    EXPECT_EQ(interstitial.adUnitId, "corvinelle-interstitial");
    EXPECT_EQ(interstitial.request.keywords, std::vector<std::string>{"dress up"});
    EXPECT_GE(app.Ads().InitializeCount(), 1);
  }
}

TEST_F(Advertising, APurposePaysOnlyWhenTheViewingIsCompleted) {
  LogCapture log;
  int lobbyPaid = 0;
  rewards->SetPayout(AdsType::LobbyReward, [&lobbyPaid] { ++lobbyPaid; });

  // Asking is not silent: with nothing loaded, ShowAdsAble also raises the toast.
  EXPECT_FALSE(rewards->ShowAdsAble());
  EXPECT_TRUE(ToastShown());
  ASSERT_TRUE(app.Ads().Fill(AdFormat::Rewarded));
  EXPECT_TRUE(log.Contains("Rewarded ad loaded with response : scripted advertisement 1"));
  EXPECT_TRUE(rewards->ShowAdsAble());

  // Closed early: nothing paid, the next one is loading.
  rewards->ShowRewardAds(AdsType::LobbyReward);
  ASSERT_TRUE(app.Ads().IsShowing());
  ASSERT_TRUE(app.Ads().Close());
  EXPECT_EQ(lobbyPaid, 0);
  EXPECT_TRUE(log.Contains("Rewarded Ad full screen content closed."));
  // Closing drops the used advertisement and requests the next, so the following Fill has a
  // pending load to answer.
  EXPECT_EQ(rewards->rewardedAd, nullptr);
  EXPECT_EQ(app.Ads().PendingLoads(AdFormat::Rewarded), 1u);

  // Watched to the end: paid once.
  ASSERT_TRUE(app.Ads().Fill(AdFormat::Rewarded));
  rewards->ShowRewardAds(AdsType::LobbyReward);
  // Completing is what earns the reward and closing only ends the showing, so the count goes from
  // 0 to 1 here although this purpose has now been shown twice.
  ASSERT_TRUE(app.Ads().Complete());
  ASSERT_TRUE(app.Ads().Close());
  EXPECT_EQ(lobbyPaid, 1);

  // The try counters pay without a registration; BattleReward pays nothing.
  UserData& user = *Main::m_UserData;
  // The pointers pick the pair of UserData counters a purpose should change. They are null for
  // BattleReward, whose viewing runs the same way but has no counter to check.
  const struct {
    AdsType type;
    int* left;
    int* watched;
  } tries[] = {
      {AdsType::RandomAdsTry, &user.m_RandomLeftCnt, &user.m_RandomAdsShowCnt},
      {AdsType::SaveAdsTry, &user.m_SaveLeftCnt, &user.m_SaveAdsShowCnt},
      {AdsType::ResetAdsTry, &user.m_ResetLeftCnt, &user.m_ResetAdsShowCnt},
      {AdsType::BattleReward, nullptr, nullptr},
  };
  for (const auto& t : tries) {
    // Works in each round because the Close of the round before requested a new load.
    ASSERT_TRUE(app.Ads().Fill(AdFormat::Rewarded));
    rewards->ShowRewardAds(t.type);
    ASSERT_TRUE(app.Ads().Complete());
    ASSERT_TRUE(app.Ads().Close());
    if (t.left != nullptr) {
      EXPECT_EQ(*t.left, 3);
      EXPECT_EQ(*t.watched, 1);
    }
  }
  // Summed after the loop, when all three have been paid: 3 + 3 + 3. A purpose that also changed
  // an earlier counter would pass its own check but break this sum.
  EXPECT_EQ(user.m_RandomLeftCnt + user.m_SaveLeftCnt + user.m_ResetLeftCnt, 9) << "each purpose its own counter";
  EXPECT_EQ(lobbyPaid, 1);
  // BattleReward is known to pay nothing, so it must not be reported like the unregistered purpose
  // below.
  EXPECT_FALSE(log.Contains("no payout registered"));

  // A purpose nobody registered yet is reported, not paid.
  ASSERT_TRUE(app.Ads().Fill(AdFormat::Rewarded));
  // The log gives the purpose as a number, 3 for VoteAds.
  rewards->ShowRewardAds(AdsType::VoteAds);
  ASSERT_TRUE(app.Ads().Complete());
  EXPECT_TRUE(log.Contains("reward earned for purpose 3, which has no payout registered"));
}

TEST_F(Advertising, WithoutAnAdvertisementNothingIsPaid) {
  LogCapture log;
  int paid = 0;
  rewards->SetPayout(AdsType::AlbaReward, [&paid] { ++paid; });

  // Uses up the load requested at start, so the show that follows has no advertisement.
  ASSERT_TRUE(app.Ads().FailLoad(AdFormat::Rewarded, "No fill."));
  EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : No fill."));
  rewards->ShowRewardAds(AdsType::AlbaReward);
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(app.Ads().ShowCount(), 0);
  EXPECT_EQ(app.Ads().PendingLoads(AdFormat::Rewarded), 1u) << "a show that finds none loads again";

  // Loaded but not showable.
  ASSERT_TRUE(app.Ads().Fill(AdFormat::Rewarded));
  // A loaded advertisement is not enough: ShowAdsAble also depends on whether it can be shown at
  // the moment.
  app.Ads().SetShowable(false);
  EXPECT_FALSE(rewards->ShowAdsAble());
  // Restored so that the next show gets as far as opening and fails there.
  app.Ads().SetShowable(true);

  // Failing to open reloads.
  app.Ads().FailNextShow("the screen is busy");
  rewards->ShowRewardAds(AdsType::AlbaReward);
  EXPECT_TRUE(log.Contains("Rewarded ad failed to open full screen content with error : the screen is busy"));
  // A failed opening is handled like a closing: the advertisement is dropped and another
  // requested, without a payout.
  EXPECT_EQ(rewards->rewardedAd, nullptr);
  EXPECT_EQ(app.Ads().PendingLoads(AdFormat::Rewarded), 1u);
  EXPECT_EQ(paid, 0);
}

TEST_F(Advertising, TheInterstitialChance) {
  LogCapture log;
  // Always qualifies past the first call: the weight's threshold is 100.
  constexpr int kCertain = 200;
  // Three calls, because with the count running even the second would qualify at this weight and a
  // single call would prove little.
  for (int i = 0; i < 3; ++i) {
    screen->ShowInitAds(kCertain);
  }
  EXPECT_EQ(screen->m_AdsShowCnt, 0) << "nothing counts before the loading overlay has ever opened";

  OpenLoadingOnce();
  ASSERT_TRUE(app.Ads().Fill(AdFormat::Interstitial));
  screen->ShowInitAds(kCertain);
  EXPECT_EQ(screen->m_AdsShowCnt, 1) << "the first chance never shows one";
  // The count reaches 2 and the weight qualifies, so the count returns to 0 and the loading
  // overlay opens again. The advertisement itself follows a moment later, which is why time is
  // stepped before checking.
  screen->ShowInitAds(kCertain);
  EXPECT_EQ(screen->m_AdsShowCnt, 0);
  EXPECT_EQ(Main::m_LoadingWindow->m_OpenCnt, 2);
  app.StepSeconds(0.3);
  EXPECT_TRUE(app.Ads().IsShowing());
  EXPECT_TRUE(log.Contains("Showing interstitial ad."));
  EXPECT_TRUE(log.Contains("Interstitial ad full screen content opened."));
  app.StepSeconds(0.3);  // the second scheduled show finds it used up: reload, toast, error
  EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(app.Ads().PendingLoads(AdFormat::Interstitial), 1u);
  EXPECT_EQ(app.Ads().ShowCount(), 1);

  ASSERT_TRUE(app.Ads().Fill(AdFormat::Interstitial));
  // The count is back at 0, so it again takes one call that only counts and a second that
  // schedules.
  screen->ShowInitAds(kCertain);
  screen->ShowInitAds(kCertain);
  app.StepSeconds(0.3);
  ASSERT_TRUE(app.Ads().Pay({1500, "KRW"}));
  EXPECT_TRUE(log.Contains("Interstitial ad paid 1500 KRW."));
  ASSERT_TRUE(app.Ads().Click());
  ASSERT_TRUE(app.Ads().Close());
  EXPECT_TRUE(log.Contains("Interstitial ad was clicked."));
  EXPECT_TRUE(log.Contains("Interstitial ad full screen content closed."));
  // Unlike the rewarded one, an interstitial is reloaded by a show that finds none. Only 0.3
  // seconds have passed, so the second scheduled show has not come yet and the zero reflects
  // closing alone.
  EXPECT_EQ(app.Ads().PendingLoads(AdFormat::Interstitial), 0u) << "closing loads nothing";
  app.StepSeconds(0.6);
  EXPECT_FALSE(Main::m_LoadingWindow->m_isVisible) << "being paid closes the loading overlay";

  // Weight 0 never qualifies by chance, but the twentieth call always does.
  app.StepSeconds(1.1);
  // Starts from the count of 0 left by the last scheduled show. With weight 0 no draw is below the
  // threshold, so the count climbs to one short of the limit, and the call after the loop reaches
  // it and resets it.
  for (int call = 1; call < ScreenAd::kAlwaysShowCnt; ++call) {
    screen->ShowInitAds(0);
  }
  EXPECT_EQ(screen->m_AdsShowCnt, ScreenAd::kAlwaysShowCnt - 1);
  screen->ShowInitAds(0);
  EXPECT_EQ(screen->m_AdsShowCnt, 0);
}

TEST_F(Advertising, TheWeightSetsTheOdds) {
  OpenLoadingOnce();
  for (const int weight : {10, 50}) {
    int shown = 0;
    int passed = 0;
    for (int call = 0; call < 60; ++call) {
      // The draw the chance will make, from the same generator.
      Random next = app.GetScene().GetRandom();
      const int count = screen->m_AdsShowCnt + 1;
      // Half the weight is the chance in percent: weight 10 qualifies on draws 0 to 4, weight 50
      // on 0 to 24. A count of 1 never qualifies and a count at the limit always does, whatever
      // the draw.
      const bool expected = count > 1 && (count >= ScreenAd::kAlwaysShowCnt || next.Range(0, 100) < weight / 2);
      screen->ShowInitAds(weight);
      // A call that passes leaves the count at 1 or more, so 0 can only mean that a show was
      // scheduled.
      const bool scheduled = screen->m_AdsShowCnt == 0;
      EXPECT_EQ(scheduled, expected) << "weight " << weight << ", call " << call;
      (scheduled ? shown : passed) += 1;
    }
    // The limit alone guarantees some shows in 60 calls, even if no draw qualifies.
    EXPECT_GT(shown, 0) << "weight " << weight;
    EXPECT_GT(passed, shown) << "weight " << weight;
  }
}

TEST_F(Advertising, TheNoAdvertisementPurchaseSilencesInterstitials) {
  OpenLoadingOnce();
  ASSERT_TRUE(app.Ads().Fill(AdFormat::Interstitial));
  // Marks the shop entry for no advertisements as bought once, directly in the loaded table.
  Main::m_GameTableManager->m_SHT[ScreenAd::kNoAdsShopPosition]->m_BuyCnt = 1;
  // More calls than the limit, at a weight that always qualifies, so both ways to a show are
  // covered. The count runs on to 25 because no show is scheduled to reset it.
  for (int call = 0; call < 25; ++call) {
    screen->ShowInitAds(200);
  }
  EXPECT_EQ(screen->m_AdsShowCnt, 25) << "the chances still count";
  // Longer than the delay of a scheduled show, so one that was wrongly scheduled would have
  // appeared.
  app.StepSeconds(1.0);
  EXPECT_EQ(app.Ads().ShowCount(), 0);
  // Still the single opening from OpenLoadingOnce: the overlay stays shut as well.
  EXPECT_EQ(Main::m_LoadingWindow->m_OpenCnt, 1);
}

TEST(IconAdsTryTest, TriesLeftOrTheAdvertisementSign) {
  // Comes before Load, which needs the component types to build the badge.
  RegisterEconomyComponents(ComponentRegistry::Instance());
  TestApp app;
  Node* badge = app.Load("IconAdsTry");
  ASSERT_NE(badge, nullptr);
  IconAdsTry& icon = *badge->GetComponent<IconAdsTry>();
  const struct {
    int count;
    bool left;
    const char* label;
  } cases[] = {{2, true, "2"}, {0, false, "2"}, {-1, false, "2"}, {12, true, "12"}};
  // The order of the cases matters: at 0 and -1 the hidden label keeps the "2" of the first case,
  // as only a positive count rewrites it.
  for (const auto& c : cases) {
    icon.SetValue(c.count);
    app.StepFrames(1);
    EXPECT_EQ(TestApp::IsVisible(icon.m_LeftRoot), c.left) << c.count;
    EXPECT_EQ(TestApp::IsVisible(icon.m_AdsRoot), !c.left) << c.count;
    EXPECT_EQ(icon.m_LeftCntLabel->Text(), c.label) << c.count;
  }
}

}  // namespace
}  // namespace cv::test
