/*
 * Checks the node tree: lookup by path and by component type, activation through parents, composed
 * transforms and reparenting. Each test builds a small tree under the scene root and queries it
 * without stepping a frame, so the results must be right as soon as the tree changes.
 */
#include "EngineFixture.h"

namespace cv::test {
namespace {

class Tag final : public Component {
 public:
  explicit Tag(int v) : value(v) {}
  int value;
};

TEST_F(EngineTest, FindsNodesByPathAndComponentsByType) {
  Node& main = scene.Root().CreateChild("Main");
  Node& window = main.CreateChild("Window");
  Node& button = window.CreateChild("Button");
  button.AddComponent<Tag>(7);
  Node& hidden = window.CreateChild("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Tag>(9);

  EXPECT_EQ(scene.Find("Main/Window/Button"), &button);
  EXPECT_EQ(scene.Find("Main/Nope"), nullptr);
  // Path starts with the root's own name, while Find takes a path relative to the root.
  EXPECT_EQ(button.Path(), "Scene/Main/Window/Button");
  EXPECT_EQ(main.GetComponentInChildren<Tag>()->value, 7);
  EXPECT_EQ(main.GetComponentsInChildren<Tag>(false).size(), 1u);
  // The flag decides whether components on inactive nodes are included, here the one on Hidden.
  EXPECT_EQ(main.GetComponentsInChildren<Tag>(true).size(), 2u);
  EXPECT_EQ(hidden.GetComponentInParent<Tag>()->value, 9);
  EXPECT_EQ(button.GetComponentInParent<Tag>()->value, 7);
}

TEST_F(EngineTest, ActivationFollowsTheHierarchy) {
  Node& parent = scene.Root().CreateChild("p");
  Node& child = parent.CreateChild("c");
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(EngineTest, WorldTransformComposesParents) {
  Node& parent = scene.Root().CreateChild("p");
  parent.localPosition = {100, 50, 0};
  parent.localScale = {2, 2, 1};
  parent.localRotation = 90.0f;
  Node& child = parent.CreateChild("c");
  child.localPosition = {10, 0, 0};
  // The child's (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by
  // (100, 50), which gives (100, 70).
  const Vec2 world = child.WorldPosition();
  EXPECT_NEAR(world.x, 100.0f, 1e-4);
  EXPECT_NEAR(world.y, 70.0f, 1e-4);
  const Vec2 back = child.WorldTransform().Inverse().Apply(world);
  EXPECT_NEAR(back.x, 0.0f, 1e-4);
  EXPECT_NEAR(back.y, 0.0f, 1e-4);
}

TEST_F(EngineTest, ReparentingKeepsTheNodeAndRefusesCycles) {
  Node& a = scene.Root().CreateChild("a");
  Node& b = scene.Root().CreateChild("b");
  Node& c = a.CreateChild("c");
  c.SetParent(b);
  EXPECT_EQ(c.Parent(), &b);
  EXPECT_EQ(a.ChildCount(), 0u);
  // The refused move leaves b under its old parent.
  b.SetParent(c);  // would make a cycle
  EXPECT_EQ(b.Parent(), &scene.Root());
}

}  // namespace
}  // namespace cv::test
