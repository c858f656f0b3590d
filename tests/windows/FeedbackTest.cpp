// The blink of drawn characters and the effect set, on the game scene.
#include <gtest/gtest.h>

#include <memory>

#include "core/EffectPack.h"
#include "core/EffectSound.h"
#include "core/EyeClose.h"
#include "platform/audio/SilentAudio.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// Runs a blink timer and a set of named effects inside a built game scene, and judges them by
// which nodes are active and which sounds the audio backend recorded. The fixture builds a fresh
// scene for each test, and a failed build skips the test body. The tests hang their own nodes
// below the root, drive the component, then read the node state back.
class FeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Built()) << app.BuildError(); }
  GameTestApp app;
};

TEST_F(FeedbackTest, EyesCloseForAMomentAfterFourSecondsThenEverySeven) {
  Node& face = app.RootNode().CreateChild("Face");
  Node& eyes = face.CreateChild("ClosedEyes");
  eyes.SetActive(false);
  face.AddComponent<EyeClose>().m_EyeObj = &eyes;
  const struct {
    double at;
    bool closed;
  } timeline[] = {{3.9, false}, {4.1, true}, {4.3, false}, {11.1, false}, {11.3, true}, {11.5, false}};
  // The table holds absolute times, so each step is a difference: 3.9, 0.2, 0.2, 6.8, 0.2 and 0.2
  // s. A blink is bracketed from both sides: open at 3.9, closed at 4.1, open again at 4.3.
  double now = 0.0;
  for (const auto& moment : timeline) {
    app.StepSeconds(moment.at - now);
    now = moment.at;
    EXPECT_EQ(eyes.ActiveSelf(), moment.closed) << moment.at << " s";
  }
}

TEST_F(FeedbackTest, EffectSetRestartsNamedEffectsAndMutesTheirSounds) {
  auto pack = std::make_unique<Node>("Effects");
  for (const char* name : {"Sparkle", "Hearts"}) {
    Node& effect = pack->CreateChild(name);
    effect.SetActive(false);
    effect.AddComponent<EffectSound>().m_Clip = "a13";
  }
  auto& effects = pack->AddComponent<EffectPack>();
  // Taken before the move below, which hands the pack to the root and leaves `pack` empty.
  Node& sparkle = *pack->FindChild("Sparkle");
  app.RootNode().AddChild(std::move(pack));
  ASSERT_EQ(effects.m_Effects.size(), 2u);
  ASSERT_EQ(effects.m_AudioSources.size(), 2u);
  EXPECT_FALSE(effects.m_initOnce);

  app.Audio().ClearPlayed();
  effects.PlayEffect("Sparkle");
  EXPECT_TRUE(sparkle.ActiveSelf());
  effects.PlayEffect("Sparkle");  // restarted: switched off and on again
  // One sound per call: the second call plays again although the effect was already on.
  ASSERT_EQ(app.Audio().Played().size(), 2u);
  EXPECT_FLOAT_EQ(app.Audio().Played().back().volume, EffectPack::kSoundVolume);
  EXPECT_EQ(effects.m_pCurOnEffect, &sparkle);

  effects.SetFXSoundOnOff(false);
  effects.PlayEffect("Hearts");
  // The count stays at 2 while Hearts still becomes active, so muting affects the sound and not
  // the effect.
  EXPECT_EQ(app.Audio().Played().size(), 2u);
  Node* hearts = effects.m_pCurOnEffect;
  ASSERT_NE(hearts, &sparkle);
  EXPECT_TRUE(hearts->ActiveSelf());
  effects.PlayEffect("");
  EXPECT_EQ(effects.m_pCurOnEffect, hearts);  // an empty name addresses nothing
  effects.StopEffect("Sparkle");
  EXPECT_FALSE(sparkle.ActiveSelf());
  effects.StopEffects();
  EXPECT_FALSE(hearts->ActiveSelf());
}

}  // namespace
}  // namespace cv::test
