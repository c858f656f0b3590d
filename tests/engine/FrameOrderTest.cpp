/*
 * Pins down the order in which a scene calls its hooks, within one frame and over the life of a
 * node. Components and phase callbacks append names to a journal, the driver steps whole frames,
 * and the journal is compared with an exact list, so a missing, repeated or misplaced call fails.
 * Several tests clear the journal after a first frame, to keep Awake, OnEnable and Start out of
 * the comparison. The later tests cover deferred destruction, inactive nodes, and the broadcasts
 * for InitGUI and application pause.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace cv::test {
namespace {

// Marks the frame phases from inside a component: two hooks that write every frame, and two
// routines, begun in Start, that write once each and end.
class PhaseRoutines final : public Component {
 public:
  explicit PhaseRoutines(std::vector<std::string>* journal) : m_journal(journal) {}
  void Start() override {
    StartRoutine(EndOfFrame());
    StartRoutine(Timed());
  }
  void Update() override { m_journal->push_back("Update"); }
  void LateUpdate() override { m_journal->push_back("LateUpdate"); }

 private:
  Routine EndOfFrame() {
    // Start runs in the first frame, so this wait ends in that same frame, after drawing.
    co_await WaitForEndOfFrame();
    m_journal->push_back("EndOfFrame");
  }
  Routine Timed() {
    // This resumes one frame after Start, so its entry falls in the second frame.
    co_await NextFrame();
    m_journal->push_back("Routine");
  }
  std::vector<std::string>* m_journal;
};

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
  std::vector<std::string> journal;
  scene.SetInputPhase([&] { journal.push_back("Input"); });
  scene.SetDrawPhase([&] { journal.push_back("Draw"); });
  scene.Root().CreateChild("a").AddComponent<PhaseRoutines>(&journal);
  driver.StepFrames(1);  // Start runs here; the routines begin and wait
  journal.clear();
  // The call has no delay and is queued between steps, so it fires in the tween phase of the next
  // frame.
  scene.Tweens().DelayedCall(0.0f, [&] { journal.push_back("Tween"); });
  driver.StepFrames(1);
  // EndOfFrame is absent because that routine already finished in the first frame, before the
  // journal was cleared.
  const std::vector<std::string> expected = {"Input", "Update", "Routine", "Tween", "LateUpdate", "Draw"};
  EXPECT_EQ(journal, expected);
}

TEST_F(EngineTest, EndOfFrameRoutineRunsAfterLateUpdateAndDrawing) {
  std::vector<std::string> journal;
  scene.SetDrawPhase([&] { journal.push_back("Draw"); });
  scene.Root().CreateChild("a").AddComponent<PhaseRoutines>(&journal);
  driver.StepFrames(1);
  // Start ran in frame 1 and the end-of-frame wait ended the same frame, after drawing.
  const std::vector<std::string> expected = {"Update", "LateUpdate", "Draw", "EndOfFrame"};
  // Timed is still waiting for the second frame, so no Routine entry appears.
  EXPECT_EQ(journal, expected);
}

TEST_F(EngineTest, LifecycleHooksRunOnceInUnityOrder) {
  std::vector<std::string> journal;
  Node& n = scene.Root().CreateChild("n");
  auto& rec = n.AddComponent<Recorder>("r", &journal);
  rec.RecordFrames(true);
  driver.StepFrames(2);
  // Two frames were stepped: Awake, OnEnable and Start appear once, while Update and LateUpdate
  // appear as a pair for each frame.
  const std::vector<std::string> expected = {"r.Awake",      "r.OnEnable", "r.Start",     "r.Update",
                                             "r.LateUpdate", "r.Update",   "r.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
  std::vector<std::string> journal;
  Node& victim = scene.Root().CreateChild("victim");
  victim.AddComponent<Recorder>("v", &journal);
  Node& child = victim.CreateChild("child");
  child.AddComponent<Recorder>("c", &journal);
  driver.StepFrames(1);
  journal.clear();

  // The weak tokens show whether the nodes still exist without touching references that dangle
  // once the frame ends.
  std::weak_ptr<char> life = victim.LifeToken();
  std::weak_ptr<char> childLife = child.LifeToken();
  bool sawItDuringFrame = false;
  // The lookup runs in the draw phase, which shows that the node can still be found late in the
  // frame that destroys it.
  scene.SetDrawPhase([&] { sawItDuringFrame = scene.Find("victim") != nullptr; });
  victim.Destroy();
  child.Destroy();  // destroying a node inside a dying subtree is harmless
  EXPECT_FALSE(life.expired());
  driver.StepFrames(1);
  EXPECT_TRUE(sawItDuringFrame);
  EXPECT_TRUE(life.expired());
  EXPECT_TRUE(childLife.expired());
  EXPECT_EQ(scene.Find("victim"), nullptr);
  // Both OnDisable calls come before any OnDestroy, with parent before child in each round. The
  // child appears once per hook although it was destroyed directly and through its parent.
  const std::vector<std::string> expected = {"v.OnDisable", "c.OnDisable", "v.OnDestroy", "c.OnDestroy"};
  EXPECT_EQ(journal, expected);
}

TEST_F(EngineTest, HandlerMayDestroyItsOwnNodeWhileUpdating) {
  class SelfDestruct final : public Component {
   public:
    // The node asks for its own destruction while the scene is going through its updates; the
    // sibling b must survive this.
    void Update() override { GetNode().Destroy(); }
  };
  Node& a = scene.Root().CreateChild("a");
  a.AddComponent<SelfDestruct>();
  scene.Root().CreateChild("b");
  driver.StepFrames(2);
  EXPECT_EQ(scene.Root().ChildCount(), 1u);
  EXPECT_EQ(scene.Root().Child(0).Name(), "b");
}

TEST_F(EngineTest, InactiveNodesGetNoUpdatesAndWakeWhenActivated) {
  std::vector<std::string> journal;
  auto built = std::make_unique<Node>("window");
  built->SetActive(false);
  // The node is inactive and not yet in the scene when the component is added, so even Awake waits
  // until the first activation.
  built->AddComponent<Recorder>("w", &journal).RecordFrames(true);
  scene.Root().AddChild(std::move(built));
  driver.StepFrames(2);
  EXPECT_TRUE(journal.empty());

  // Find also returns inactive nodes; otherwise the window could not be woken by its path.
  scene.Find("window")->SetActive(true);
  driver.StepFrames(1);
  const std::vector<std::string> expected = {"w.Awake", "w.OnEnable", "w.Start", "w.Update", "w.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(EngineTest, DeactivatingAndReactivatingCallsOnDisableAndOnEnable) {
  std::vector<std::string> journal;
  Node& window = scene.Root().CreateChild("window");
  window.AddComponent<Recorder>("w", &journal);
  Node& hidden = window.CreateChild("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>("h", &journal);
  driver.StepFrames(1);
  journal.clear();
  // No frame is stepped between these calls and the comparison, so the hooks must run inside
  // SetActive itself.
  window.SetActive(false);
  window.SetActive(true);
  const std::vector<std::string> expected = {"w.OnDisable", "w.OnEnable"};
  EXPECT_EQ(journal, expected);  // the inactive child is neither disabled nor woken
}

TEST_F(EngineTest, InitGUIBroadcastReachesInactiveNodes) {
  std::vector<std::string> journal;
  Node& root = scene.Root().CreateChild("Main");
  root.AddComponent<Recorder>("main", &journal);
  Node& hidden = root.CreateChild("Hidden");
  hidden.SetActive(false);
  Node& deep = hidden.CreateChild("Deep");
  // Deep is active itself but sits under an inactive parent, so the broadcast has to walk past
  // that parent to reach it.
  deep.AddComponent<Recorder>("deep", &journal);
  journal.clear();
  root.BroadcastInitGUI();
  const std::vector<std::string> expected = {"main.InitGUI", "deep.InitGUI"};
  EXPECT_EQ(journal, expected);
}

TEST_F(EngineTest, ApplicationPauseReachesActiveComponents) {
  class PauseProbe final : public Component {
   public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  };
  auto& probe = scene.Root().CreateChild("p").AddComponent<PauseProbe>();
  Node& off = scene.Root().CreateChild("off");
  auto& inactive = off.AddComponent<PauseProbe>();
  // This probe was added while its node was active, which shows that the state at the time of the
  // pause is what counts.
  off.SetActive(false);
  scene.SendApplicationPause(true);
  scene.SendApplicationPause(false);
  EXPECT_EQ(probe.calls, (std::vector<bool>{true, false}));
  EXPECT_TRUE(inactive.calls.empty());
}

}  // namespace
}  // namespace cv::test
