// One frame of the lobby (update and draw, software renderer, 720 x 1280) after a login, under the
// currency panel, with both countdowns showing a new text on that frame, as on the frame where a
// second turns (the lobby's busiest). Target: under 8 ms, half a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <utility>

#include "LobbyTestApp.h"
#include "core/UserData.h"

namespace cv::test {
namespace {

constexpr std::int64_t kVoteLockLeft = 3725;
constexpr std::int64_t kEvaluationLeft = 7205;

void BM_LobbyFrame(benchmark::State& state) {
  GameTestOptions options;
  options.app.softwareRenderer = true;
  LobbyTestApp app(std::move(options));
  if (!app.Built()) {
    state.SkipWithError(app.BuildError().c_str());
    return;
  }
  if (!app.LogIn()) {
    state.SkipWithError("the lobby did not open after the login");
    return;
  }
  UserData& user = *Main::m_UserData;
  const auto now = static_cast<std::int64_t>(Main::m_ServerTime);
  user.m_VoteLockEndTime = now + kVoteLockLeft;
  user.m_EvaluationEndTime = now + kEvaluationLeft;
  LobbyWindow& lobby = app.Lobby();
  app.StepSeconds(1.0);

  for (auto _ : state) {
    ++user.m_VoteLockEndTime;
    ++user.m_EvaluationEndTime;
    lobby.fUpdateVoteTime = 0.0f;
    lobby.fUpdateEvaluationTime = 0.0f;
    app.StepFrames(1);
  }
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cv::test
