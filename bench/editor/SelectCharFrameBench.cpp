// One frame of the dress-up window (update and draw, software renderer, 720 x 1280): the Avatar
// room with a full costume, under the currency panel, and the hair-pin list with every item owned
// (nineteen entries, the first three rows on screen).
#include <benchmark/benchmark.h>

#include "DressUpTestApp.h"
#include "economy/GoldPanel.h"

namespace cv::test {
namespace {

constexpr int kHairPins = 22;

void BM_SelectCharFrame(benchmark::State& state) {
  GameTestOptions options;
  options.app.softwareRenderer = true;
  DressUpTestApp app(std::move(options));
  if (!app.Built()) {
    state.SkipWithError(app.BuildError().c_str());
    return;
  }
  for (const auto& item : app.Tables().m_ITM) {
    item->m_isBuy = 1;
  }
  app.Window().SetChar(FullCostume(app.Tables()));
  Main::m_GoldPanel->OpenWindow();
  app.EnterRoom(RoomType::Avatar);
  if (!app.ClickTab(kHairPins)) {
    state.SkipWithError("no hair-pin tab");
    return;
  }
  app.StepSeconds(1.0);
  state.counters["entries"] = static_cast<double>(app.Entries().size());

  for (auto _ : state) {
    app.StepFrames(1);
  }
}
BENCHMARK(BM_SelectCharFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cv::test
