// The scene root on the game scene: start-up, the server clock, and what pause and resume do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LoadingWindow.h"
#include "core/LocalPushManager.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/PauseWindow.h"
#include "core/SFXManager.h"
#include "core/Stage.h"
#include "core/TutorialWindow.h"
#include "core/UserData.h"
#include "core/Vibration1.h"
#include "core/WidgetIDManager.h"
#include "data/GameTableManager.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// Drives Main through a scene's life: the registry it publishes at start-up, its server clock, and
// its reaction to pause and resume. The pause tests share one fixture that builds the app in a
// chosen language, records mission reports and runs one frame. A test then finishes the login,
// plants a running job, pauses, and reads what the notifier recorded. The order matters: before
// the login has finished, pause and resume do nothing.
TEST(MainStartUp, PublishesTheRegistryAndInitialisesEveryWindowOnce) {
  GameTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  EXPECT_EQ(Main::m_UICamera, &app.Host().Camera());
  EXPECT_NE(Main::m_GameTableManager, nullptr);
  EXPECT_TRUE(Main::m_GameTableManager->m_LoadTable);
  EXPECT_NE(Main::m_Stage, nullptr);
  EXPECT_NE(Main::m_UserData, nullptr);
  EXPECT_NE(Main::m_MessageBoxManager, nullptr);
  EXPECT_NE(Main::m_FileIO, nullptr);
  EXPECT_NE(Main::m_PauseWindow, nullptr);
  EXPECT_NE(Main::m_SFXManager, nullptr);
  EXPECT_NE(Main::m_TutorialWindow, nullptr);
  EXPECT_NE(Main::m_MessageTextManager, nullptr);
  EXPECT_NE(Main::m_LoadingWindow, nullptr);
  EXPECT_NE(Main::m_LocalPushManager, nullptr);
  EXPECT_EQ(Main::m_GameServices, &app.Services());
  EXPECT_EQ(Main::m_LoginWindow, nullptr);  // entries of features not in the scene stay empty
  EXPECT_EQ(Main::m_LobbyWindow, nullptr);

  EXPECT_EQ(app.Services().settings.targetFrameRate, 30);
  EXPECT_FALSE(app.Services().settings.runInBackground);
  EXPECT_EQ(Vibration1::ApiLevel(), 26);  // the vibrator's description was read
  // Widget lookup by id already works here, before the first frame has run.
  EXPECT_EQ(WidgetIDManager::FindNodeInID(401)->Name(), "Yes  401");
  EXPECT_TRUE(Main::m_MessageBoxManager->m_InitGUI);
  EXPECT_TRUE(Main::m_PauseWindow->m_InitGUI);
  EXPECT_TRUE(Main::m_TutorialWindow->m_InitGUI);
  EXPECT_EQ(Main::m_Stage->m_FSMStartDelay, true);

  app.StepFrames(1);  // the managers start
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(app.Notifier().Channels().size(), 1u);
  EXPECT_EQ(app.Notifier().Channels()[0].id, LocalPushManager::kChannelId);

  Main::Reset();
  // Reset also reaches static state outside Main: the widget id map is marked as not built and the
  // API level falls from 26 back to 0.
  EXPECT_FALSE(WidgetIDManager::m_Init);
  EXPECT_EQ(Vibration1::ApiLevel(), 0);
}

TEST(MainClock, ServerTimeFollowsTheWallClockEvenAcrossAStall) {
  GameTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  app.StepFrames(1);
  // Planted after a first frame, so the growth checked below comes from the 30 frames alone: 30
  // steps of 1/30 s make 1 s.
  Main::m_ServerTime = 1'000'000.0;
  app.StepFrames(30);
  EXPECT_NEAR(Main::m_ServerTime, 1'000'001.0, 1e-6);
  EXPECT_DOUBLE_EQ(Main::m_LastCheckTime, app.Clock().UnixSeconds());
  // Frame timers are clamped after a stall; the server clock is not.
  app.Clock().SetUnixSeconds(app.Clock().UnixSeconds() + 120.0);
  app.StepFrames(1);
  // The sum is 1,000,001 from before, 120 s of stall and one frame of 1/30 s. A clock fed from
  // clamped frame times would fall far short of it.
  EXPECT_NEAR(Main::m_ServerTime, 1'000'121.0 + 1.0 / 30.0, 1e-6);
}

// Expected texts for one language. They are written out as literals, so a changed entry in the
// game's text tables shows up as a failure.
struct LanguageCase {
  SystemLanguage language;
  std::string contestText;
  std::string jobText;  // job 1 of the table
  std::string unreachableText;
};

// A scene in the given language whose mission reports are recorded.
class PauseFixture {
 protected:
  explicit PauseFixture(SystemLanguage language) : app(Options(language)) {}

  // Runs from SetUp, where a failed assertion keeps the test body from running. The recorder
  // captures this fixture and is stored in a static of Main, so it may be called only while the
  // fixture lives.
  void Prepare() {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    Main::m_MissionReport = [this](int position, int count) { reports.push_back({position, count}); };
    app.StepFrames(1);
  }
  static GameTestOptions Options(SystemLanguage language) {
    GameTestOptions options;
    options.language = language;
    return options;
  }
  // A reference to the notifier's own list, not a snapshot: after a pause or resume the same call
  // shows the new content.
  const std::vector<ScheduledNotification>& Scheduled() { return app.Notifier().Scheduled(); }
  // Writes the switch straight into the window's state, without opening the window or clicking a
  // toggle.
  static void SetNotice(bool on) {
    Main::m_PauseWindow->Options()->m_OptionState[static_cast<std::size_t>(OptionTypeIndex::Notice)] = on ? 1 : 0;
  }
  // A running job that ends `seconds` after the server clock.
  static void RunJob(int seconds) {
    // Clock and end time are set together, so the time left is exactly `seconds`: RunJob(11) puts
    // the end at 5011 against a clock of 5000, and RunJob(-30) gives a job that ended 30 s ago.
    Main::m_ServerTime = 5'000.0;
    Main::m_UserData->m_AlbaIndex = 1;
    Main::m_UserData->m_AlbaEndTime = 5'000 + seconds;
  }

  GameTestApp app;
  std::vector<std::pair<int, int>> reports;
};

class PauseAndResume : public PauseFixture, public ::testing::TestWithParam<LanguageCase> {
 protected:
  // The language is needed while the app is being constructed. GetParam is static, so it can be
  // called here although the TestWithParam base is constructed after PauseFixture.
  PauseAndResume() : PauseFixture(GetParam().language) {}
  void SetUp() override { Prepare(); }
};

// The rules tested here do not depend on the wording, so one language is enough.
class PauseRules : public PauseFixture, public ::testing::Test {
 protected:
  PauseRules() : PauseFixture(SystemLanguage::English) {}
  void SetUp() override { Prepare(); }
};

TEST_P(PauseAndResume, PauseSchedulesTheContestAndTheRunningJob) {
  app.FinishLogin();
  RunJob(3600);
  app.Pause();
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{-1, 0}}));
  // Old notifications are cancelled once per pause, before the new ones are scheduled; the resume
  // below makes it two.
  EXPECT_EQ(app.Notifier().CancelAllCalls(), 1);
  ASSERT_EQ(Scheduled().size(), 2u);
  EXPECT_EQ(Scheduled()[0].notification.title, "Corvinelle");
  EXPECT_EQ(Scheduled()[0].notification.text, GetParam().contestText);
  EXPECT_DOUBLE_EQ(Scheduled()[0].delaySeconds, 300.0);
  EXPECT_EQ(Scheduled()[0].notification.channelId, LocalPushManager::kChannelId);
  EXPECT_EQ(Scheduled()[1].notification.title, "Corvinelle");
  EXPECT_EQ(Scheduled()[1].notification.text, GetParam().jobText);
  EXPECT_DOUBLE_EQ(Scheduled()[1].delaySeconds, 3600.0);

  app.Resume();
  EXPECT_EQ(app.Notifier().CancelAllCalls(), 2);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(app.Toasts().empty());  // the network is reachable
}

TEST_P(PauseAndResume, ResumingUnreachableShowsTheConnectionToast) {
  app.FinishLogin();
  app.Device().SetNetworkReachable(false);
  // No pause came before this: the connection check belongs to resuming itself.
  app.Resume();
  EXPECT_EQ(app.Toasts(), std::vector<std::string>{GetParam().unreachableText});
}

INSTANTIATE_TEST_SUITE_P(Languages, PauseAndResume,
                         ::testing::Values(LanguageCase{SystemLanguage::Korean, "심사가 준비되었어요!",
                                                        "전단지 돌리기 Complete!", "서버와 연결할수 없습니다."},
                                           LanguageCase{SystemLanguage::English, "The contest screening is ready!",
                                                        "Flyer Handout Complete!", "Unable to connect to the server."}),
                         [](const auto& test) {
                           // The returned word becomes the end of the test's name, which must be
                           // unique and may hold only letters, digits and underscores.
                           return test.param.language == SystemLanguage::Korean ? "Korean" : "English";
                         });

TEST_F(PauseRules, OnlyAJobEndingMoreThanTenSecondsAheadIsNotified) {
  app.FinishLogin();
  const struct {
    int secondsLeft;
    bool notified;
  } cases[] = {{11, true}, {10, false}, {0, false}, {-30, false}};
  for (const auto& c : cases) {
    RunJob(c.secondsLeft);
    app.Pause();
    // The contest notification is there in each case, so 1 means that the job was left out. The
    // limit is strict: 11 s left is notified, 10 s is not.
    EXPECT_EQ(Scheduled().size(), c.notified ? 2u : 1u) << c.secondsLeft << " s left";
    if (c.notified) {
      EXPECT_DOUBLE_EQ(Scheduled()[1].delaySeconds, c.secondsLeft);
    }
    // Resuming cancels what was scheduled, so the next case counts from an empty list.
    app.Resume();
  }
}

TEST_F(PauseRules, NoticeOffStillReportsMissionsButLeavesNotificationsAlone) {
  app.FinishLogin();
  RunJob(3600);
  SetNotice(false);
  app.Pause();
  app.Resume();
  EXPECT_EQ(reports.size(), 1u);
  // Zero covers the resume as well: with the switch off, neither side touches the notifier.
  EXPECT_EQ(app.Notifier().CancelAllCalls(), 0);
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(PauseRules, NothingHappensBeforeLoginHasFinished) {
  RunJob(3600);
  // A running job and a lost network would each have a visible effect after login, so silence here
  // shows that the login check comes first.
  app.Device().SetNetworkReachable(false);
  app.Pause();
  app.Resume();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(app.Notifier().CancelAllCalls(), 0);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(app.Toasts().empty());
}

}  // namespace
}  // namespace cv::test
