// One frame (update and draw) of the widget gallery filled to 300 widgets at 720 x 1280: on the
// software renderer (argument 1), and on the null renderer (0) for the UI's own share of it.
#include <benchmark/benchmark.h>

#include "platform/engine/Node.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/gallery/GalleryWindow.h"

namespace {

constexpr int kWidgets = 300;

int ActiveWidgets(const cv::Node& root) {
  return static_cast<int>(root.GetComponentsInChildren<cv::UIWidget>().size());
}

void BM_GalleryFrame(benchmark::State& state) {
  cv::GalleryWindow::Register();
  cv::TestAppOptions options;
  options.softwareRenderer = state.range(0) != 0;
  cv::TestApp app(std::move(options));
  cv::Node* gallery = app.Load(cv::GalleryWindow::kLayout);
  if (gallery == nullptr) {
    state.SkipWithError("gallery layout did not load");
    return;
  }
  auto* window = gallery->GetComponent<cv::GalleryWindow>();
  app.StepFrames(1);
  window->FillRows(0);
  const int base = ActiveWidgets(app.RootNode());
  window->FillRows((kWidgets - base + 1) / 2);  // a row is a sprite and a label
  app.StepFrames(30);                           // textures made, particles flying
  for (auto _ : state) {
    app.StepFrames(1);
  }
  state.counters["widgets"] = ActiveWidgets(app.RootNode());
}
BENCHMARK(BM_GalleryFrame)->ArgName("software")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
