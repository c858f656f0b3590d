// The jewel total against the jewel flights: the held total is always the server's, the labels
// count a flying gain up to it as the shares land, and a total arriving mid-flight re-targets them,
// so the panel never shows more than the server holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "EconomyTestApp.h"
#include "core/UserData.h"
#include "economy/GoldPanel.h"
#include "economy/JewelMoveTrail.h"
#include "economy/JewelMoveTrailManager.h"
#include "platform/audio/SilentAudio.h"
#include "platform/ui/UILabel.h"

namespace cv::test {
namespace {

class JewelTotal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.StepFrames(1);
    Main::m_GoldPanel->OpenWindow();
    User().SetJewel(900);
    app.Audio().ClearPlayed();
  }

  static UserData& User() { return *Main::m_UserData; }
  static JewelMoveTrailManager& Flights() { return *Main::m_JewelMoveTrailManager; }

  // The panel's jewel label as a number.
  std::int64_t Shown() {
    std::string text = app.LabelText(GoldPanel::kJewelLabelId);
    std::erase(text, ',');
    return std::stoll(text);
  }

  // An answer that granted `gain` with a flight: the server's total, then the jewels fly.
  void Granted(std::int64_t total, int gain) {
    User().SetJewel(total);
    Flights().ShowJewel(gain, {0.0f, -300.0f});
  }

  // Steps frame by frame; on every frame the label shows at most the held total and agrees with
  // what UserData says it shows. The lowest and highest label seen.
  std::pair<std::int64_t, std::int64_t> Watch(double seconds) {
    std::int64_t low = Shown();
    std::int64_t high = low;
    for (int frame = 0; frame < static_cast<int>(std::ceil(seconds * 30.0)); ++frame) {
      app.StepFrames(1);
      const std::int64_t shown = Shown();
      EXPECT_LE(shown, User().m_HaveJewel) << "frame " << frame;
      EXPECT_EQ(shown, User().ShownJewel()) << "frame " << frame;
      low = std::min(low, shown);
      high = std::max(high, shown);
    }
    return {low, high};
  }

  int Landings() {
    return static_cast<int>(std::count_if(app.Audio().Played().begin(), app.Audio().Played().end(),
                                          [](const PlayRecord& r) { return r.name == JewelMoveTrail::kLandingSound; }));
  }

  EconomyTestApp app;
};

TEST_F(JewelTotal, AGainCountsUpToTheServersTotalWhicheverComesFirst) {
  for (const bool totalFirst : {true, false}) {
    SCOPED_TRACE(totalFirst ? "total, then the flight" : "flight, then the total");
    User().SetJewel(900);
    if (totalFirst) {
      Granted(1100, 200);
    } else {
      Flights().ShowJewel(200, {0.0f, -300.0f});
      User().SetJewel(1100);
    }
    EXPECT_EQ(User().m_HaveJewel, 1100) << "held at once";
    EXPECT_EQ(Shown(), 900) << "the gain is still flying";
    const auto [low, high] = Watch(4.5);
    EXPECT_EQ(low, 900);
    EXPECT_EQ(high, 1100);
    EXPECT_EQ(Shown(), 1100);
    EXPECT_EQ(User().m_HaveJewel, 1100) << "landings credit nothing";
  }
  EXPECT_EQ(Landings(), 20);
}

TEST_F(JewelTotal, ATotalArrivingMidFlightRetargetsTheLabelAndTheJewelsStillLand) {
  const struct {
    const char* name;
    std::int64_t total;  // arrives while the shares of 900 -> 1100 land
  } cases[] = {
      {"the same total again (another answer)", 1100},
      {"a purchase took 300", 800},
      {"a larger total", 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    User().SetJewel(900);
    app.Audio().ClearPlayed();
    Granted(1100, 200);
    Watch(2.2);  // some shares have landed, others fly
    ASSERT_GT(Landings(), 0);
    ASSERT_LT(Landings(), 10);
    User().SetJewel(c.total);
    EXPECT_LE(Shown(), c.total);
    Watch(2.5);
    EXPECT_EQ(Landings(), 10) << "every jewel lands";
    EXPECT_EQ(Shown(), c.total);
    EXPECT_EQ(User().m_HaveJewel, c.total);
    for (const JewelMoveTrail* jewel : Flights().m_JewelMoveTrailList) {
      EXPECT_EQ(jewel->m_AddJewelLabel->Text(), "+" + std::to_string(jewel->m_AddJewel));
    }
    Watch(2.0);  // the pool is free again
  }
}

TEST_F(JewelTotal, TwoOverlappingFlightsEndAtTheLastTotal) {
  Granted(1100, 200);
  Watch(0.7);
  Granted(1150, 50);
  EXPECT_EQ(Shown(), 900) << "both gains are still flying";
  EXPECT_EQ(Watch(5.0).second, 1150);
  EXPECT_EQ(Shown(), 1150);
  EXPECT_EQ(User().m_HaveJewel, 1150);
  EXPECT_EQ(Landings(), 20);
}

TEST_F(JewelTotal, ALandingOfAJewelReusedBeforeItLandedIsNotCountedTwice) {
  Granted(1100, 200);
  Watch(0.5);
  // A new flight on the first jewel cuts its old one short; its held share is let go at once.
  JewelMoveTrail& first = *Flights().m_JewelMoveTrailList.front();
  first.SetData({}, {}, 7);
  User().SetJewel(1107);
  Watch(5.0);
  EXPECT_EQ(Shown(), 1107);
}

}  // namespace
}  // namespace cv::test
