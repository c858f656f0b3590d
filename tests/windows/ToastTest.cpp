// Toasts and feed lines on the game scene: stacking, the slide-in, the fade, pool reuse, the
// background that fits the text, all on unscaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MessageTextManager.h"
#include "core/RewardText.h"
#include "core/RewardText2.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// Adds toasts and a feed line to a built scene and checks position, opacity and reuse as time is
// stepped. AddMessage takes a free entry from the pool or adds one, raises the toasts already
// shown, and lets the new one slide in; after about two seconds it fades and goes back to being
// free. The fixture stops the game's time scale, so movement seen here comes from unscaled time.
// The feed line is assembled by hand, and it has no timer.
class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    toasts = Main::m_MessageTextManager;
    app.StepFrames(1);
    app.GetScene().GetTime().timeScale = 0.0f;  // toasts do not follow the game's time scale
  }
  // The manager's own list, holding shown and idle toasts alike in the order they were created. It
  // tells nothing about how many are visible.
  const std::vector<RewardText*>& Pool() const { return toasts->m_MessageTextList; }

  GameTestApp app;
  MessageTextManager* toasts = nullptr;
};

TEST_F(ToastTest, NewerToastsPushOlderOnesUpAndAllFadeAfterTwoSeconds) {
  for (const char* text : {"one", "two", "three"}) {
    toasts->AddMessage(text);
    app.StepFrames(1);
  }
  toasts->AddMessage("four");
  RewardText* newest = Pool().back();
  // No frame has run since "four" was added, so it still stands at the start of its slide.
  EXPECT_FLOAT_EQ(newest->GetNode().localPosition.x, 358.0f);
  app.StepSeconds(0.3);
  EXPECT_EQ(app.Toasts(), (std::vector<std::string>{"four", "three", "two", "one"}));
  // In pool order, oldest first, while Toasts() lists the newest first. Each later toast raises
  // the earlier ones by 60, so "one" was raised three times: 3 x 60 = 180.
  const float heights[] = {180.0f, 120.0f, 60.0f, 0.0f};
  for (std::size_t i = 0; i < Pool().size(); ++i) {
    EXPECT_FLOAT_EQ(Pool()[i]->GetNode().localPosition.y, heights[i]) << i;
  }
  EXPECT_FLOAT_EQ(newest->GetNode().localPosition.x, 0.0f);
  EXPECT_TRUE(TestApp::IsVisible(&newest->GetNode()));

  app.StepSeconds(1.6);  // about 2 s after "four": still fully shown
  EXPECT_FLOAT_EQ(newest->m_MainPanel->Alpha(), 1.0f);
  // Now 0.3 + 1.6 + 0.3 = 2.2 s after "four", in the middle of the fade; the 0.4 s below bring it
  // to 2.6 s, when it is gone.
  app.StepSeconds(0.3);  // fading
  EXPECT_GT(newest->m_MainPanel->Alpha(), 0.0f);
  EXPECT_LT(newest->m_MainPanel->Alpha(), 1.0f);
  app.StepSeconds(0.4);
  EXPECT_TRUE(app.Toasts().empty());
  EXPECT_FALSE(newest->GetNode().ActiveSelf());
}

TEST_F(ToastTest, LaterToastsReuseThePool) {
  toasts->AddMessage("one");
  toasts->AddMessage("two");
  app.StepSeconds(3.0);
  ASSERT_TRUE(app.Toasts().empty());
  // This entry showed "one" and was raised by "two", then faded out. Reuse has to reset its raise
  // count, height and opacity.
  RewardText* first = Pool().front();
  toasts->AddMessage("again");
  EXPECT_EQ(Pool().size(), 2u);
  EXPECT_EQ(app.Toasts(), std::vector<std::string>{"again"});
  EXPECT_TRUE(first->m_Enable);
  EXPECT_EQ(first->m_UpCnt, 0);
  EXPECT_FLOAT_EQ(first->m_MainPanel->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(first->GetNode().localPosition.y, 0.0f);  // no longer raised
}

TEST_F(ToastTest, BackgroundIsTwiceTheTextWidthPlusAHundred) {
  toasts->AddMessage("short");
  app.StepFrames(2);
  RewardText* toast = Pool().front();
  const float shortWidth = toast->m_MessageLabel->PrintedSize().x;
  // Rules out an unmeasured label: with a width of 0 the formula would still give a plausible
  // background of 100.
  ASSERT_GT(shortWidth, 0.0f);
  EXPECT_FLOAT_EQ(toast->m_Bg->Width(), 2.0f * shortWidth + 100.0f);
  toasts->AddMessage("a much longer toast text");
  app.StepFrames(2);
  // Only a few frames have passed, so the first toast is still in use and the longer text gets a
  // new entry at the back.
  EXPECT_GT(Pool().back()->m_Bg->Width(), toast->m_Bg->Width());
}

TEST_F(ToastTest, FeedLineSlidesInAndStaysUntilDisabled) {
  Node& line = app.RootNode().CreateChild("FeedLine");
  auto& feed = line.AddComponent<RewardText2>();
  feed.m_MainPanel = &line.AddComponent<UIPanel>();
  feed.m_UserNameLabel = &line.CreateChild("Name").AddComponent<UILabel>();
  feed.m_MessageLabel = &line.CreateChild("Text").AddComponent<UILabel>();
  feed.m_HeartLabel = &line.CreateChild("Hearts").AddComponent<UILabel>();
  // Faint and inactive on purpose, so that initialize has to restore both the opacity and the
  // active state.
  feed.m_MainPanel->SetAlpha(0.2f);
  line.SetActive(false);

  feed.initialize(12, "Mina", "Lovely!");
  EXPECT_TRUE(line.ActiveSelf());
  EXPECT_TRUE(feed.m_Enable);
  EXPECT_EQ(feed.m_HeartLabel->Text(), "12");
  EXPECT_EQ(feed.m_UserNameLabel->Text(), "Mina");
  EXPECT_EQ(feed.m_MessageLabel->Text(), "Lovely!");
  EXPECT_FLOAT_EQ(feed.m_MainPanel->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(line.localPosition.x, 358.0f);
  // Almost twice the 2.6 s after which a toast is gone.
  app.StepSeconds(5.0);
  EXPECT_FLOAT_EQ(line.localPosition.x, 0.0f);
  EXPECT_TRUE(line.ActiveSelf());  // no timer of its own
  feed.Disable();
  EXPECT_FALSE(line.ActiveSelf());
  EXPECT_FALSE(feed.m_Enable);
}

}  // namespace
}  // namespace cv::test
