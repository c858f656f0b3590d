/*
 * Checks which requests the sound manager sends to the audio device for music, effects and the
 * option switches. RecordingAudio turns the requests into lines of text that the tests compare
 * exactly. A sound row decides whether a clip is music and how loud it is, and the switches in
 * OptionState decide whether it is heard. The option object and the manager point at each other,
 * so flipping the music switch reaches the device at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "TempFolder.h"
#include "core/FileIO.h"
#include "core/OptionState.h"
#include "core/SFXManager.h"
#include "data/GameTableManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Format.h"
#include "platform/engine/Scene.h"

namespace cv {
namespace {

// Writes every request as a line: "music <clip> <loop> <volume>", "stop", "volume <v>",
// "effect <clip> <volume> <pitch>".
class RecordingAudio final : public AudioDevice {
 public:
  void PlayMusic(std::string_view clip, bool loop, float volume) override {
    m_playing = true;
    calls.push_back(Format("music {0} {1} {2}", clip, loop ? "loop" : "once", volume));
  }
  void StopMusic() override {
    m_playing = false;
    calls.push_back("stop");
  }
  // Follows the last PlayMusic or StopMusic, so the manager gets a believable answer when it asks.
  bool IsMusicPlaying() const override { return m_playing; }
  void SetMusicVolume(float volume) override { calls.push_back(Format("volume {0}", volume)); }
  void PlayEffect(std::string_view clip, float volume, float pitch) override {
    calls.push_back(Format("effect {0} {1} {2}", clip, volume, pitch));
  }
  void StopEffects() override {}
  bool Preload(std::string_view) override { return true; }

  // Returns the calls so far and empties the list, so that each check sees only what happened
  // since the one before.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;

 private:
  bool m_playing = false;
};

// Adds a row straight to the table, with no text to load; isBGM 1 marks music and 0 an effect.
void AddSound(GameTableManager& tables, std::string name, int isBGM, float volume) {
  auto row = std::make_unique<SoundDataTable>();
  row->m_SoundFileName = std::move(name);
  row->m_isBGM = isBGM;
  row->m_fDefaultVolume = volume;
  tables.m_SDT.push_back(std::move(row));
}

class SFXManagerTest : public ::testing::Test {
 protected:
  SFXManagerTest() {
    // Only three clips get a row. "a14" and the battle sounds are known to the manager as clips
    // but have no row.
    AddSound(tables, "Casual Theme #5", 1, 0.5f);
    AddSound(tables, "Lobby", 1, 0.75f);
    AddSound(tables, "a13", 0, 0.8f);
    sfx.m_AudioSource = {"Casual Theme #5", "Lobby",    "a13",      "a14",     "Battle01",
                         "Battle02",        "Battle03", "Battle04", "Battle05"};
    // The manager is built before the options that take its address, so the link back can only be
    // set here.
    sfx.SetOptionState(&options);
    options.LoadOptionStateFile();
  }

  ManualClock clock;
  Scene scene{clock, 7};
  GameTableManager tables{MemoryTextSource({})};
  RecordingAudio audio;
  SFXManager& sfx = scene.Root().CreateChild("SFXManager").AddComponent<SFXManager>(audio, tables);
  test::TempFolder temp;
  FileIO files{temp.Path() / "data"};
  OptionState options{files, &sfx};
};

TEST_F(SFXManagerTest, BattlePlaysOneOfTheFiveBattleSounds) {
  std::set<std::string> played;
  // The choice varies from call to call, so many plays are needed for each of the five to turn up.
  for (int i = 0; i < 60; ++i) {
    sfx.PlaySound("Battle", false, 1.0f);
  }
  for (const std::string& call : audio.calls) {
    // rfind from position 0 tests for a prefix. "effect " is 7 characters long, so substr(7, 8)
    // cuts out a name such as "Battle01".
    ASSERT_EQ(call.rfind("effect Battle0", 0), 0u) << call;
    played.insert(call.substr(7, 8));
  }
  EXPECT_EQ(played, (std::set<std::string>{"Battle01", "Battle02", "Battle03", "Battle04", "Battle05"}));
}

TEST_F(SFXManagerTest, MusicLoopsAtItsVolumeAndTheSameMusicDoesNotRestart) {
  sfx.PlaySound("Casual Theme #5", false, 1.0f);
  // The volume 0.5 comes from the row of the clip; the last argument of PlaySound is the pitch.
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"music Casual Theme #5 loop 0.5"});
  sfx.PlaySound("Casual Theme #5", false, 1.0f);
  // Asking for the music already playing only sets its volume again, so the tune runs on.
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"volume 0.5"});
  sfx.PlaySound("Lobby", false, 1.0f);
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"music Lobby loop 0.75"});
  EXPECT_EQ(sfx.m_LastPlayBGMFileName, "Lobby");
}

TEST_F(SFXManagerTest, TheMusicSwitchStopsAndRestartsTheMusic) {
  sfx.PlaySound("Lobby", false, 1.0f);
  audio.TakeCalls();

  options.SetOptionOnOffState(OptionTypeIndex::BGM, false);
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"stop"});
  // The remembered name is cleared too.
  EXPECT_EQ(sfx.m_LastPlayBGMFileName, "");

  // While off, new music goes on the player without playing, unless the option is ignored.
  sfx.PlaySound("Casual Theme #5", false, 1.0f);
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"stop"});
  EXPECT_FALSE(audio.IsMusicPlaying());

  options.SetOptionOnOffState(OptionTypeIndex::BGM, true);
  // Switching back on starts the clip chosen while the switch was off, not the one that was
  // playing before.
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"music Casual Theme #5 loop 0.5"});

  options.SetOptionOnOffState(OptionTypeIndex::BGM, false);
  // Drops the "stop" from the switch, so the next check sees only the forced play.
  audio.TakeCalls();
  sfx.PlaySound("Lobby", true, 1.0f);
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"music Lobby loop 0.75"});
}

TEST_F(SFXManagerTest, TheEffectSwitchSilencesEffectsButNotMusic) {
  options.SetOptionOnOffState(OptionTypeIndex::SoundFx, false);
  sfx.PlaySound("a13", false, 1.0f);
  sfx.PlaySound("Lobby", false, 1.0f);
  // The effect leaves no line at all, so the music is the only request.
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"music Lobby loop 0.75"});
  sfx.PlaySound("a13", true, 1.5f);
  // With true as second argument the switch is ignored. 0.8 is the volume of the row and 1.5 the
  // pitch passed in.
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"effect a13 0.8 1.5"});
}

TEST_F(SFXManagerTest, UnlistedClipsPlayAtTheDefaultVolumeAndMissingClipsNotAtAll) {
  sfx.PlaySound("a14", false, 1.0f);
  sfx.PlaySound("no such clip", false, 1.0f);
  // "a14" has no row and plays as an effect at 0.6. The unknown clip sends nothing to the device.
  EXPECT_EQ(audio.TakeCalls(), std::vector<std::string>{"effect a14 0.6 1"});
  EXPECT_EQ(sfx.FindSoundClip("no such clip"), nullptr);
  // An ASSERT, because the pointer is dereferenced next and is null for an unknown clip.
  ASSERT_NE(sfx.FindSoundClip("a14"), nullptr);
  EXPECT_EQ(*sfx.FindSoundClip("a14"), "a14");
}

}  // namespace
}  // namespace cv
