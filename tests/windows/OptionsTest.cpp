// The options window, the sound manager behind it, and the help picture, on the game scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Main.h"
#include "core/PauseWindow.h"
#include "core/SFXManager.h"
#include "core/TutorialWindow.h"
#include "core/WidgetIDManager.h"
#include "platform/audio/SilentAudio.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// Clicks the switches of the options window and follows each change to the saved file, the sound
// manager and the audio backend; the help picture is tested at the end. The fixture waits for the
// title music and opens the window before each test, and a derived fixture starts from a saved
// file instead of the defaults. The two helpers read a toggle by widget id, giving false for an id
// that is not found, and count the music starts.
bool ToggleOn(int widgetId) {
  const Node* node = WidgetIDManager::FindNodeInID(widgetId);
  return node != nullptr && node->GetComponent<UIToggle>()->Value();
}

// Counts music records among all that were played, so sound effects in between do not matter. The
// count starts again after ClearPlayed, so compare two counts only if no clear lies between them.
int MusicStarts(const SilentAudio& audio) {
  int count = 0;
  for (const PlayRecord& record : audio.Played()) {
    count += record.kind == PlayRecord::Kind::Music ? 1 : 0;
  }
  return count;
}

class OptionsTest : public ::testing::Test {
 protected:
  // Takes the options as a parameter so that a derived fixture can prepare the local files; they
  // have to be in place before the app is constructed.
  explicit OptionsTest(GameTestOptions options = {}) : app(std::move(options)) {}
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.StepSeconds(0.3);  // the title music has been asked for
    Main::m_PauseWindow->OpenWindow();
    app.StepSeconds(0.5);
  }

  GameTestApp app;
};

TEST_F(OptionsTest, TogglesShowTheSwitchesAndEachClickWritesTheFile) {
  for (int id : {2202, 2203, 2206, 2207}) {
    EXPECT_TRUE(ToggleOn(id)) << id;
  }
  EXPECT_EQ(app.LocalFile("OptionState"), "");  // nothing written before a change
  const struct {
    int toggle;
    // The file lists music, sound effects, vibration and notice, in that order. From 1,1,1,1 the
    // first click clears the third value, the next the second, the next the fourth, and the last
    // one sets the third again.
    const char* file;
  } clicks[] = {{2206, "1,1,0,1"}, {2202, "1,0,0,1"}, {2207, "1,0,0,0"}, {2206, "1,0,1,0"}};
  for (const auto& click : clicks) {
    ASSERT_TRUE(app.Click(click.toggle));
    EXPECT_EQ(app.LocalFile("OptionState"), click.file) << click.toggle;
  }
  // Sound effects off: effects are silent, the music still follows its own switch.
  app.Audio().ClearPlayed();
  Main::m_SFXManager->PlaySound("a13", false, 1.0f);
  EXPECT_TRUE(app.Audio().Played().empty());
  EXPECT_TRUE(app.Audio().IsMusicPlaying());

  ASSERT_TRUE(app.Click(PauseWindow::kCloseId));
  app.StepSeconds(0.6);
  EXPECT_FALSE(Main::m_PauseWindow->m_isVisible);
  EXPECT_FALSE(app.IsVisible(PauseWindow::kRootId));
}

TEST_F(OptionsTest, MusicSwitchStopsTheMusicAndRestartsIt) {
  ASSERT_TRUE(app.Audio().IsMusicPlaying());
  // Taken after the title music has started, so the restart is measured as a difference of one.
  const int starts = MusicStarts(app.Audio());
  ASSERT_TRUE(app.Click(PauseWindow::kBgmId));
  EXPECT_FALSE(app.Audio().IsMusicPlaying());
  // The remembered name is emptied along with the stop, yet switching on again brings back the
  // title theme, as the last played record shows.
  EXPECT_EQ(Main::m_SFXManager->m_LastPlayBGMFileName, "");
  ASSERT_TRUE(app.Click(PauseWindow::kBgmId));
  EXPECT_TRUE(app.Audio().IsMusicPlaying());
  EXPECT_EQ(MusicStarts(app.Audio()), starts + 1);
  EXPECT_EQ(app.Audio().Played().back().name, "Casual Theme #5");
  EXPECT_EQ(app.LocalFile("OptionState"), "1,1,1,1");
}

TEST_F(OptionsTest, BattleMusicIsOneOfTheFiveBattleClips) {
  std::set<std::string> played;
  for (int i = 0; i < 10; ++i) {
    // Cleared in each round, so that exactly one record belongs to this call.
    app.Audio().ClearPlayed();
    Main::m_SFXManager->PlaySound("Battle", true, 1.0f);
    ASSERT_EQ(app.Audio().Played().size(), 1u);
    played.insert(app.Audio().Played().back().name);
  }
  for (const std::string& name : played) {
    // "Battle0" has 7 characters, so index 7 is the digit. The length is tested first and keeps
    // that index in range. Ten rounds need not reach all five clips, so the test does not ask for
    // it.
    EXPECT_TRUE(name.size() == 8 && name.starts_with("Battle0") && name[7] >= '1' && name[7] <= '5') << name;
  }
}

class SavedOptionsTest : public OptionsTest {
 protected:
  SavedOptionsTest() : OptionsTest(Options()) {}
  // Static because it runs before the base class, and with it the app, has been constructed.
  static GameTestOptions Options() {
    GameTestOptions options;
    options.localFiles["OptionState"] = "0,1,0,1";
    return options;
  }
};

TEST_F(SavedOptionsTest, SavedSwitchesAreShownAndSilenceTheTitleMusic) {
  EXPECT_FALSE(ToggleOn(PauseWindow::kBgmId));
  EXPECT_TRUE(ToggleOn(PauseWindow::kSoundId));
  EXPECT_FALSE(ToggleOn(PauseWindow::kVibrationId));
  EXPECT_TRUE(ToggleOn(PauseWindow::kNoticeId));
  EXPECT_FALSE(app.Audio().IsMusicPlaying());
  // Zero starts, not just silence now: the title music was not begun and then stopped.
  EXPECT_EQ(MusicStarts(app.Audio()), 0);
}

TEST(TutorialWindowTest, ShowsThePictureOfThePlayersLanguageAndClosesAtOnce) {
  for (const auto& [language, picture] :
       {std::pair{SystemLanguage::Korean, "tutorial_kor"}, std::pair{SystemLanguage::English, "tutorial_eng"}}) {
    GameTestOptions options;
    options.language = language;
    GameTestApp app(std::move(options));
    ASSERT_TRUE(app.Built()) << app.BuildError();
    app.StepFrames(1);
    EXPECT_FALSE(app.IsVisible(TutorialWindow::kRootId));
    Main::m_TutorialWindow->OpenWindow();
    app.StepFrames(1);
    EXPECT_TRUE(app.IsVisible(TutorialWindow::kPictureId));
    EXPECT_EQ(Main::m_TutorialWindow->m_Picture->SpriteName(), picture);
    ASSERT_TRUE(app.Click(TutorialWindow::kCloseId));
    // No time is stepped after the click: this window closes without the hide effect that the
    // options window waits for.
    EXPECT_FALSE(app.IsVisible(TutorialWindow::kRootId));
    EXPECT_FALSE(Main::m_TutorialWindow->m_isVisible);
  }
}

}  // namespace
}  // namespace cv::test
