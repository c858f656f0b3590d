/*
 * Checks the engine's easing curves against a second set of formulas, then runs tweens in a scene
 * by stepping its driver frame by frame. Each scene test starts a tween through scene.Tweens(),
 * steps some frames, and reads back node fields or locals that the callbacks wrote. The expected
 * frame counts rest on 30 frames to the second, so a tween of 0.5 seconds takes 15 steps.
 */
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Easing.h"

namespace cv::test {
namespace {

// Penner's formulas written out independently of the engine's code.
double Reference(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuart:
      return -(std::pow(t - 1, 4) - 1);
    case Ease::InOutQuart:
      // The halves mirror each other: t = 0.25 gives 0.03125 and t = 0.75 gives 0.96875, which add
      // up to 1.
      return t < 0.5 ? 0.5 * std::pow(2 * t, 4) : -0.5 * (std::pow(2 * t - 2, 4) - 2);
    case Ease::InBack:
      return t * t * (2.70158 * t - 1.70158);
    case Ease::InOutCirc:
      // Both branches give 0.5 at t = 0.5, so the curve has no jump where they meet.
      return t < 0.5 ? -0.5 * (std::sqrt(1 - 4 * t * t) - 1) : 0.5 * (std::sqrt(1 - std::pow(2 * t - 2, 2)) + 1);
    case Ease::InCirc:
      return -(std::sqrt(1 - t * t) - 1);
  }
  // An ease without a case above is treated as linear, so a new one needs its own case before it
  // joins the sampled list.
  return t;
}

TEST(Easing, MatchesThePublishedFormulasAtSampledPoints) {
  for (const Ease ease :
       {Ease::Linear, Ease::OutQuart, Ease::InOutQuart, Ease::InBack, Ease::InOutCirc, Ease::InCirc}) {
    for (const double t : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
      // The engine works in float and the reference in double, hence a tolerance instead of
      // equality.
      EXPECT_NEAR(Evaluate(ease, static_cast<float>(t)), Reference(ease, t), 1e-5)
          << static_cast<int>(ease) << " t=" << t;
    }
  }
  // At 0.2 the formula gives 0.04 * (0.540316 - 1.70158), about -0.046.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);  // it backs up first
}

TEST_F(EngineTest, MoveTweenFollowsItsEasingFrameByFrame) {
  Node& n = scene.Root().CreateChild("n");
  n.localPosition = {0, 0, 0};
  scene.Tweens().MoveLocalX(n, 300.0f, 1.0f).SetEase(Ease::OutQuart);
  driver.StepFrames(15);
  // Halfway through, OutQuart is 1 - 0.5^4 = 0.9375, so x should be near 281.25.
  EXPECT_NEAR(n.localPosition.x, 300.0 * Reference(Ease::OutQuart, 0.5), 1e-2);
  EXPECT_EQ(n.localPosition.y, 0.0f);
  driver.StepFrames(15);
  EXPECT_FLOAT_EQ(n.localPosition.x, 300.0f);
  // A finished tween has to leave the list by itself.
  EXPECT_EQ(scene.Tweens().Count(), 0u);
}

TEST_F(EngineTest, DelayedCallFiresOnceOnTheRightFrame) {
  std::vector<std::int64_t> fired;
  driver.StepFrames(1);
  const std::int64_t created = Frame();
  scene.Tweens().DelayedCall(0.5f, [&] { fired.push_back(Frame()); });
  // The call is due after 15 frames; the other 25 would show a second firing.
  driver.StepFrames(40);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0] - created, 15);
}

TEST_F(EngineTest, DelayThenCompletionCallbackWithTheFinalValue) {
  Node& n = scene.Root().CreateChild("n");
  // Neither the start scale 1 nor the end scale 2, so a callback that did not run is noticed.
  float seenAtCompletion = -1.0f;
  scene.Tweens().Scale(n, {2, 2, 1}, 0.5f).SetDelay(0.5f).OnComplete([&] { seenAtCompletion = n.localScale.x; });
  driver.StepFrames(15);
  EXPECT_FLOAT_EQ(n.localScale.x, 1.0f);  // still in its delay
  driver.StepFrames(15);
  EXPECT_FLOAT_EQ(seenAtCompletion, 2.0f);
}

TEST_F(EngineTest, UnscaledTweensIgnoreTimeScale) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  scene.GetTime().timeScale = 0.0f;
  scene.Tweens().Value(0, 1, 1.0f, [&](float v) { scaled = v; });
  scene.Tweens().Value(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetUnscaled();
  // Thirty frames are one full second, enough for the unscaled tween to end while the scaled one
  // stands still.
  driver.StepFrames(30);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(EngineTest, TweensOfADestroyedOwnerStopWithoutCompleting) {
  Node& window = scene.Root().CreateChild("window");
  Node& child = window.CreateChild("child");
  bool completed = false;
  int updates = 0;
  // This tween gets no SetOwner call, yet it must go too: its node is a child of the destroyed
  // window.
  scene.Tweens().MoveLocalY(child, 100.0f, 1.0f);
  scene.Tweens().Value(0, 1, 1.0f, [&](float) { ++updates; }).SetOwner(window).OnComplete([&] { completed = true; });
  driver.StepFrames(5);
  const int before = updates;
  window.Destroy();
  // After 5 of 30 frames, 40 more would carry both tweens past their end if they were still
  // running.
  driver.StepFrames(40);
  EXPECT_EQ(updates, before);
  EXPECT_FALSE(completed);
  EXPECT_EQ(scene.Tweens().Count(), 0u);
}

TEST_F(EngineTest, KillAndCallbacksThatStartNewTweens) {
  int chained = 0;
  // If this call ran in spite of the kill, the final count would be negative.
  const TweenId killed = scene.Tweens().DelayedCall(0.1f, [&] { chained = -100; }).Id();
  scene.Tweens().DelayedCall(0.1f, [&] {
    ++chained;
    scene.Tweens().DelayedCall(0.1f, [&] { ++chained; });
  });
  scene.Tweens().Kill(killed);
  // Each delay of 0.1 seconds is about three frames, so ten frames cover the first call and the
  // one it starts.
  driver.StepFrames(10);
  EXPECT_EQ(chained, 2);
}

}  // namespace
}  // namespace cv::test
