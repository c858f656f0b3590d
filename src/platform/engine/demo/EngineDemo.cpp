// The engine's demo: a few nodes tweened with each easing, routines and delayed calls, run for
// three seconds at 30 frames per second; prints what happened.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Format.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Scene.h"

namespace {

using namespace cv;

// Bounces its node left and right with one easing, counting the legs it completed.
class Bouncer final : public Component {
 public:
  Bouncer(Ease ease, int* legs) : m_ease(ease), m_legs(legs) {}

  void Start() override { Leg(); }

 private:
  // Each completed tween starts the next through its callback, so the chain never ends by itself.
  // The flag flips before the move, which makes the first leg go right, away from the start at x =
  // -300. The callback captures this, so the component must still exist whenever a leg completes.
  void Leg() {
    m_right = !m_right;
    GetScene()->Tweens().MoveLocalX(GetNode(), m_right ? 300.0f : -300.0f, 0.5f).SetEase(m_ease).OnComplete([this] {
      ++*m_legs;
      Leg();
    });
  }

  Ease m_ease;
  int* m_legs;
  bool m_right = false;
};

class Ticker final : public Component {
 public:
  int ticks = 0;
  void Start() override { StartRoutine(Tick()); }

 private:
  // The wait comes before the count, so the first tick falls after about one second, not at the
  // start. The endless loop is harmless to the frame loop because it suspends at each co_await.
  Routine Tick() {
    for (;;) {
      co_await WaitForSeconds(1.0f);
      ++ticks;
    }
  }
};

}  // namespace

int main() {
  SystemClock clock;
  Scene scene(clock);
  const std::vector<std::pair<const char*, Ease>> easings = {
      {"Linear", Ease::Linear}, {"OutQuart", Ease::OutQuart},   {"InOutQuart", Ease::InOutQuart},
      {"InBack", Ease::InBack}, {"InOutCirc", Ease::InOutCirc}, {"InCirc", Ease::InCirc},
  };
  // Sized once and never grown, because each Bouncer keeps a pointer to its element and a
  // reallocation would leave those pointers dangling.
  std::vector<int> legs(easings.size(), 0);
  for (std::size_t i = 0; i < easings.size(); ++i) {
    Node& node = scene.Root().CreateChild(easings[i].first);
    // Rows lie 120 apart, from y = 300 for the first easing down to -300 for the sixth.
    node.localPosition = {-300.0f, 300.0f - 120.0f * static_cast<float>(i), 0.0f};
    node.AddComponent<Bouncer>(easings[i].second, &legs[i]);
  }
  auto& ticker = scene.Root().AddComponent<Ticker>();
  bool delayedFired = false;
  scene.Tweens().DelayedCall(1.5f, [&delayedFired] { delayedFired = true; });

  RealFrameDriver driver(scene, clock);
  const double start = clock.MonotonicSeconds();
  driver.Run([&] { return clock.MonotonicSeconds() - start < 3.0; });

  std::printf("%s\n", Format("Engine demo: {0} frames in {1:F2} s at a target of {2} per second.",
                             scene.GetTime().frameCount, clock.MonotonicSeconds() - start, driver.FrameRate())
                          .c_str());
  for (std::size_t i = 0; i < easings.size(); ++i) {
    // Index i finds the node of easing i because the children were created in that order under a
    // root that had no others.
    const Node& node = scene.Root().Child(i);
    std::printf("%s\n", Format("  {0,-10} node: {1} half-second legs, now at x = {2:F1}", easings[i].first, legs[i],
                               node.localPosition.x)
                            .c_str());
  }
  std::printf("%s\n", Format("  routine ticks: {0}; delayed call at 1.5 s fired: {1}", ticker.ticks,
                             delayedFired ? "yes" : "no")
                          .c_str());
  // Two ticks are enough, since the third falls due just as the three-second run ends.
  return delayedFired && ticker.ticks >= 2 ? 0 : 1;
}
