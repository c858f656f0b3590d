/*
 * Measures, wraps and renders text in several scripts, then checks the cache that turns labels
 * into textures. The fixture's tests share one Fonts object, loaded before the first of them and
 * released after the last. Sizes are mostly compared with other measurements instead of fixed
 * pixel counts, so the checks do not depend on exact glyph widths. The missing-font test stands
 * outside the fixture and builds its own Fonts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PixelTesting.h"
#include "platform/render/Fonts.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextCache.h"

namespace cv {
namespace {

class Text : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_fonts = std::make_unique<Fonts>(); }
  static void TearDownTestSuite() { s_fonts.reset(); }
  // A fatal failure in SetUp keeps the test body from running, so missing fonts give this one
  // message instead of a string of odd size errors.
  void SetUp() override { ASSERT_TRUE(s_fonts->Ok()) << "fonts-noto-cjk is needed"; }

  static Fonts& F() { return *s_fonts; }
  static inline std::unique_ptr<Fonts> s_fonts;
};

TEST_F(Text, KoreanAndEnglishRenderAndLongerIsWider) {
  const TextStyle style;
  struct Case {
    const char* shorter;
    const char* longer;
  };
  for (const Case& c :
       {Case{"Hello", "Hello, world"}, Case{"안녕", "안녕하세요 코르비넬"}, Case{"옷", "옷 Dress 옷장"}}) {
    const Image image = F().Render(c.shorter, style);
    // A blank image of the right size would pass the checks below, so some drawn pixels are
    // required first.
    EXPECT_GT(InkCount(image), 20) << c.shorter;
    const SizeI small = F().Measure(c.shorter, style);
    EXPECT_EQ(small.w, image.width) << c.shorter;
    EXPECT_EQ(small.h, image.height) << c.shorter;
    EXPECT_GT(F().Measure(c.longer, style).w, small.w) << c.longer;
  }
  TextStyle big;
  big.size = 48;
  EXPECT_GT(F().Measure("Hello", big).h, F().Measure("Hello", style).h);
  EXPECT_EQ(F().Measure("", style).w, 0);
}

TEST_F(Text, ThaiUsesAFaceThatHasItsGlyphs) {
  const TextStyle style;
  const Image a = F().Render("สวัสดี", style);
  const Image b = F().Render("ขอบคุณ", style);
  EXPECT_GT(InkCount(a), 20);
  // Missing glyphs would all be the same box: different words must give different pictures.
  EXPECT_NE(a.rgba, b.rgba);
  EXPECT_GT(F().Measure("สวัสดีครับ Hello", style).w, F().Measure("สวัสดีครับ", style).w);
}

TEST_F(Text, WrapsAtSpacesThaiByCharacterAndBreaksAtNewlines) {
  TextStyle style;
  EXPECT_EQ(F().WrapLines("one\ntwo", style), (std::vector<std::string>{"one", "two"}));
  // A trailing newline opens one more line, which is empty.
  EXPECT_EQ(F().WrapLines("one\n", style), (std::vector<std::string>{"one", ""}));

  // Room for one "Hello world" plus 2 pixels. The break falls on the middle space, and that space
  // belongs to neither line.
  style.wrapWidth = F().Measure("Hello world", style).w + 2;
  EXPECT_EQ(F().WrapLines("Hello world Hello world", style), (std::vector<std::string>{"Hello world", "Hello world"}));

  // The limit is one word's width and the text has no spaces, so the breaks must fall inside the
  // run.
  style.wrapWidth = F().Measure("สวัสดี", style).w;
  const auto thai = F().WrapLines("สวัสดีครับสวัสดีค่ะ", style);
  ASSERT_GE(thai.size(), 3u);
  for (const std::string& line : thai) {
    EXPECT_FALSE(line.empty());
    EXPECT_LE(F().Measure(line, style).w, style.wrapWidth) << line;
    // A line never starts with a mark that belongs on the previous character (here U+0E31, U+0E35, U+0E48).
    EXPECT_NE(line.rfind("\xE0\xB8\xB1", 0), 0u) << line;
    // rfind with position 0 can only match at the start, so a result of 0 would mean the line
    // begins with this mark.
    EXPECT_NE(line.rfind("\xE0\xB8\xB5", 0), 0u) << line;
    EXPECT_NE(line.rfind("\xE0\xB9\x88", 0), 0u) << line;
  }
  std::string joined;
  for (const std::string& line : thai) {
    joined += line;
  }
  // Joining the lines gives back the input, so wrapping neither drops nor repeats a character.
  EXPECT_EQ(joined, "สวัสดีครับสวัสดีค่ะ");

  const SizeI wrapped = F().Measure("Hello world Hello world", {.wrapWidth = F().Measure("Hello world", {}).w + 2});
  EXPECT_GT(wrapped.h, F().Measure("Hello world", {}).h);
}

TEST_F(Text, ColourCodesColourRunsAndAreNotShown) {
  TextStyle style;
  style.size = 32;
  EXPECT_EQ(F().WrapLines("[ff0000]Red[-] plain [00ff00]", style), (std::vector<std::string>{"Red plain "}));
  // Neither bracket holds six hex digits, so both stay as visible text.
  EXPECT_EQ(F().WrapLines("[zz] [ff00] x", style), (std::vector<std::string>{"[zz] [ff00] x"}));
  EXPECT_EQ(F().Measure("[ff0000]Red[-]", style).w, F().Measure("Red", style).w);

  const Image image = F().Render("[ff0000]II[-]II", style);
  int red = 0;
  int white = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color c = image.At(x, y);
      // The alpha test leaves out faint edge pixels. Red needs green below 60 and white needs it
      // above 200, so no pixel counts as both.
      red += (c.a > 200 && c.r > 200 && c.g < 60) ? 1 : 0;
      white += (c.a > 200 && c.r > 200 && c.g > 200) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(white, 10);
}

TEST_F(Text, AlignmentPlacesShortLines) {
  TextStyle style;
  const auto firstInkColumn = [](const Image& image, int row0, int row1) {
    for (int x = 0; x < image.width; ++x) {
      for (int y = row0; y < row1; ++y) {
        if (image.At(x, y).a > 100) return x;
      }
    }
    // An image without ink reports its width, one past the last column.
    return image.width;
  };
  const int lineHeight = F().Measure("W", style).h;
  int previous = -1;
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    style.align = align;
    const Image image = F().Render("WWWWWW\nW", style);
    // Scanning starts below the first line, whose wide text would otherwise decide the column for
    // every alignment.
    const int column = firstInkColumn(image, lineHeight + 2, image.height);
    // Starting from -1 lets left alignment begin at column 0; after that the column must grow
    // strictly from left to centre to right.
    EXPECT_GT(column, previous);
    previous = column;
  }
}

TEST_F(Text, CacheRebuildsOnlyWhenTextOrStyleChanges) {
  auto renderer = MakeSoftware();
  TextCache cache(*renderer, F());
  TextStyle style;
  const Texture* first = cache.Get("Label", style);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get("Label", style), first);
  style.color = {255, 0, 0, 255};
  const Texture* red = cache.Get("Label", style);
  // The first texture is still cached, as the count of 2 below shows, so a different address
  // really means a different texture.
  EXPECT_NE(red, first);
  EXPECT_EQ(cache.Get("", style), nullptr);
  EXPECT_EQ(cache.Count(), 2u);

  // The loop runs kKeepFrames + 1 times, one frame more than an unused label is kept.
  for (int frame = 0; frame <= TextCache::kKeepFrames; ++frame) {
    cache.Get("Label", style);  // only the red one stays in use
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Count(), 1u);
  // The label used in each frame keeps its texture; it is not rebuilt when the other one is
  // dropped.
  EXPECT_EQ(cache.Get("Label", style), red);
}

TEST_F(Text, NullRendererLabelsHaveTheMeasuredSize) {
  NullRenderer renderer;
  TextCache cache(renderer, F());
  const Texture* label = cache.Get("안녕 Hello", {});
  ASSERT_NE(label, nullptr);
  const SizeI size = F().Measure("안녕 Hello", {});
  EXPECT_EQ(label->Width(), size.w);
  EXPECT_EQ(label->Height(), size.h);
}

TEST(FontFiles, MissingFontsAreLoggedAndTextIsEmpty) {
  Fonts fonts("/no/such/font.ttc", "", "", "");
  EXPECT_FALSE(fonts.Ok());
  EXPECT_EQ(fonts.Measure("Hello", {}).w, 0);
  EXPECT_TRUE(fonts.Render("Hello", {}).Empty());
}

}  // namespace
}  // namespace cv
