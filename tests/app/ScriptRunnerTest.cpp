// The script runner on the game scene: waits for room states, clicks, expectations that pass and
// fail with the line and what was seen, time-outs, screenshots, and the game quitting the session.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ScriptRunner.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "net/NetFeature.h"
#include "platform/http/InProcessHttpClient.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// The net feature is given the HTTP client by reference, so the client must be built before the
// app that uses these options and destroyed after it.
GameTestOptions WithLoginWindow(HttpClient& http) {
  GameTestOptions options;
  options.features.push_back(MakeNetFeature({http, "http://127.0.0.1:1/", "runner-test-key-0123456789abcdef", {}, {}}));
  return options;
}

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Built()) << app.BuildError(); }

  // Every call makes a new runner on the same app, so the scene and its clock carry on from one
  // script to the next within a test. The name "t.txt" is what the messages start with.
  ScriptOutcome Run(const std::string& text) {
    const Script script = ParseScript(text, "t.txt");
    // front() is evaluated only when the expectation fails, which is when the error list has an
    // entry to show.
    EXPECT_TRUE(script.Ok()) << script.m_Errors.front();
    ScriptHooks hooks;
    // Reads the stage anew at each call, so a waiting script sees the state change.
    hooks.roomState = [] {
      return std::optional(RoomStateView{Main::m_Stage->GetState(), Main::m_Stage->m_StateChangeOnceAction});
    };
    hooks.quitRequested = [this] { return app.Device().QuitRequested(); };
    hooks.beforeFrame = [this] { ++framesSeen; };
    return ScriptRunner(app, hooks, shots.Path() / "shots", "t.txt").Run(script);
  }

  // Declared before the app on purpose: members are built in order, and the app's options refer to
  // this client.
  InProcessHttpClient http;  // no answers: the login, two seconds in, breaks
  GameTestApp app{WithLoginWindow(http)};
  TempFolder shots;
  int framesSeen = 0;
};

TEST_F(ScriptRunnerTest, PassingSessionWaitsClicksAndWritesScreenshots) {
  const ScriptOutcome outcome =
      Run("wait-state TITLE 1\n"
          "expect-visible 100 true\n"  // the title's entry action has run: the login window is up
          "expect-visible 400 false\n"
          "pause\n"
          "resume\n"
          "wait 0.5\n"
          "screenshot title\n");
  EXPECT_EQ(outcome.m_ExitCode, ScriptOutcome::kPassed) << outcome.m_Message;
  EXPECT_EQ(outcome.m_Message, "t.txt: ran to its end");
  EXPECT_GE(framesSeen, 15);  // every stepped frame went through the hook
  // The script gives the name without an extension and the file gets ".png". The size limit tells
  // a real picture from an empty or cut-off file.
  EXPECT_GT(std::filesystem::file_size(shots.Path() / "shots" / "title.png"), 1000u);
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndWhatWasSeen) {
  const std::pair<std::string, std::string> cases[] = {
      {"wait 0.2\nexpect-label 405 nope\n", "t.txt:2: expect-label 405 nope: expected \"nope\", saw \"\""},
      {"expect-visible 400 true\n", "t.txt:1: expect-visible 400 true: expected visible, saw it hidden"},
      {"wait-state LOBBY 1\n", "t.txt:1: wait-state LOBBY 1: still TITLE after 1 s"},
      {"click 403\n", "t.txt:1: click 403: not visible, so not clicked"},
      {"expect-visible 12345 false\n", "t.txt:1: expect-visible 12345 false: no widget has this id"},
      {"click Main/Nowhere\n", "t.txt:1: click Main/Nowhere: no node at this path"},
  };
  for (const auto& [text, message] : cases) {
    const ScriptOutcome outcome = Run(text);
    EXPECT_EQ(outcome.m_ExitCode, ScriptOutcome::kFailed) << text;
    EXPECT_EQ(outcome.m_Message, message);
  }
}

TEST_F(ScriptRunnerTest, TheGameQuittingEndsTheSession) {
  app.StepFrames(1);
  Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, "bye", -1);
  const ScriptOutcome outcome =
      Run("wait 0.6\n"
          "expect-label 405 bye\n"
          "click 403\n"
          "wait 5\n"
          "expect-visible 400 true\n");
  EXPECT_EQ(outcome.m_ExitCode, ScriptOutcome::kPassed) << outcome.m_Message;
  EXPECT_EQ(outcome.m_Message, "t.txt:3: the game quit during \"click 403\"");
  // The script's own quit also ends the run at its line, with a message of its own, and the line
  // after it is not reached.
  EXPECT_EQ(Run("quit\nexpect-visible 400 true\n").m_Message, "t.txt:1: quit");
}

TEST_F(ScriptRunnerTest, IfRunsItsBlockOnlyWhenTheWidgetIsSoAndAMissingOneIsHidden) {
  // Blocks that must be skipped contain "expect-visible 100 false", which would fail while widget
  // 100 is visible, so a pass proves they were skipped. Blocks that must run leave a screenshot.
  // An unknown id or path simply counts as hidden for an if, although expect-visible fails on it.
  // The "nested" shot proves that skipping an inner block resumes inside the outer one.
  const ScriptOutcome outcome =
      Run("wait-state TITLE 1\n"
          "if visible 100\n"
          "  screenshot shown\n"
          "end\n"
          "if hidden 100\n"
          "  expect-visible 100 false\n"
          "end\n"
          "if visible 12345\n"
          "  expect-visible 100 false\n"
          "end\n"
          "if hidden Main/Nowhere\n"
          "  screenshot missing\n"
          "end\n"
          "if visible 100\n"
          "  if visible 400\n"
          "    expect-visible 100 false\n"
          "  end\n"
          "  screenshot nested\n"
          "end\n");
  EXPECT_EQ(outcome.m_ExitCode, ScriptOutcome::kPassed) << outcome.m_Message;
  for (const char* shot : {"shown.png", "missing.png", "nested.png"}) {
    EXPECT_TRUE(std::filesystem::exists(shots.Path() / "shots" / shot)) << shot;
  }
  // Lines inside a block are numbered from the start of the script, and a failure there ends the
  // run before the quit.
  const ScriptOutcome failed = Run("if visible 100\n  expect-visible 100 false\nend\nquit\n");
  EXPECT_EQ(failed.m_Message, "t.txt:2: expect-visible 100 false: expected hidden, saw it visible");
}

}  // namespace
}  // namespace cv::test
