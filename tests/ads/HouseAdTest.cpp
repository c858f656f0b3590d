// The desktop's house advertisement: the load delay and fill rate, the countdown that alone earns
// the reward, the skip that forfeits it, the events, and how it looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/HouseAdService.h"
#include "platform/ads/HouseAdView.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UIWidget.h"

namespace cv::test {
namespace {

constexpr const char* kClose = "UI Root (2D)/HouseAd/Screen/Top/Close";
constexpr const char* kCountdown = "UI Root (2D)/HouseAd/Screen/Top/Countdown/Label";

// The fixed seed makes the draws against the fill rate repeat from run to run, so a test that
// counts filled loads does not depend on chance. With the default fill rate of 1 the tests expect
// an advertisement from each load.
HouseAdOptions Options(float loadDelaySeconds, float fillRate = 1.0f) {
  HouseAdOptions options;
  options.loadDelaySeconds = loadDelaySeconds;
  options.fillRate = fillRate;
  options.seed = 7;
  return options;
}

// Each test makes its own service on the shared app's host. The app is a member of the fixture, so
// it outlives the services and advertisements that are locals of the test body.
class HouseAds : public ::testing::Test {
 protected:
  // Loads one advertisement of the format and waits for the answer.
  std::unique_ptr<LoadedAd> LoadOne(HouseAdService& ads, AdFormat format) {
    // The load callback writes to this local by reference, so the answer has to come before the
    // function returns. It stays null when the load is not filled.
    std::unique_ptr<LoadedAd> loaded;
    ads.Load(format, "unit", {},
             [&loaded](std::unique_ptr<LoadedAd> ad, const std::string&) { loaded = std::move(ad); });
    // Steps just past the delay: with 0.5 s it runs 0.6 s, and with 0 s it still runs 0.1 s so
    // that frames pass and the answer can be delivered.
    app.StepSeconds(static_cast<double>(ads.Options().loadDelaySeconds) + 0.1);
    return loaded;
  }

  // Records every event of an advertisement by name.
  static void Record(LoadedAd& ad, std::vector<std::string>& events) {
    // The callbacks keep a reference to the caller's list, so the list must still exist whenever
    // an event can fire.
    AdEvents& e = ad.Events();
    e.onAdFullScreenContentOpened = [&events] { events.push_back("opened"); };
    e.onAdFullScreenContentClosed = [&events] { events.push_back("closed"); };
    e.onAdFullScreenContentFailed = [&events](const std::string& error) { events.push_back("failed: " + error); };
    e.onAdImpressionRecorded = [&events] { events.push_back("impression"); };
    // The amount is written in micros, unconverted, so a value of 0 in USD is listed as "paid 0
    // USD".
    e.onAdPaid = [&events](const AdValue& v) {
      events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
  }

  TestApp app{TestAppOptions{.softwareRenderer = false}};
};

TEST_F(HouseAds, LoadsAnswerAfterTheDelayAtTheFillRate) {
  HouseAdService ads(app.Host(), Options(2.0f, 0.5f));
  ASSERT_NE(ads.View(), nullptr) << "the layout should load";
  int answers = 0;
  int filled = 0;
  std::vector<std::string> errors;
  for (int i = 0; i < 20; ++i) {
    // The callback gets either an advertisement or an error text. The advertisement is owned by
    // the parameter and destroyed when the callback ends, as nothing here keeps it.
    ads.Load(AdFormat::Rewarded, "unit", {}, [&](std::unique_ptr<LoadedAd> ad, const std::string& error) {
      ++answers;
      if (ad != nullptr) {
        ++filled;
        EXPECT_TRUE(ad->CanShowAd());
        EXPECT_NE(ad->GetResponseInfo().find("rewarded"), std::string::npos);
      } else {
        errors.push_back(error);
      }
    });
  }
  // 1.9 s is just short of the 2 s delay, so nothing may have been answered; the next 0.2 s brings
  // the total to 2.1 s and all 20 answers are due.
  app.StepSeconds(1.9);
  EXPECT_EQ(answers, 0);
  app.StepSeconds(0.2);
  EXPECT_EQ(answers, 20);
  // At a fill rate of 0.5 both outcomes must occur among the 20 loads: 0 or 20 filled would mean
  // the rate is ignored.
  EXPECT_GT(filled, 0);
  EXPECT_LT(filled, 20);
  for (const std::string& error : errors) {
    EXPECT_EQ(error, HouseAdService::kNoFill);
  }

  // A fill rate of 0 never fills, so LoadOne returns its untouched null pointer.
  HouseAdService never(app.Host(), Options(0.0f, 0.0f));
  EXPECT_EQ(LoadOne(never, AdFormat::Interstitial), nullptr);
}

TEST_F(HouseAds, TheRewardComesOnlyWhenTheCountdownEnds) {
  HouseAdService ads(app.Host(), Options(0.5f));
  std::unique_ptr<LoadedAd> ad = LoadOne(ads, AdFormat::Rewarded);
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> events;
  Record(*ad, events);
  int rewards = 0;
  ad->Show([&rewards] { ++rewards; });
  // The advertisement is used up as soon as Show is called, before a frame has been stepped.
  EXPECT_FALSE(ad->CanShowAd());
  app.StepFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
  EXPECT_TRUE(app.IsVisible(kClose));
  EXPECT_EQ(app.LabelText(kCountdown), "5");

  // About four of the five seconds are over. The label still reads 1 and the reward has not come,
  // so the last second has to run out too.
  app.StepSeconds(4.0);
  EXPECT_EQ(app.LabelText(kCountdown), "1");
  EXPECT_EQ(rewards, 0);
  // The close button can be seen from the first frame, but it keeps the skip alpha while closing
  // would still forfeit the reward.
  EXPECT_FLOAT_EQ(app.Find(kClose)->GetComponent<UIWidget>()->Alpha(), HouseAdView::kSkipAlpha);
  // Brings the total to about 5.1 s, past the end of the countdown: the reward comes once, the
  // countdown disappears and the close button turns opaque.
  app.StepSeconds(1.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(app.IsVisible(kCountdown));
  EXPECT_FLOAT_EQ(app.Find(kClose)->GetComponent<UIWidget>()->Alpha(), 1.0f);

  // Closing after the end only reports "closed"; the reward was paid when the countdown ended and
  // must not be paid again here.
  ASSERT_TRUE(app.Click(kClose));
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(ads.View()->IsOpen());
  EXPECT_EQ(rewards, 1);

  // Shown once only.
  ad->Show([&rewards] { ++rewards; });
  // The second Show is answered by a failure event, not by a second opening.
  app.StepFrames(1);
  EXPECT_EQ(events.back(), "failed: The advertisement has already been shown.");
}

TEST_F(HouseAds, SkippingBeforeTheEndEarnsNothing) {
  HouseAdService ads(app.Host(), Options(0.0f));
  std::unique_ptr<LoadedAd> ad = LoadOne(ads, AdFormat::Rewarded);
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> events;
  Record(*ad, events);
  int rewards = 0;
  ad->Show([&rewards] { ++rewards; });
  app.StepSeconds(2.0);
  ASSERT_TRUE(app.Click(kClose));
  // 2 s before the click and 5 s after it make 7 s, more than the whole countdown. A countdown
  // that kept running behind the closed view would have paid by now.
  app.StepSeconds(5.0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "closed"}));
  EXPECT_FALSE(app.IsVisible(kClose));
}

TEST_F(HouseAds, AnInterstitialPaysNothingAndADestroyedAdvertisementIsSilent) {
  HouseAdService ads(app.Host(), Options(0.0f));
  std::unique_ptr<LoadedAd> ad = LoadOne(ads, AdFormat::Interstitial);
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> events;
  Record(*ad, events);
  // An empty reward callback is accepted: an interstitial has nothing to pay to the player.
  ad->Show({});
  app.StepFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 0 USD"}));
  EXPECT_EQ(app.LabelText(kCountdown), "3");

  // A second advertisement cannot cover the first.
  std::unique_ptr<LoadedAd> second = LoadOne(ads, AdFormat::Interstitial);
  // Loading works while another advertisement is on screen; only showing the second one is
  // refused, and it gets the failure event without an "opened" before it.
  ASSERT_NE(second, nullptr);
  std::vector<std::string> secondEvents;
  Record(*second, secondEvents);
  second->Show({});
  app.StepFrames(1);
  EXPECT_EQ(secondEvents, (std::vector<std::string>{"failed: Another advertisement is on screen."}));

  // The owner may destroy the advertisement on screen; the player still closes the view.
  ad.reset();
  // 3.5 s is longer than the interstitial's countdown of 3, so the view passes its end with no
  // advertisement behind it and must still be closable.
  app.StepSeconds(3.5);
  ASSERT_TRUE(app.Click(kClose));
  // Still the three events from before the reset: the click closes the view, but "closed" is not
  // reported for an advertisement that is gone.
  EXPECT_EQ(events.size(), 3u);
  EXPECT_FALSE(ads.View()->IsOpen());
}

TEST_F(HouseAds, Screenshot) {
  HouseAdService ads(app.Host(), Options(0.0f));
  std::unique_ptr<LoadedAd> ad = LoadOne(ads, AdFormat::Rewarded);
  ASSERT_NE(ad, nullptr);
  ad->Show({});
  // 1.2 s into a countdown of 5, so the picture shows it still running, with the close button at
  // its skip alpha. The file goes into the documentation's image folder.
  app.StepSeconds(1.2);
  ASSERT_TRUE(app.SaveScreenshot(std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR) / "house_ad.png"));
}

}  // namespace
}  // namespace cv::test
