#include "UITestSupport.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"

namespace cv::test {
namespace {

using PointerTest = UITest;

// Two 200 x 200 buttons over the screen centre, A first in scene order; each case changes one thing.
struct Overlap {
  const char* what;
  const char* a;  // extra node keys and components of A and B
  const char* b;
  const char* expected;  // who gets the tap at the centre
};

void PrintTo(const Overlap& c, std::ostream* os) { *os << c.what; }

const Overlap kOverlaps[] = {
    {"higher depth", R"("components": [{"type": "UISprite", "depth": 2, ...}])",
     R"("components": [{"type": "UISprite", "depth": 1, ...}])", "A"},
    {"later in scene order", R"("components": [{"type": "UISprite", ...}])",
     R"("components": [{"type": "UISprite", ...}])", "B"},
    {"panel depth before widget depth", R"("components": [{"type": "UIPanel", "depth": 5}, {"type": "UISprite", ...}])",
     R"("components": [{"type": "UIPanel", "depth": 1}, {"type": "UISprite", "depth": 9, ...}])", "A"},
    {"nearer z", R"("pos": [0, 0, -1], "components": [{"type": "UISprite", ...}])",
     R"("components": [{"type": "UISprite", ...}])", "A"},
    {"top one inactive", R"("components": [{"type": "UISprite", ...}])",
     R"("active": false, "components": [{"type": "UISprite", ...}])", "A"},
    {"top panel at zero alpha", R"("components": [{"type": "UISprite", ...}])",
     R"("components": [{"type": "UIPanel", "alpha": 0}, {"type": "UISprite", ...}])", "A"},
    {"top widget at zero alpha", R"("components": [{"type": "UISprite", ...}])",
     R"("components": [{"type": "UISprite", "alpha": 0, ...}])", "A"},
    {"a blocker on top", R"("components": [{"type": "UISprite", ...}])",
     R"("components": [{"type": "UIWidget", "size": [300, 300], "raycastTarget": true}])", "nobody"},
};

std::string Button(const std::string& name, std::string fields) {
  const std::string shape = R"("sprite": "white", "size": [200, 200]}, {"type": "UIButton")";
  const std::size_t dots = fields.find(", ...}");
  if (dots != std::string::npos) {
    fields.replace(dots, 6, ", " + shape + "}");
  }
  return R"({"name": ")" + name + R"(", )" + fields + "}";
}

class OverlapTest : public UITest, public ::testing::WithParamInterface<Overlap> {};

TEST_P(OverlapTest, TheTopMostWidgetGetsTheClick) {
  const Overlap& c = GetParam();
  Node& root = Attach(R"({"name": "Stack", "children": [)" + Button("A", c.a) + ", " + Button("B", c.b) + "]}");
  std::string clicked = "nobody";
  for (const char* name : {"A", "B"}) {
    if (auto* button = root.Find(name)->GetComponent<UIButton>()) {
      button->OnClickEvent().Add([&clicked, name] { clicked = name; });
    }
  }
  app.StepFrames(1);
  app.Tap({360, 640});
  EXPECT_EQ(clicked, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlapTest, ::testing::ValuesIn(kOverlaps));

// A 400 x 400 vertical scroll view over ten 100-high rows, each a button.
constexpr const char* kList = R"({"name": "View", "components": [
    {"type": "UIPanel", "clipping": true, "clipSize": [400, 400], "depth": 1},
    {"type": "UIScrollView", "movement": "vertical", "scrollBar": "../Bar"}],
  "children": [{"name": "Grid", "pos": [0, 150], "components": [{"type": "UIGrid", "cellHeight": 100, "maxPerLine": 1}],
    "children": [{"name": "Row", "template": true, "components": [
      {"type": "UISprite", "sprite": "white", "size": [400, 100]}, {"type": "UIButton"}]}]}]})";
constexpr const char* kBar = R"({"name": "Bar", "pos": [250, 0], "components": [
    {"type": "UISprite", "sprite": "white", "size": [20, 400]}, {"type": "UIScrollBar", "foreground": "Thumb"}],
  "children": [{"name": "Thumb", "components": [{"type": "UISprite", "sprite": "white"}]}]})";

class ScrollTest : public UITest {
 protected:
  void SetUp() override {
    Node& list = Attach(std::string(R"({"name": "List", "children": [)") + kList + ", " + kBar + "]}");
    view = list.Find("View");
    scroll = view->GetComponent<UIScrollView>();
    bar = list.Find("Bar")->GetComponent<UIScrollBar>();
    Node& grid = *view->Find("Grid");
    for (int i = 0; i < 10; ++i) {
      Node* row = Instantiate(*grid.Find("Row"), grid);
      row->SetName("Row" + std::to_string(i));
      row->GetComponent<UIButton>()->OnClickEvent().Add([this, i] { clicks.push_back(i); });
    }
    grid.GetComponent<UIGrid>()->Reposition();
    scroll->ResetPosition();
    app.StepFrames(1);
  }

  float ViewTop() const { return scroll->ViewBounds().max.y; }
  float ContentTop() const { return scroll->ContentBounds().max.y; }
  float ViewBottom() const { return scroll->ViewBounds().min.y; }
  float ContentBottom() const { return scroll->ContentBounds().min.y; }

  Node* view = nullptr;
  UIScrollView* scroll = nullptr;
  UIScrollBar* bar = nullptr;
  std::vector<int> clicks;
};

TEST_F(ScrollTest, ATapClicksARowAndADragScrollsWithoutClicking) {
  app.Tap({360, 640 - 50});  // the second row from the top
  EXPECT_EQ(clicks, (std::vector<int>{1}));

  ASSERT_TRUE(app.Drag("UI Root (2D)/List/View/Grid/Row3", {0, 200}));
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_GE(view->localPosition.y, 199.0f);  // and on with its momentum
  EXPECT_GT(bar->Value(), 0.0f);

  // Rows scrolled out of the clip rectangle cannot be hit: the same point now holds a later row.
  app.StepSeconds(2.0);
  clicks.clear();
  app.Tap({360, 640 - 50});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_GE(clicks[0], 3);
  clicks.clear();
  app.Tap({360, 640 - 250});  // above the view: row 0 is there but clipped away
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollTest, DraggingPastTheEndsSpringsBackInsideTheContent) {
  ASSERT_TRUE(app.Drag("UI Root (2D)/List/View/Grid/Row1", {0, -300}));  // down, past the top
  EXPECT_GT(ViewTop(), ContentTop());
  app.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(ViewTop(), ContentTop());
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

  ASSERT_TRUE(app.Drag("UI Root (2D)/List/View/Grid/Row2", {0, 2000}, 10));  // far past the bottom
  app.StepSeconds(3.0);
  EXPECT_FLOAT_EQ(ViewBottom(), ContentBottom());
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  EXPECT_TRUE(clicks.empty());

  // The scroll bar moves the view, and ResetPosition brings it back to the top.
  bar->SetValue(0.5f);
  EXPECT_NEAR(ContentTop() - ViewTop(), 300.0f, 0.01f);
  scroll->ResetPosition();
  EXPECT_FLOAT_EQ(ViewTop(), ContentTop());
}

TEST_F(PointerTest, TheCameraRemembersTheLastTouchAndTheRootLetterboxes) {
  Node& root = Attach(Button("A", R"("pos": [100, 0], "components": [{"type": "UISprite", ...}])"));
  int clicks = 0;
  root.GetComponent<UIButton>()->OnClickEvent().Add([&clicks] { ++clicks; });
  app.Tap({100, 200});
  UICamera& camera = app.Host().Camera();
  EXPECT_EQ(camera.LastTouchPosition(), (Vec2{100, 200}));
  EXPECT_EQ(camera.LastTouchWorldPosition(), (Vec2{-260, 440}));

  // A wide window: the virtual screen is centred with bars on both sides, at the same scale.
  app.Resize({1440, 1280});
  EXPECT_EQ(camera.WorldToScreen({0, 0}), (Vec2{720, 640}));
  EXPECT_EQ(camera.WorldToScreen({-360, 640}), (Vec2{360, 0}));
  ASSERT_TRUE(app.Click(root));
  EXPECT_EQ(clicks, 1);
  app.Tap({100, 640});  // on the bar: nothing is there
  EXPECT_EQ(clicks, 1);
  // A small window scales it down.
  app.Resize({360, 640});
  EXPECT_EQ(camera.WorldToScreen({100, 0}), (Vec2{230, 320}));
  ASSERT_TRUE(app.Click(root));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace cv::test
