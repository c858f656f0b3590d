/*
 * Loads fixture sprites through a SpriteCache and checks lookups, sizes, borders and the pixels
 * drawn from them. The renderer is built before the cache, because the cache takes it by
 * reference, and is destroyed after it. Drawing checks run BeginFrame, one draw call and
 * ReadPixels in that order, then compare single pixels with a tolerance. A NullRenderer serves
 * where only sizes and lookups matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "PixelTesting.h"
#include "platform/base/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteCache.h"

namespace cv {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

int Occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  // The search resumes one character after the last hit, so overlapping matches count too: "aa" in
  // "aaa" gives 2.
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

TEST(SpriteCache, LoadsSvgAndPngOnceAndDrawsThem) {
  auto renderer = MakeSoftware();
  SpriteCache cache(*renderer, kFixtures);
  const Sprite* box = cache.Get("red_box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 20);
  EXPECT_EQ(box->Height(), 10);
  EXPECT_TRUE(box->border.IsZero());
  // Compares addresses, so loading an equal sprite a second time would fail here.
  EXPECT_EQ(cache.Get("red_box"), box);

  const Sprite* slice = cache.Get("slice");
  ASSERT_NE(slice, nullptr);
  EXPECT_EQ(slice->border, (Border{4, 4, 4, 4}));

  renderer->BeginFrame(kBlack);
  renderer->DrawTexture(*box->texture, {}, {0, 0, 20, 10});
  const Image image = renderer->ReadPixels();
  EXPECT_TRUE(Near(image.At(5, 5), kRed));
  EXPECT_TRUE(Near(image.At(15, 5), {0, 0, 128, 255}, 3));  // half-transparent blue over black
}

TEST(SpriteCache, MissingOrBrokenSpritesGiveNullAndAreLoggedOnce) {
  auto renderer = MakeSoftware();
  SpriteCache cache(*renderer, kFixtures);
  LogCapture log;
  EXPECT_EQ(cache.Get("no_such_sprite"), nullptr);
  EXPECT_EQ(cache.Get("no_such_sprite"), nullptr);
  // Two failed lookups but one log line: a miss has to be remembered as well as a hit.
  EXPECT_EQ(Occurrences(log.Text(), "no sprite \"no_such_sprite\""), 1);
  EXPECT_EQ(cache.Get("broken"), nullptr);
  EXPECT_TRUE(log.Contains("broken.png"));
}

TEST(SpriteCache, NullRendererStillKnowsSpriteSizes) {
  NullRenderer renderer;
  SpriteCache cache(renderer, kFixtures);
  const Sprite* box = cache.Get("red_box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 20);
  EXPECT_EQ(box->Height(), 10);
  EXPECT_EQ(cache.Get("no_such_sprite"), nullptr);
}

TEST(NineSlice, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
  auto renderer = MakeSoftware();
  SpriteCache cache(*renderer, kFixtures);
  const Sprite* slice = cache.Get("slice");
  ASSERT_NE(slice, nullptr);
  renderer->BeginFrame(kBlack);
  // Borders of 4 on a 40 by 32 target leave the centre x 4 to 35 and y 4 to 27, so (38, 30) is a
  // corner and (38, 16) the right edge.
  renderer->DrawNineSlice(*slice->texture, slice->border, {0, 0, 40, 32});
  const Image image = renderer->ReadPixels();

  struct Probe {
    int x, y;
    Color expected;
  };
  const Probe probes[] = {
      {1, 1, kRed},    {2, 2, kRed},    {38, 30, kRed},   {37, 2, kRed},                       // corners, 4 pixels each
      {6, 6, kBlue},   {33, 25, kBlue}, {20, 16, kBlue},                                       // centre reaches 4 px in
      {20, 1, kGreen}, {1, 16, kGreen}, {38, 16, kGreen}, {20, 30, kGreen}, {45, 16, kBlack},  // outside dst
  };
  for (const Probe& probe : probes) {
    EXPECT_TRUE(Near(image.At(probe.x, probe.y), probe.expected, 8)) << "at " << probe.x << ", " << probe.y;
  }
}

TEST(NineSlice, BorderWiderThanTheDestinationShrinksToFit) {
  auto renderer = MakeSoftware();
  SpriteCache cache(*renderer, kFixtures);
  const Sprite* slice = cache.Get("slice");
  ASSERT_NE(slice, nullptr);
  renderer->BeginFrame(kBlack);
  // Two borders of 4 need 8 pixels and the target has 4, so the corners must shrink. Opposite
  // corners stay red, and (4, 4) lies just outside.
  renderer->DrawNineSlice(*slice->texture, slice->border, {0, 0, 4, 4});
  const Image image = renderer->ReadPixels();
  EXPECT_TRUE(Near(image.At(0, 0), kRed, 8));
  EXPECT_TRUE(Near(image.At(3, 3), kRed, 8));
  EXPECT_TRUE(Near(image.At(4, 4), kBlack));
}

}  // namespace
}  // namespace cv
