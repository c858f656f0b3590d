/*
 * Checks when coroutines started on a component suspend, resume and end. The small routines below
 * write to a journal or mark the current frame number on a shared Host, and the tests step the
 * manual clock and compare frames or order. StartRoutine runs a routine at once up to its first
 * real wait, so some entries exist before any frame is stepped.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace cv::test {
namespace {

// Runs whatever routine a test hands it and notes the frame at each step.
class Host final : public Component {
 public:
  std::vector<std::int64_t> frames;
  void Mark() { frames.push_back(GetTime().frameCount); }
};

// Marks before and after the wait, so the difference between the two entries is the length of the
// wait in frames.
Routine WaitSeconds(Host* host, float seconds) {
  host->Mark();
  co_await WaitForSeconds(seconds);
  host->Mark();
}

// Marks only after the wait, unlike WaitSeconds, so it adds a single entry.
Routine WaitRealtime(Host* host, float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  host->Mark();
}

Routine Child(Host* host, std::vector<std::string>* journal) {
  journal->push_back("child starts");
  co_await WaitForSeconds(0.5f);
  journal->push_back("child ends");
  host->Mark();
}

Routine Parent(Host* host, std::vector<std::string>* journal) {
  journal->push_back("parent starts");
  co_await Child(host, journal);
  journal->push_back("parent resumes");
  host->Mark();
}

Routine Instant(std::vector<std::string>* journal) {
  journal->push_back("instant");
  co_return;
}

Routine AwaitsInstant(std::vector<std::string>* journal) {
  co_await Instant(journal);
  journal->push_back("after instant");
}

// Never ends by itself, so the counter shows in how many frames it was still being resumed.
Routine Forever(int* counter) {
  for (;;) {
    co_await NextFrame();
    ++*counter;
  }
}

Routine Until(bool* flag, Host* host) {
  // The pointer is captured, so each check reads the flag's current value and not the one at the
  // start.
  co_await WaitUntil([flag] { return *flag; });
  host->Mark();
}

class RoutineTest : public EngineTest {
 protected:
  Host& host = scene.Root().CreateChild("host").AddComponent<Host>();
};

TEST_F(RoutineTest, WaitForSecondsEndsOnTheFrameTheTimeIsReached) {
  struct Case {
    float seconds;
    std::int64_t framesLater;
  };
  // At 30 frames per second 0.1 seconds is 3 frames, and 0.05 seconds is 1.5 frames, which ends on
  // the 2nd. A wait of zero still takes one frame.
  for (const Case c : {Case{0.1f, 3}, Case{1.0f, 30}, Case{0.5f, 15}, Case{0.0f, 1}, Case{0.05f, 2}}) {
    host.frames.clear();
    host.StartRoutine(WaitSeconds(&host, c.seconds));
    // Two seconds outlast the longest wait in the table, so both marks are present.
    driver.StepSeconds(2.0);
    ASSERT_EQ(host.frames.size(), 2u) << c.seconds;
    EXPECT_EQ(host.frames[1] - host.frames[0], c.framesLater) << c.seconds;
  }
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
  scene.GetTime().timeScale = 0.5f;
  host.StartRoutine(WaitSeconds(&host, 1.0f));
  host.StartRoutine(WaitRealtime(&host, 1.0f));
  const std::int64_t start = Frame();
  driver.StepSeconds(3.0);
  // The first entry is the scaled routine's mark at its start. At half speed its one second takes
  // two real seconds, or 60 frames, so the realtime mark comes before it.
  ASSERT_EQ(host.frames.size(), 3u);
  EXPECT_EQ(host.frames[1] - start, 30);  // realtime
  EXPECT_EQ(host.frames[2] - start, 60);  // scaled by one half
}

TEST_F(RoutineTest, ParentWaitsForChildAndResumesTheSameFrame) {
  std::vector<std::string> journal;
  RoutineRef ref = host.StartRoutine(Parent(&host, &journal));
  EXPECT_EQ(journal, (std::vector<std::string>{"parent starts", "child starts"}));
  EXPECT_FALSE(ref.IsDone());
  driver.StepSeconds(1.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent resumes"}));
  ASSERT_EQ(host.frames.size(), 2u);
  // Child and parent mark the same frame, so waiting on a child adds no frame of delay.
  EXPECT_EQ(host.frames[0], host.frames[1]);
  EXPECT_TRUE(ref.IsDone());
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceDoesNotSuspend) {
  std::vector<std::string> journal;
  RoutineRef ref = host.StartRoutine(AwaitsInstant(&journal));
  EXPECT_EQ(journal, (std::vector<std::string>{"instant", "after instant"}));
  EXPECT_TRUE(ref.IsDone());
}

TEST_F(RoutineTest, AwaitingAStartedRoutineByItsRef) {
  std::vector<std::string> journal;
  RoutineRef child = host.StartRoutine(Child(&host, &journal));
  struct Waiter {
    // A coroutine keeps copies of its parameters, so the ref and the pointer stay valid after Run
    // has returned to its caller.
    static Routine Run(RoutineRef c, std::vector<std::string>* j) {
      co_await c;
      j->push_back("waiter");
    }
  };
  host.StartRoutine(Waiter::Run(child, &journal));
  driver.StepSeconds(1.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"child starts", "child ends", "waiter"}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  bool flag = false;
  host.StartRoutine(Until(&flag, &host));
  driver.StepFrames(5);
  EXPECT_TRUE(host.frames.empty());
  flag = true;
  driver.StepFrames(1);
  EXPECT_EQ(host.frames.size(), 1u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAndWhenStopped) {
  int a = 0;
  int b = 0;
  Node& owner = scene.Root().CreateChild("owner");
  auto& other = owner.AddComponent<Host>();
  other.StartRoutine(Forever(&a));
  RoutineRef stopped = host.StartRoutine(Forever(&b));
  driver.StepFrames(3);
  EXPECT_EQ(a, 3);
  stopped.Stop();
  owner.Destroy();
  driver.StepFrames(3);
  // The count stays at 3 although a destroyed node lives until the end of its frame, so its
  // routines get no further step in that frame.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsEveryRoutineOfTheComponent) {
  int count = 0;
  host.StartRoutine(Forever(&count));
  host.StartRoutine(Forever(&count));
  driver.StepFrames(1);
  host.StopAllRoutines();
  driver.StepFrames(2);
  // Two routines ran for one frame each before the stop, and the two frames after it add nothing.
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace cv::test
