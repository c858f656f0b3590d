// Jewel flights: how a gain is split, when the shares reach the panel, the landing sound and its
// switch, the pool; and the battle's visual-only flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "EconomyTestApp.h"
#include "core/UserData.h"
#include "economy/GoldPanel.h"
#include "economy/JewelMoveTrail.h"
#include "economy/JewelMoveTrailBattle.h"
#include "economy/JewelMoveTrailManager.h"
#include "economy/JewelMoveTrailManagerBattle.h"
#include "platform/audio/SilentAudio.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/UILabel.h"

namespace cv::test {
namespace {

// Checks how a jewel gain is cut into shares and how those shares travel. The split tests compare
// plain lists of numbers; the flight tests run a scene, step its clock and read the panel label,
// the shown total and the recorded sounds. In the normal flight the user data receives the full
// total first and the label catches up as shares land, while the battle flight leaves both totals
// alone. Sounds are cleared before each flight whose landings are counted.
std::vector<int> Repeat(int count, int value, std::vector<int> tail = {}) {
  std::vector<int> shares(static_cast<std::size_t>(count), value);
  shares.insert(shares.end(), tail.begin(), tail.end());
  return shares;
}

int Played(const SilentAudio& audio, const char* clip) {
  return static_cast<int>(std::count_if(audio.Played().begin(), audio.Played().end(),
                                        [clip](const PlayRecord& r) { return r.name == clip; }));
}

TEST(JewelSplit, AGainFliesAsAtMostTenJewels) {
  // Up to ten, each jewel carries 1. Above ten there are ten shares of gain / 10, and the last
  // also takes the remainder: 25 gives nine of 2 and one of 2 + 5 = 7. A gain of 0 still yields
  // one share of 0.
  const struct {
    int gain;
    std::vector<int> shares;
  } cases[] = {
      {5, Repeat(5, 1)},       {10, Repeat(10, 1)},   {11, Repeat(9, 1, {2})},
      {25, Repeat(9, 2, {7})}, {100, Repeat(10, 10)}, {0, {0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JewelMoveTrailManager::SplitJewels(c.gain), c.shares) << "gain " << c.gain;
  }
}

TEST(JewelSplit, TheBattleAlwaysSendsTenPieces) {
  // There is no small-gain case here: 5 / 10 is 0, so nine pieces carry 0 and the last carries the
  // whole 5.
  const struct {
    int gain;
    std::vector<int> shares;
  } cases[] = {
      {5, Repeat(9, 0, {5})}, {25, Repeat(9, 2, {7})}, {100, Repeat(10, 10)},
      {0, Repeat(10, 0)},     {11, Repeat(9, 1, {2})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JewelMoveTrailManagerBattle::SplitJewels(c.gain), c.shares) << "gain " << c.gain;
  }
}

TEST(JewelFlight, SharesLandOneByOneAndThePanelEndsAtTheGain) {
  EconomyTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.StepFrames(1);
  Main::m_GoldPanel->OpenWindow();
  // With nothing in flight the label takes this total at once, which makes 1,000 the starting
  // point for the count.
  Main::m_UserData->SetJewel(1000);
  JewelMoveTrailManager& flights = *Main::m_JewelMoveTrailManager;
  app.Audio().ClearPlayed();
  const auto panel = [&app] { return app.LabelText(GoldPanel::kJewelLabelId); };

  Main::m_UserData->SetJewel(1025);  // the answer that granted the gain
  flights.ShowJewel(25, {0.0f, -300.0f});
  ASSERT_EQ(flights.m_JewelMoveTrailList.size(), 10u);
  app.StepSeconds(1.9);
  EXPECT_EQ(panel(), "1,000") << "nothing lands before 2 s";
  // The clock now stands at 2.2 s, between the first landing after 2 s and the last by 2.5 s, so
  // the label must show a partial sum.
  app.StepSeconds(0.3);
  const std::string midway = panel();
  app.StepSeconds(0.4);
  EXPECT_EQ(panel(), "1,025") << "every jewel has landed by 2.5 s";
  EXPECT_NE(midway, "1,000") << "the shares arrive piece by piece";
  EXPECT_NE(midway, "1,025");
  EXPECT_EQ(Played(app.Audio(), JewelMoveTrail::kLandingSound), 10);

  // Each landed on the jewel icon and shows its share.
  const Vec2 icon = flights.m_TargetPosObj->WorldPosition();
  int shown = 0;
  for (const JewelMoveTrail* jewel : flights.m_JewelMoveTrailList) {
    EXPECT_NEAR(jewel->GetNode().WorldPosition().x, icon.x, 0.5f);
    EXPECT_NEAR(jewel->GetNode().WorldPosition().y, icon.y, 0.5f);
    EXPECT_EQ(jewel->m_AddJewelLabel->Text(), "+" + std::to_string(jewel->m_AddJewel));
    shown += jewel->m_AddJewel;
  }
  EXPECT_EQ(shown, 25);

  // Two seconds after landing the jewels are back in the pool and hidden; a new gain reuses them
  // while overlapping gains each credit their own shares.
  app.StepSeconds(2.0);
  for (const JewelMoveTrail* jewel : flights.m_JewelMoveTrailList) {
    EXPECT_FALSE(jewel->m_Enable);
    EXPECT_FALSE(jewel->GetNode().ActiveSelf());
  }
  Main::m_UserData->SetJewel(1128);
  // The 100 takes the ten pooled jewels and the 3 needs three more, which makes 13. The total set
  // above is 1025 + 100 + 3 = 1128, and the label stays at 1,025 until shares land.
  flights.ShowJewel(100, {0.0f, 0.0f});
  flights.ShowJewel(3, {100.0f, 0.0f});
  EXPECT_EQ(flights.m_JewelMoveTrailList.size(), 13u);
  EXPECT_EQ(panel(), "1,025");
  app.StepSeconds(3.0);
  EXPECT_EQ(panel(), "1,128");
}

TEST(JewelFlight, LandingsAreSilentWithTheSoundSwitchOff) {
  GameTestOptions options;
  options.localFiles = {{"OptionState", "1,0,1,1"}};
  EconomyTestApp app(std::move(options));
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.StepFrames(1);
  app.Audio().ClearPlayed();
  Main::m_UserData->SetJewel(5);
  Main::m_JewelMoveTrailManager->ShowJewel(5, {});
  app.StepSeconds(3.0);
  // Proves the jewels did arrive; without it, a flight that never landed would also give zero
  // sounds.
  EXPECT_EQ(Main::m_UserData->ShownJewel(), 5) << "landed";
  EXPECT_EQ(Played(app.Audio(), JewelMoveTrail::kLandingSound), 0);
}

TEST(JewelFlight, TheBattleShowCreditsNothing) {
  EconomyTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  // The manager's fields name sibling nodes of this layout, so a renamed child must be renamed in
  // the component entry as well.
  LayoutResult loaded = app.Host().Loader().LoadText(R"({
    "name": "BattleShow",
    "components": [{"type": "JewelMoveTrailManagerBattle", "m_ShowRoot": "Flights", "m_JewelTemplate": "Template",
                    "m_StartPosObj": "Start", "m_TargetPosObj": "Target"}],
    "children": [
      {"name": "Start", "pos": [-200, 0]},
      {"name": "Target", "pos": [200, 300]},
      {"name": "Flights", "components": [{"type": "UIPanel", "depth": 380}]},
      {"name": "Template", "template": true, "include": "JewelMoveTrailBattle"}
    ]})",
                                                     "battle show");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorText();
  auto& show = *app.RootNode().AddChild(std::move(loaded.node)).GetComponent<JewelMoveTrailManagerBattle>();
  app.StepFrames(1);
  Main::m_UserData->SetJewel(70);
  app.Audio().ClearPlayed();

  show.ShowJewel(5);
  ASSERT_EQ(show.m_JewelMoveTrailList.size(), 10u);
  // The normal manager would hide the gain until it lands; here the shown total must stay at the
  // full 70 straight after the launch.
  EXPECT_EQ(Main::m_UserData->ShownJewel(), 70) << "nothing held back";
  app.StepSeconds(3.0);
  EXPECT_EQ(Main::m_UserData->m_HaveJewel, 70);
  EXPECT_EQ(Main::m_UserData->ShownJewel(), 70);
  EXPECT_EQ(Played(app.Audio(), JewelMoveTrailBattle::kLandingSound), 10);
  EXPECT_EQ(Played(app.Audio(), JewelMoveTrail::kLandingSound), 0);
  // Ten pieces fly, yet their shares add up to the gain of 5, because nine of them carry 0.
  const int total = std::accumulate(show.m_JewelMoveTrailList.begin(), show.m_JewelMoveTrailList.end(), 0,
                                    [](int sum, const JewelMoveTrailBattle* j) { return sum + j->m_AddJewel; });
  EXPECT_EQ(total, 5);
  EXPECT_NEAR(show.m_JewelMoveTrailList.front()->GetNode().WorldPosition().x, 200.0f, 0.5f);
}

}  // namespace
}  // namespace cv::test
