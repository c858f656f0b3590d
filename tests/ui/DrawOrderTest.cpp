/*
 * Draws small scenes and checks the colour at chosen points of a screenshot. The cases of
 * DrawOrderTest each lay a red and a blue square over the centre, so the colour there tells which
 * was drawn last. A further test puts masks, a clipping panel and a half-transparent panel in
 * separate places of one scene. Both attach their tree first and step a frame before taking the
 * screenshot.
 */
#include "UITestSupport.h"
#include "platform/render/Image.h"

namespace cv::test {
namespace {

// The colours are compared exactly, alpha included; black is what a point shows where nothing is
// drawn.
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};

class PixelTest : public UITest {
 protected:
  PixelTest() : UITest(true) {}

  // World (0, 0) lies at pixel (360, 640), one unit is one pixel, and y is flipped because image
  // rows run downwards: world (-200, 300) reads pixel (160, 340).
  Color PixelAt(const Image& image, Vec2 world) const {
    return image.At(static_cast<int>(360 + world.x), static_cast<int>(640 - world.y));
  }
};

// A red and a blue square over the centre; the case says who shows there.
struct Order {
  const char* what;
  const char* tree;
  Color expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Order; a failing
// case then prints its label.
void PrintTo(const Order& c, std::ostream* os) { *os << c.what; }

// The pieces are pasted into the JSON as they are: extra follows the colour inside the component
// and must begin with a comma, while nodeKeys stands before "components" and must end with one.
std::string Square(const char* name, const char* color, const char* extra, const char* nodeKeys = "") {
  return std::string(R"({"name": ")") + name + "\", " + nodeKeys + R"("components": [{"type": "SpriteRenderer",
      "sprite": "white", "size": [100, 100], "color": ")" +
         color + "\"" + extra + "}]}";
}

// Red is first in the tree here and in the cases below, so it would lose a tie to blue; red on top
// proves that the key under test decided. Here 2 beats 1.
const std::string kRedFirst =
    Square("A", "#ff0000", R"(, "sortingOrder": 2)") + ", " + Square("B", "#0000ff", R"(, "sortingOrder": 1)");
// Red's own -3 would lose to blue's 3, but outside the group only the group's 5 counts.
const std::string kGroup =
    R"({"name": "G", "components": [{"type": "SortingGroup", "sortingOrder": 5}], "children": [)" +
    Square("A", "#ff0000", R"(, "sortingOrder": -3)") + "]}, " + Square("B", "#0000ff", R"(, "sortingOrder": 3)");
// Both squares share one group, so their own orders, 1 and 0, decide between them.
const std::string kInsideGroup = R"({"name": "G", "components": [{"type": "SortingGroup"}], "children": [)" +
                                 Square("A", "#ff0000", R"(, "sortingOrder": 1)") + ", " +
                                 Square("B", "#0000ff", R"(, "sortingOrder": 0)") + "]}";
// The orders are equal, and the smaller z, -1 against 0, is the nearer one.
const std::string kNearer = Square("A", "#ff0000", "", R"("pos": [0, 0, -1], )") + ", " + Square("B", "#0000ff", "");
// Sorting orders of -9 and 9 favour blue, yet the panel's depth of 1 is compared before them.
const std::string kPanel = R"({"name": "P", "components": [{"type": "UIPanel", "depth": 1}], "children": [)" +
                           Square("A", "#ff0000", R"(, "sortingOrder": -9)") + "]}, " +
                           Square("B", "#0000ff", R"(, "sortingOrder": 9)");
// With all keys equal, the later square covers the earlier one, hence the only blue result.
const std::string kLater = Square("A", "#ff0000", "") + ", " + Square("B", "#0000ff", "");

// The rows borrow the text of the strings above, which must therefore be defined earlier in this
// file and live as long as the tests.
const Order kOrders[] = {
    {"sorting order", kRedFirst.c_str(), kRed},
    {"a sorting group's order for its whole subtree", kGroup.c_str(), kRed},
    {"own orders inside a group", kInsideGroup.c_str(), kRed},
    {"nearer z at equal orders", kNearer.c_str(), kRed},
    {"panel depth first", kPanel.c_str(), kRed},
    {"scene order last", kLater.c_str(), kBlue},
};

class DrawOrderTest : public PixelTest, public ::testing::WithParamInterface<Order> {};

TEST_P(DrawOrderTest, TheHigherKeyDrawsOnTop) {
  const Order& c = GetParam();
  Attach(std::string(R"({"name": "Stack", "children": [)") + c.tree + "]}");
  app.StepFrames(1);
  EXPECT_EQ(PixelAt(app.Screenshot(), {0, 0}), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Keys, DrawOrderTest, ::testing::ValuesIn(kOrders));

// The masks and the clip reach 50 units from their centres and the large sprites 150, so a point
// 100 units away is inside the sprite but outside the mask or clip. The five areas lie far enough
// apart not to cover each other.
TEST_F(PixelTest, MasksPanelsAndOpacityClip) {
  Attach(R"({"name": "Scene", "children": [
    {"name": "In", "pos": [-200, 300], "components": [{"type": "SpriteMask", "size": [100, 100]}], "children": [
      {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "white", "size": [300, 300], "color": "#ff0000",
        "maskInteraction": "visibleInsideMask"}]}]},
    {"name": "Out", "pos": [200, 300], "children": [
      {"name": "Mask", "components": [{"type": "SpriteMask", "size": [100, 100]}]},
      {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "white", "size": [300, 300], "color": "#ff0000",
        "maskInteraction": "visibleOutsideMask"}]}]},
    {"name": "Range", "pos": [-200, -100], "components": [{"type": "SpriteMask", "size": [100, 100], "customRange": true,
        "frontSortingOrder": 5, "backSortingOrder": 4}], "children": [
      {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "white", "size": [50, 50], "color": "#ff0000",
        "maskInteraction": "visibleInsideMask"}]}]},
    {"name": "Clip", "pos": [200, -100], "components": [{"type": "UIPanel", "clipping": true, "clipSize": [100, 100]}],
      "children": [{"name": "S", "components": [{"type": "UISprite", "sprite": "white", "size": [300, 300], "color": "#ff0000"}]}]},
    {"name": "Half", "pos": [0, -450], "components": [{"type": "UIPanel", "alpha": 0.5}], "children": [
      {"name": "S", "components": [{"type": "UISprite", "sprite": "white", "size": [100, 100], "color": "#ff0000"}]}]}]})");
  app.StepFrames(1);
  const Image shot = app.Screenshot();
  EXPECT_EQ(PixelAt(shot, {-200, 300}), kRed);
  EXPECT_EQ(PixelAt(shot, {-200 + 100, 300}), kBlack);  // inside the sprite, outside the mask
  // The opposite of the first area: the centre is cut out, and the sprite shows both to the right
  // of the mask and above it.
  EXPECT_EQ(PixelAt(shot, {200, 300}), kBlack);
  EXPECT_EQ(PixelAt(shot, {200 + 100, 300}), kRed);
  EXPECT_EQ(PixelAt(shot, {200, 300 + 100}), kRed);
  EXPECT_EQ(PixelAt(shot, {-200, -100}), kBlack);  // its order 0 is outside the mask's range
  EXPECT_EQ(PixelAt(shot, {200, -100}), kRed);
  EXPECT_EQ(PixelAt(shot, {200 + 100, -100}), kBlack);
  const Color half = PixelAt(shot, {0, -450});
  // Half of 255 over black is 127.5; the tolerance of 3 leaves room for rounding in the blend.
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_EQ(half.g, 0);
}

}  // namespace
}  // namespace cv::test
