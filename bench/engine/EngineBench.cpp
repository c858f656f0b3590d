// One frame of 1,000 nodes, each with an updating component, and 500 running tweens.
#include <benchmark/benchmark.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Scene.h"

namespace {

using namespace cv;

class Spinner final : public Component {
 public:
  void Update() override { GetNode().localRotation += 90.0f * GetTime().deltaTime; }
};

void BM_FrameOf1000NodesAnd500Tweens(benchmark::State& state) {
  ManualClock clock;
  Scene scene(clock);
  ManualFrameDriver driver(scene, clock);
  std::vector<Node*> nodes;
  for (int window = 0; window < 20; ++window) {
    Node& parent = scene.Root().CreateChild("window");
    for (int i = 0; i < 50; ++i) {
      Node& n = parent.CreateChild("row");
      n.AddComponent<Spinner>();
      nodes.push_back(&n);
    }
  }
  // Tweens that never end during the run: a long move and a long value each.
  for (std::size_t i = 0; i < 250; ++i) {
    scene.Tweens().MoveLocal(*nodes[i], {500, 500, 0}, 1e6f).SetEase(Ease::OutQuart);
    scene.Tweens().Value(0, 1, 1e6f, [n = nodes[i]](float v) { n->localScale.x = 1.0f + v; }).SetOwner(*nodes[i]);
  }
  driver.StepFrames(2);
  for (auto _ : state) {
    driver.StepFrames(1);
  }
  state.counters["tweens"] = static_cast<double>(scene.Tweens().Count());
}
BENCHMARK(BM_FrameOf1000NodesAnd500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
