/*
 * Checks that PNG encoding and decoding keep every pixel, both in memory and through a file, and
 * that bad input comes back as an empty result instead of a crash. Failures are reported through
 * an error string, which several checks require to name the image size or the file involved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PixelTesting.h"
#include "platform/render/ImageFile.h"

namespace cv {
namespace {

// Red depends on x, green on y, blue is constant and alpha falls with x, so swapped channels,
// swapped axes or lost alpha would change the pixels. Red wraps from x = 26 and green from y = 13;
// the 7 by 5 image stays below both.
Image Gradient(int width, int height) {
  Image image = Image::Filled(width, height, kTransparent);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.Set(x, y,
                {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 20), 77,
                 static_cast<std::uint8_t>(255 - x)});
    }
  }
  return image;
}

TEST(Png, EncodesToMemoryAndFileAndDecodesBack) {
  const Image original = Gradient(7, 5);
  std::string error;
  const std::vector<std::uint8_t> bytes = EncodePng(original, &error);
  ASSERT_FALSE(bytes.empty()) << error;
  // A PNG signature has the letters "PNG" from its second byte on.
  EXPECT_EQ(bytes[1], 'P');
  const auto decoded = DecodeImage(bytes, &error);
  ASSERT_TRUE(decoded.has_value()) << error;
  EXPECT_EQ(decoded->width, 7);
  EXPECT_EQ(decoded->height, 5);
  EXPECT_EQ(decoded->rgba, original.rgba);

  const auto path = std::filesystem::temp_directory_path() / "corvinelle_png_test.png";
  ASSERT_TRUE(SavePng(original, path, &error)) << error;
  const auto loaded = LoadImageFile(path, &error);
  // Removed before the assertion, so a failed load does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded.has_value()) << error;
  EXPECT_EQ(loaded->rgba, original.rgba);
}

TEST(Png, BadInputIsAnErrorNotACrash) {
  std::string error;
  // A 4 by 4 RGBA image needs 64 bytes and this one holds two.
  EXPECT_TRUE(EncodePng(Image{4, 4, {1, 2}}, &error).empty());
  EXPECT_NE(error.find("4 x 4"), std::string::npos) << error;
  EXPECT_FALSE(SavePng(Image::Filled(2, 2, kWhite), "/no/such/folder/x.png", &error));
  EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos) << error;

  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(DecodeImage(junk, &error).has_value());
  EXPECT_FALSE(LoadImageFile(kFixtures / "sprites/broken.png", &error).has_value());
  EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace cv
