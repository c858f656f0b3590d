/*
 * Checks the audio devices from the recording one to the real one. SilentAudio plays nothing and
 * keeps a list of what was asked of it, which the first test compares as a whole. MixerAudio plays
 * the fixture clips through SDL, and its test is skipped when no driver opens. The last test makes
 * SDL fail, so that CreateAudioDevice has to fall back to SilentAudio; it changes an environment
 * variable of the whole process and must put it back for the tests after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Log.h"

namespace cv {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(CORVINELLE_SOURCE_DIR) / "tests/audio/fixtures";

TEST(SilentAudio, RecordsWhatWasPlayedInOrder) {
  SilentAudio audio;
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.PlayMusic("Casual Theme #5", true, 0.8f);
  audio.PlayEffect("click", 2.0f, 1.5f);  // volume clamped to 1
  audio.PlayEffect("coin");
  EXPECT_TRUE(audio.IsMusicPlaying());
  // The lower end of the clamp: -1 becomes 0. The music's record below still has 0.8, the volume
  // at the time it was played, and neither this call nor StopMusic adds a record.
  audio.SetMusicVolume(-1.0f);
  EXPECT_EQ(audio.MusicVolume(), 0.0f);
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());

  using Kind = PlayRecord::Kind;
  const std::vector<PlayRecord> expected = {
      {Kind::Music, "Casual Theme #5", 0.8f, 1.0f, true},
      {Kind::Effect, "click", 1.0f, 1.5f, false},
      {Kind::Effect, "coin", 1.0f, 1.0f, false},
  };
  EXPECT_EQ(audio.Played(), expected);
}

TEST(ClipPath, KeepsSpacesAndHashInTheFileName) {
  EXPECT_EQ(ClipPath("/content", "Casual Theme #5"), std::filesystem::path("/content/sounds/Casual Theme #5.wav"));
}

TEST(MixerAudio, PlaysClipsByNameAndReportsMissingOnesOnce) {
  auto audio = MixerAudio::Open(kFixtures);
  if (!audio) {
    GTEST_SKIP() << "no SDL audio driver (the tests set SDL_AUDIODRIVER=dummy)";
  }
  EXPECT_TRUE(audio->Preload("Casual Theme #5"));
  audio->PlayMusic("Casual Theme #5", true, 0.5f);
  EXPECT_TRUE(audio->IsMusicPlaying());
  audio->SetMusicVolume(0.2f);
  audio->PlayEffect("click", 1.0f, 1.0f);
  audio->PlayEffect("click", 0.5f, 1.7f);  // resampled copy
  audio->PlayEffect("click", 0.5f, 0.5f);
  audio->StopEffects();
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());

  // Capturing starts only here, so the log holds nothing from the clips that loaded.
  LogCapture log;
  EXPECT_FALSE(audio->Preload("missing clip"));
  audio->PlayEffect("missing clip", 1.0f, 1.0f);
  audio->PlayMusic("missing clip", false, 1.0f);
  EXPECT_FALSE(audio->IsMusicPlaying());
  EXPECT_TRUE(log.Contains("missing clip.wav"));
  const std::string& text = log.Text();
  // The first and the last occurrence are at the same place, so there is no second entry although
  // the clip was asked for three times.
  EXPECT_EQ(text.find("cannot load clip"), text.rfind("cannot load clip"));  // logged once
}

TEST(CreateAudioDevice, FallsBackToSilentWithoutADevice) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards that
  // pointer is only compared with null.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  const auto audio = CreateAudioDevice(kFixtures);
  // Restored before the checks, so a failure cannot leave the wrong driver set. A variable that
  // was not set is removed again, since an empty value is not the same as none.
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
  EXPECT_TRUE(log.Contains("silent"));
}

}  // namespace
}  // namespace cv
