/*
 * Draws small scenes with the software, null and window renderers and compares chosen pixels, clip
 * state and draw-call counts with values worked out by hand. A typical test creates a renderer,
 * begins a frame, draws, and reads the pixels back into an Image. Clips and the render target are
 * state held by the renderer, so the order of push, pop and SetTarget calls matters throughout.
 * Sample points lie inside the shapes, and colours are compared with a small tolerance, so
 * rounding does not decide a result.
 */
#include <gtest/gtest.h>

#include "PixelTesting.h"
#include "platform/base/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/WindowRenderer.h"

namespace cv {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

TEST(SoftwareRenderer, FillsAndBlendsRectangles) {
  auto renderer = MakeSoftware();
  renderer->BeginFrame(kBlack);
  renderer->FillRect({10, 10, 20, 20}, kRed);
  // Alpha 128 is about half: over red it leaves 255 * 127 / 255 = 127 of red and adds 128 of blue.
  // The two squares overlap from 20 to 30 on both axes, which is where (25, 25) lies.
  renderer->FillRect({20, 20, 20, 20}, {0, 0, 255, 128});
  renderer->EndFrame();
  const Image image = renderer->ReadPixels();
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 64);
  EXPECT_TRUE(Near(image.At(5, 5), kBlack));
  EXPECT_TRUE(Near(image.At(15, 15), kRed));
  EXPECT_TRUE(Near(image.At(25, 25), {127, 0, 128, 255}));  // half blue over red
  EXPECT_TRUE(Near(image.At(35, 35), {0, 0, 128, 255}));    // half blue over black
  // The two fills count; clearing the frame does not.
  EXPECT_EQ(renderer->DrawCalls(), 2);
}

TEST(SoftwareRenderer, DrawsTexturesWithTintFlipAndSourceRect) {
  auto renderer = MakeSoftware();
  Image picture = Image::Filled(2, 1, kRed);
  // Red on the left and blue on the right, so a mirrored drawing can be told from a plain one.
  picture.Set(1, 0, kBlue);
  const auto texture = renderer->CreateTexture(picture);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 2);

  renderer->BeginFrame(kBlack);
  // An empty source rectangle stands for the whole texture. Two pixels stretched over 20 put the
  // colour change at x = 10, and the samples at 2 and 17 keep well away from it.
  renderer->DrawTexture(*texture, {}, {0, 0, 20, 10});
  DrawOptions flipped;
  flipped.flip = Flip::Horizontal;
  renderer->DrawTexture(*texture, {}, {0, 20, 20, 10}, flipped);
  DrawOptions tinted;
  tinted.tint = {255, 255, 255, 128};
  renderer->DrawTexture(*texture, {1, 0, 1, 1}, {40, 0, 10, 10}, tinted);  // the blue pixel only
  DrawOptions turned;
  // Half a turn about the centre keeps the rectangle where it is. The picture is one pixel high,
  // so the result looks like the horizontal flip.
  turned.rotation = 180.0f;
  renderer->DrawTexture(*texture, {}, {0, 40, 20, 10}, turned);
  const Image image = renderer->ReadPixels();

  EXPECT_TRUE(Near(image.At(2, 5), kRed));
  EXPECT_TRUE(Near(image.At(17, 5), kBlue));
  EXPECT_TRUE(Near(image.At(2, 25), kBlue));
  EXPECT_TRUE(Near(image.At(17, 25), kRed));
  EXPECT_TRUE(Near(image.At(45, 5), {0, 0, 128, 255}));
  EXPECT_TRUE(Near(image.At(2, 45), kBlue));
  EXPECT_TRUE(Near(image.At(17, 45), kRed));
}

TEST(SoftwareRenderer, ClipStackIntersectsAndRestores) {
  auto renderer = MakeSoftware();
  renderer->BeginFrame(kBlack);
  renderer->PushClip({0, 0, 32, 64});
  renderer->PushClip({16, 0, 48, 32});  // effective: x 16..32, y 0..32
  renderer->FillRect({0, 0, 64, 64}, kRed);
  ASSERT_TRUE(renderer->CurrentClip().has_value());
  EXPECT_EQ(*renderer->CurrentClip(), (RectF{16, 0, 16, 32}));
  renderer->PopClip();  // back to the left half
  // The fill spans the full width, but the remaining clip ends at x = 32: (10, 45) turns green
  // while (40, 45) stays black.
  renderer->FillRect({0, 40, 64, 10}, kGreen);
  renderer->PushClip({100, 100, 5, 5});  // outside everything: nothing drawn or counted
  const int calls = renderer->DrawCalls();
  renderer->FillRect({0, 0, 64, 64}, kBlue);
  EXPECT_EQ(renderer->DrawCalls(), calls);
  // The first pop removes the clip that lay outside, the second the left half. With the stack
  // empty there is no clip at all, which is reported as nullopt rather than as a full-screen
  // rectangle.
  renderer->PopClip();
  renderer->PopClip();
  EXPECT_FALSE(renderer->CurrentClip().has_value());
  const Image image = renderer->ReadPixels();

  EXPECT_TRUE(Near(image.At(20, 10), kRed));
  EXPECT_TRUE(Near(image.At(10, 10), kBlack));
  EXPECT_TRUE(Near(image.At(40, 10), kBlack));
  EXPECT_TRUE(Near(image.At(20, 35), kBlack));
  EXPECT_TRUE(Near(image.At(10, 45), kGreen));
  EXPECT_TRUE(Near(image.At(40, 45), kBlack));
}

TEST(SoftwareRenderer, RenderTargetRoundTrip) {
  auto renderer = MakeSoftware();
  const auto target = renderer->CreateTarget(16, 8);
  ASSERT_NE(target, nullptr);
  renderer->BeginFrame(kBlack);
  renderer->PushClip({0, 0, 10, 10});  // the screen's clip must not leak into the target
  renderer->SetTarget(target.get());
  EXPECT_FALSE(renderer->CurrentClip().has_value());
  // The fill below covers just the left 8 of 16 columns, so the right half keeps alpha 0. That
  // half must later let the screen show through.
  renderer->Clear(kTransparent);
  renderer->FillRect({0, 0, 8, 8}, kGreen);
  const Image inside = renderer->ReadPixels();
  ASSERT_EQ(inside.width, 16);
  ASSERT_EQ(inside.height, 8);
  EXPECT_TRUE(Near(inside.At(4, 4), kGreen));
  EXPECT_EQ(inside.At(12, 4).a, 0);

  renderer->SetTarget(nullptr);
  // Going back to the screen brings its own clip back. It has to be popped before the next draw,
  // since the area at (32, 32) lies outside its 10 by 10 corner.
  ASSERT_TRUE(renderer->CurrentClip().has_value());
  renderer->PopClip();
  // The 16 by 8 target is drawn at twice its size, so its green half covers x 32 to 48 on the
  // screen. In the image read back from (32, 32), (5, 5) falls in that half and (25, 5) in the
  // transparent one.
  renderer->DrawTexture(*target, {}, {32, 32, 32, 16});
  const Image screen = renderer->ReadPixels({32, 32, 100, 100});  // clamped to the screen
  ASSERT_EQ(screen.width, 32);
  ASSERT_EQ(screen.height, 32);
  EXPECT_TRUE(Near(screen.At(5, 5), kGreen));
  EXPECT_TRUE(Near(screen.At(25, 5), kBlack));  // transparent half of the target
}

// The screen is drawn by our own loops, render targets by SDL: the same drawing must match.
TEST(SoftwareRenderer, ScreenAndRenderTargetDrawTheSame) {
  auto renderer = MakeSoftware(16, 16);
  Image picture = Image::Filled(8, 8, kTransparent);
  // The largest values are 7 * 32 = 224 for red and blue and 40 + 7 * 25 = 215 for alpha, so
  // nothing wraps and each column has its own transparency.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      picture.Set(x, y,
                  {static_cast<std::uint8_t>(x * 32), 200, static_cast<std::uint8_t>(y * 32),
                   static_cast<std::uint8_t>(40 + x * 25)});
    }
  }
  const auto texture = renderer->CreateTexture(picture);
  const auto target = renderer->CreateTarget(16, 16);
  ASSERT_NE(target, nullptr);
  // Starts with its own Clear, so whatever either surface held before has no influence on the
  // comparison.
  const auto draw = [&] {
    renderer->Clear({30, 60, 90, 255});
    renderer->FillRect({0, 0, 16, 4}, {255, 0, 0, 100});
    DrawOptions tinted;
    tinted.tint = {255, 128, 255, 200};
    // This copy covers 2 to 10 on both axes and the next one 8 to 16. Blending is thus compared
    // over the plain background, over the half-transparent bar and, from 8 to 10, over another
    // texture.
    renderer->DrawTexture(*texture, {}, {2, 2, 8, 8}, tinted);
    renderer->DrawTexture(*texture, {}, {8, 8, 8, 8});
  };
  renderer->BeginFrame(kBlack);
  draw();
  const Image screen = renderer->ReadPixels();
  renderer->SetTarget(target.get());
  draw();
  const Image offscreen = renderer->ReadPixels();
  ASSERT_EQ(screen.rgba.size(), offscreen.rgba.size());
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // One step wider than the default tolerance, to leave room for the two drawing paths
      // rounding differently.
      EXPECT_TRUE(Near(screen.At(x, y), offscreen.At(x, y), 3)) << "at " << x << ", " << y;
    }
  }
}

TEST(SoftwareRenderer, RefusesPlainTexturesAsTargetsAndBadImages) {
  auto renderer = MakeSoftware();
  const auto texture = renderer->CreateTexture(Image::Filled(2, 2, kRed));
  LogCapture log;
  renderer->SetTarget(texture.get());
  // A null target means the screen, so the refused call leaves drawing where it was.
  EXPECT_EQ(renderer->CurrentTarget(), nullptr);
  // A 3 by 3 image needs 36 bytes, not 3. The refusal gives null and a log line that states the
  // size.
  EXPECT_EQ(renderer->CreateTexture(Image{3, 3, {1, 2, 3}}), nullptr);
  EXPECT_EQ(renderer->CreateTarget(0, 5), nullptr);
  EXPECT_TRUE(log.Contains("CreateTarget"));
  EXPECT_TRUE(log.Contains("3 x 3"));
}

TEST(SoftwareRenderer, TextureOutlivingItsRendererIsHarmless) {
  auto renderer = MakeSoftware();
  auto texture = renderer->CreateTexture(Image::Filled(2, 2, kRed));
  renderer.reset();
  EXPECT_EQ(texture->Width(), 2);
  texture.reset();  // must not touch the destroyed SDL renderer (ASan would tell)
}

TEST(NullRenderer, KeepsSizesAndCountsDrawCalls) {
  NullRenderer renderer({720, 1280});
  // No pixel data is supplied: this renderer takes the size alone, where the software renderer
  // refuses an image whose bytes do not match its size.
  const auto texture = renderer.CreateTexture(Image{30, 20, {}});
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 30);
  EXPECT_EQ(texture->Height(), 20);
  renderer.BeginFrame(kBlack);
  renderer.DrawTexture(*texture, {}, {0, 0, 30, 20});
  renderer.DrawNineSlice(*texture, {5, 5, 5, 5}, {0, 0, 100, 100});
  renderer.FillRect({0, 0, 0, 10}, kRed);  // empty: not a draw call
  renderer.EndFrame();
  // One call for the texture and nine for the nine-slice, whose 5-pixel borders leave all its
  // pieces non-empty; the zero-width fill adds none.
  EXPECT_EQ(renderer.DrawCalls(), 10);
  const Image pixels = renderer.ReadPixels({0, 0, 8, 4});
  EXPECT_EQ(pixels.width, 8);
  EXPECT_EQ(pixels.rgba.size(), 8u * 4u * 4u);
}

TEST(WindowRenderer, DrawsAndPresentsOnAWindow) {
  WindowOptions options;
  options.width = 90;
  options.height = 160;
  options.vsync = false;
  auto renderer = WindowRenderer::Create(options);
  // Without a usable video driver Create returns null, and the test is skipped rather than failed.
  if (!renderer) {
    GTEST_SKIP() << "no SDL video driver (the tests set SDL_VIDEODRIVER=dummy)";
  }
  EXPECT_EQ(renderer->WindowSize(), (SizeI{90, 160}));
  const SizeI screen = renderer->OutputSize();
  // Checked loosely because the output is measured in pixels and can differ from the window size
  // on a scaled display.
  EXPECT_GT(screen.w, 0);
  const auto target = renderer->CreateTarget(8, 8);
  ASSERT_NE(target, nullptr);
  renderer->BeginFrame(kBlack);
  renderer->SetTarget(target.get());
  EXPECT_EQ(renderer->OutputSize(), screen);  // the screen's, whatever the target
  renderer->Clear(kRed);
  renderer->SetTarget(nullptr);
  renderer->DrawTexture(*target, {}, {0, 0, 8, 8});
  // Read before EndFrame presents the frame, as SDL does not promise that the back buffer keeps
  // its contents afterwards.
  EXPECT_TRUE(Near(renderer->ReadPixels({0, 0, 4, 4}).At(1, 1), kRed));
  renderer->EndFrame();
}

}  // namespace
}  // namespace cv
