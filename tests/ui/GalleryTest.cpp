#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/gallery/GalleryWindow.h"

namespace cv::test {
namespace {

class GalleryTest : public ::testing::Test {
 protected:
  // Frames run on the null renderer; screenshots draw with the software one.
  GalleryTest() : app((GalleryWindow::Register(), TestAppOptions{})) {}

  void SetUp() override {
    gallery = app.Load(GalleryWindow::kLayout);
    ASSERT_NE(gallery, nullptr);
    window = gallery->GetComponent<GalleryWindow>();
    app.StepSeconds(3.0);
  }

  Vec2 Screen(Vec2 world) { return app.Host().Camera().WorldToScreen(world); }
  Color PixelAt(const Image& image, Vec2 world) {
    const Vec2 p = Screen(world);
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Pixels that differ between two shots inside a node's widget rectangle.
  int Differences(const Image& a, const Image& b, const Node& node) {
    const UIWidget& widget = *node.GetComponent<UIWidget>();
    const Vec2 lo = Screen(node.WorldTransform().Apply({widget.LocalBounds().min.x, widget.LocalBounds().max.y}));
    const Vec2 hi = Screen(node.WorldTransform().Apply({widget.LocalBounds().max.x, widget.LocalBounds().min.y}));
    int count = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
        count += a.At(x, y) == b.At(x, y) ? 0 : 1;
      }
    }
    return count;
  }

  TestApp app;
  Node* gallery = nullptr;
  GalleryWindow* window = nullptr;
};

TEST_F(GalleryTest, DrawsTextMasksAndBlendsAndWritesItsPicture) {
  ASSERT_TRUE(app.SaveScreenshot(std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR) / "gallery.png"));
  const Image shot = app.Screenshot();
  ASSERT_EQ(shot.width, 720);

  // Korean and English text are drawn: blanking a label changes its rectangle.
  for (const char* name : {"Korean", "English"}) {
    Node& node = *gallery->Find(name);
    auto& label = *node.GetComponent<UILabel>();
    const std::string text = label.Text();
    label.SetText("");
    const Image blank = app.Screenshot();
    label.SetText(text);
    EXPECT_GT(Differences(shot, blank, node), 300) << name;
  }

  // The masked picture shows only inside its mask: outside it, the card is as without the picture.
  const Vec2 masked = gallery->Find("Masked")->WorldPosition();
  gallery->Find("Masked/Picture")->SetActive(false);
  gallery->Find("Masked/Star")->SetActive(false);
  const Image unmasked = app.Screenshot();
  EXPECT_EQ(PixelAt(shot, masked + Vec2{95, -95}), PixelAt(unmasked, masked + Vec2{95, -95}));
  EXPECT_EQ(PixelAt(shot, masked + Vec2{-95, 0}), PixelAt(unmasked, masked + Vec2{-95, 0}));
  EXPECT_EQ(PixelAt(shot, masked + Vec2{-40, -40}), (Color{255, 179, 71, 255}));  // the picture's own colour

  // The half-transparent pane over the pink square: a colour between the two.
  const Color blend = PixelAt(shot, gallery->Find("Blend")->WorldPosition());
  EXPECT_GT(blend.r, 0x3b + 20);
  EXPECT_LT(blend.r, 0xff - 20);
  EXPECT_GT(blend.b, 0xa5 + 10);
  EXPECT_LT(blend.b, 0xd8 - 10);
}

TEST_F(GalleryTest, TheButtonOnTopGetsTheClick) {
  // Where Front covers Back, Front gets the tap; Back's own part still works.
  app.Tap(Screen({-90, 320}));
  EXPECT_EQ(window->FrontClicks(), 1);
  EXPECT_EQ(window->BackClicks(), 0);
  ASSERT_TRUE(app.Click(11));
  EXPECT_EQ(window->BackClicks(), 1);
  EXPECT_EQ(app.LabelText(22), "Back button: 1");

  ASSERT_TRUE(app.Click("UI Root (2D)/Gallery/List/Grid/Row01"));
  EXPECT_EQ(app.LabelText(22), "Rows tapped: 1");
  EXPECT_EQ(window->RowCount(), 12u);
}

}  // namespace
}  // namespace cv::test
