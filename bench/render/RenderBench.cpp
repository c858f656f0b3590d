// One UI-sized frame on the software back end at 720 x 1280: 300 sprites of mixed sizes (some
// stretched, some 9-sliced, some tinted) and 100 cached text labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Fonts.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/TextCache.h"

namespace cv {
namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 100;

// A soft-edged panel picture so blending does real work.
Image PanelImage(int width, int height, int seed) {
  Image image = Image::Filled(width, height, kTransparent);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distance in pixels to the nearest border. Alpha climbs from 60 at the rim by 40 a pixel:
      // 100 at distance 1, 220 at 4, and from 5 inwards the sum of 260 or more is capped at 255,
      // since the cast would otherwise wrap.
      const int edge = std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
      const auto alpha = static_cast<std::uint8_t>(std::min(255, 60 + edge * 40));
      image.Set(
          x, y,
          {static_cast<std::uint8_t>(seed * 37), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), alpha});
    }
  }
  return image;
}

void UiFrame(benchmark::State& state) {
  // The renderer is declared before the cache and textures made from it, so it is destroyed after
  // them.
  auto renderer = SoftwareRenderer::Create(720, 1280);
  Fonts fonts;
  TextCache texts(*renderer, fonts);
  std::vector<std::unique_ptr<Texture>> textures;
  for (int i = 0; i < 16; ++i) {
    textures.push_back(renderer->CreateTexture(PanelImage(40 + i * 10, 20 + i * 5, i)));  // 40x20 .. 190x95
  }
  std::vector<std::string> labels;
  for (int i = 0; i < kLabels; ++i) {
    // Every label is a different string, 34 of the 100 in Korean, built before the timed loop so
    // that string building isn't measured.
    labels.push_back(i % 3 == 0 ? "코디 " + std::to_string(i) : "Item " + std::to_string(i) + " x3");
  }
  TextStyle style;
  style.size = 26;

  for (auto _ : state) {
    renderer->BeginFrame({40, 30, 50, 255});
    for (int i = 0; i < kSprites; ++i) {
      const Texture& texture = *textures[static_cast<std::size_t>(i % 16)];
      // Both steps share no factor with their modulus, so positions look scattered yet repeat
      // exactly every frame. Sprites start inside the frame but may cross its edge: sprite 70
      // starts at x 610 and is drawn 150 wide.
      const float x = static_cast<float>((i * 53) % 620);
      const float y = static_cast<float>((i * 97) % 1200);
      const auto w = static_cast<float>(texture.Width());
      const auto h = static_cast<float>(texture.Height());
      // The test for 10 comes first, so 20 is 9-sliced although 4 divides it too. That gives 30
      // sliced, 60 tinted and 210 plain sprites.
      if (i % 10 == 0) {
        renderer->DrawNineSlice(texture, {8, 8, 8, 8}, {x, y, w * 1.5f, h * 1.2f});
      } else if (i % 4 == 0) {
        DrawOptions tinted;
        tinted.tint = {255, 200, 220, 180};
        renderer->DrawTexture(texture, {}, {x, y, w * 1.25f, h * 1.25f}, tinted);
      } else {
        renderer->DrawTexture(texture, {}, {x, y, w, h});
      }
    }
    for (int i = 0; i < kLabels; ++i) {
      if (const Texture* label = texts.Get(labels[static_cast<std::size_t>(i)], style)) {
        const auto x = static_cast<float>((i * 71) % 600);
        const auto y = static_cast<float>((i * 113) % 1240);
        renderer->DrawTexture(*label, {},
                              {x, y, static_cast<float>(label->Width()), static_cast<float>(label->Height())});
      }
    }
    renderer->EndFrame();
    texts.EndFrame();
  }
  state.counters["draw_calls"] = static_cast<double>(renderer->DrawCalls()) / static_cast<double>(state.iterations());
}
BENCHMARK(UiFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cv
