// The room-state machine on the game scene: the entry actions, the "once" rule, the login
// suspension and the start at the title.
#include <gtest/gtest.h>

#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/Stage.h"
#include "platform/audio/SilentAudio.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Built()) << app.BuildError();
    stage = Main::m_Stage;
    ASSERT_NE(stage, nullptr);
  }
  int OverlayOpenings() const { return Main::m_LoadingWindow->m_OpenCnt; }

  GameTestApp app;
  Stage* stage = nullptr;
};

TEST_F(StageTest, FirstStepPlaysTheTitleMusicAndGoesToTheTitle) {
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::NONE);
  app.StepFrames(2);  // the scene asks for a 0.1 s start delay
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::NONE);
  EXPECT_TRUE(app.Audio().Played().empty());
  app.StepSeconds(0.2);
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::TITLE);
  EXPECT_TRUE(stage->m_StateChangeOnceAction);  // the title step ran
  ASSERT_EQ(app.Audio().Played().size(), 1u);
  const PlayRecord& music = app.Audio().Played().front();
  EXPECT_EQ(music.kind, PlayRecord::Kind::Music);
  EXPECT_EQ(music.name, Stage::kTitleMusic);
  EXPECT_TRUE(music.loop);
  EXPECT_TRUE(app.Audio().IsMusicPlaying());
}

TEST_F(StageTest, EntryActionRunsOncePerChangeAndAgainForTheSameState) {
  app.StepSeconds(1.1);  // the overlay ignores openings in the first second
  stage->SetState(GAMEROOMSTATE::LOBBY);
  app.StepFrames(1);
  EXPECT_EQ(OverlayOpenings(), 1);
  app.StepSeconds(1.5);  // many more steps in the lobby, long enough for the overlay to open again
  EXPECT_EQ(OverlayOpenings(), 1);
  stage->SetState(GAMEROOMSTATE::LOBBY);
  app.StepFrames(1);
  EXPECT_EQ(OverlayOpenings(), 2);
  app.StepSeconds(1.5);
  stage->SetState(GAMEROOMSTATE::SELECTCHAR);
  app.StepFrames(1);
  EXPECT_EQ(OverlayOpenings(), 3);
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::SELECTCHAR);
}

TEST_F(StageTest, ReadyClosesTheRoomThenTurnsIntoPlaying) {
  app.StepSeconds(0.5);
  stage->SetState(GAMEROOMSTATE::READY);
  app.StepFrames(1);
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::READY);
  EXPECT_TRUE(stage->m_StateChangeOnceAction);
  app.StepFrames(2);  // the next step waits a frame, then switches
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::PLAYING);
  EXPECT_TRUE(stage->m_StateChangeOnceAction);
}

// Stands in for the login request: the answer sets the title and then the lobby while the request
// routine is still running.
Routine FakeLoginRequest(Stage* stage, int* finished) {
  co_await WaitForSeconds(0.3f);
  stage->SetState(GAMEROOMSTATE::TITLE);
  stage->SetState(GAMEROOMSTATE::LOBBY);
  co_await WaitForSeconds(0.3f);
  ++*finished;
}

TEST_F(StageTest, LoginSuspendsTheMachineUntilTheRequestHasFinished) {
  int started = 0;
  int finished = 0;
  stage->m_StartLoginRequest = [this, &started, &finished] {
    ++started;
    return FakeLoginRequest(stage, &finished);
  };
  app.StepSeconds(1.1);
  stage->SetState(GAMEROOMSTATE::LOGIN);
  app.StepFrames(1);
  EXPECT_EQ(started, 1);

  app.StepSeconds(0.45);  // the answer has set the lobby, the request still runs
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(stage->GetState(), GAMEROOMSTATE::LOBBY);
  EXPECT_EQ(OverlayOpenings(), 0);  // no step while suspended

  app.StepSeconds(0.25);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(OverlayOpenings(), 1);  // the next step went straight to the lobby
  EXPECT_EQ(started, 1);
}

TEST_F(StageTest, LoginWithoutARequestOnlyMarksItsStepDone) {
  app.StepSeconds(1.1);
  stage->SetState(GAMEROOMSTATE::LOGIN);
  app.StepFrames(1);
  EXPECT_TRUE(stage->m_StateChangeOnceAction);
  stage->SetState(GAMEROOMSTATE::LOBBY);
  app.StepFrames(1);
  EXPECT_EQ(OverlayOpenings(), 1);  // the machine was not held up
}

}  // namespace
}  // namespace cv::test
