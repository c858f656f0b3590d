/*
 * Checks how Vibration1 reads an API level from a system description and which kind of vibration
 * call it then makes. Vibration1 is static: Init selects the vibrator that later calls use, so
 * each test must call Init before it vibrates. A RecordingVibrator stands in for the device and
 * keeps the calls for comparison.
 */
#include <gtest/gtest.h>

#include "core/Vibration1.h"
#include "platform/vibrate/RecordingVibrator.h"

namespace cv {
namespace {

class Vibration1Test : public ::testing::Test {
 protected:
  // The recorders are locals of the tests, so the static pointer must be cleared before the next
  // test runs.
  void TearDown() override { Vibration1::Init(nullptr); }
};

// For "API-9 (old)" the two characters are "9 ", which is not a number, so the level is 0. A
// description without the marker, or with nothing behind it, gives 0 as well.
TEST_F(Vibration1Test, ApiLevelIsTheTwoCharactersAfterApi) {
  const std::pair<const char*, int> cases[] = {
      {"Android OS 14 / API-34 (UP1A.231005.007/10754064)", 34},
      {"Android OS 7.1.2 / API-25 (N2G47H/4064)", 25},
      {"Android OS 10 / API-29", 29},
      {"API-9 (old)", 0},
      {"API-", 0},
      {"Linux 6.1 Debian 12 64bit", 0},
      {RecordingVibrator::kDesktopDescription, 26},
  };
  for (const auto& [description, level] : cases) {
    EXPECT_EQ(Vibration1::ApiLevelFromDescription(description), level) << description;
  }
}

TEST_F(Vibration1Test, EffectsAboveLevel25AndTheLegacyCallUpToIt) {
  RecordingVibrator older("Android OS 7.1.2 / API-25 (N2G47H/4064)");
  Vibration1::Init(&older);
  Vibration1::VibratePop();
  EXPECT_EQ(older.Calls(),
            (std::vector<VibrationCall>{{VibrationCall::Kind::Legacy, 50, Vibrator::kDefaultAmplitude}}));

  RecordingVibrator newer("Android OS 8.0.0 / API-26 (OPR6.170623.013)");
  Vibration1::Init(&newer);
  Vibration1::VibrateAndroid(120);
  EXPECT_EQ(newer.Calls(),
            (std::vector<VibrationCall>{{VibrationCall::Kind::OneShot, 120, Vibrator::kDefaultAmplitude}}));
  // The second Init replaced the first vibrator, so the older one still has just its own call.
  EXPECT_EQ(older.Calls().size(), 1u);
}

TEST_F(Vibration1Test, WithoutAVibratorNothingHappens) {
  Vibration1::Init(nullptr);
  Vibration1::VibratePop();
  EXPECT_EQ(Vibration1::ApiLevel(), 0);
}

}  // namespace
}  // namespace cv
