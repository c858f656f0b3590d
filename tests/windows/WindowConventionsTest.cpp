// The widget registry, the window pattern, row pools and the loading overlay, on a small layout.
#include <gtest/gtest.h>

#include "core/CoreComponents.h"
#include "core/LoadingWindow.h"
#include "core/RowPool.h"
#include "core/WidgetIDManager.h"
#include "core/WindowBase.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"

namespace cv {

// Drives the window framework on a small test layout: the fixture loads the scene, fills the
// static widget registry from it and broadcasts the GUI init, then the tests step the app's clock
// by hand and look at the result. The window below counts clicks and refreshes, so a test can tell
// an accepted call from an ignored one. The registry outlives each test's app, so it is reset
// before and after every test.
class ConventionsRow final : public Component {
 public:
  bool m_isUse = false;
};

class ConventionsWindow final : public WindowBase {
 public:
  int m_Clicks = 0;
  int m_Refreshes = 0;
  RowPool<ConventionsRow> m_Rows;

  void ClickCount() { ++m_Clicks; }
  // SetButtonEvent is given a handler by name, and this table is where that string meets the
  // member function. A name with no entry cannot be wired, as the NoSuchHandler case shows.
  static const HandlerTable<ConventionsWindow>& Handlers() {
    static const HandlerTable<ConventionsWindow> table = {{"ClickCount", &ConventionsWindow::ClickCount}};
    return table;
  }

 protected:
  // Runs from the init broadcast, which must follow the registry's Init, because the lookups of
  // 500 and 599 need a filled registry.
  void OnInitGUI() override {
    m_MainPanel = WidgetIDManager::FindNodeInID(500);
    m_BGPanel = WidgetIDManager::GetChildByName<UIPanel>(GetNode(), "BG");
    m_WindowPanel = WidgetIDManager::GetChildByName<UIPanel>(GetNode(), "Body");
    m_Rows.Setup(WidgetIDManager::FindNodeInID(599), WidgetIDManager::GetChildByName<UIGrid>(GetNode(), "Grid"));
  }
  void UpdateWindow() override { ++m_Refreshes; }
};

namespace test {
namespace {

class WindowConventions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterCoreComponents(registry);
    registry.Register<ConventionsWindow>("ConventionsWindow");
    registry.Register<ConventionsRow>("ConventionsRow");
  }

  // Init does nothing on a registry that is already filled, so Reset has to come first or nodes of
  // an earlier test would stay registered. Hiding the window near the end gives every test a
  // closed window to open.
  void SetUp() override {
    WidgetIDManager::Reset();
    ASSERT_NE(app.Load("test_window_conventions"), nullptr) << app.LastErrors().size();
    WidgetIDManager::Init(app.GetScene());
    app.RootNode().BroadcastInitGUI();
    window = app.RootNode().GetComponentInChildren<ConventionsWindow>(true);
    ASSERT_NE(window, nullptr);
    window->HideWindow();
    app.StepFrames(1);
  }
  void TearDown() override { WidgetIDManager::Reset(); }

  TestApp app;
  // Found in app's scene and not owned here.
  ConventionsWindow* window = nullptr;
};

// Registration appends two spaces and the ID to a name, so after Init the bare name Close no
// longer finds the button.
TEST_F(WindowConventions, RegistryKeepsTheFirstOfAnIdAndRenamesEveryRegisteredObject) {
  Node* close = WidgetIDManager::FindNodeInID(501);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->Name(), "Close  501");
  EXPECT_NE(close->GetComponent<UIButton>(), nullptr);
  EXPECT_NE(app.Find("UI Root (2D)/Conventions/Second  501"), nullptr);  // renamed, not registered
  EXPECT_NE(app.Find("UI Root (2D)/Conventions/Untagged"), nullptr);     // -1 keeps its name
  EXPECT_EQ(WidgetIDManager::FindNodeInID(-1), nullptr);
  EXPECT_EQ(WidgetIDManager::FindNodeInID(12345), nullptr);
  EXPECT_EQ(WidgetIDManager::FindInID<UIProgressBar>(501), nullptr);  // wrong kind
  EXPECT_EQ(WidgetIDManager::GetChildByName<UIButton>(app.RootNode(), "Close"), nullptr);
  EXPECT_NE(WidgetIDManager::GetChildByName<UIButton>(app.RootNode(), "Close  501"), nullptr);
  // A second Init does nothing: names are not extended twice.
  WidgetIDManager::Init(app.GetScene());
  EXPECT_EQ(close->Name(), "Close  501");
}

// Wiring adds a call and does not replace the earlier one: the first click runs the handler once,
// the second runs it twice, and 1 + 2 gives the 3 expected at the end.
TEST_F(WindowConventions, SetButtonEventWiresOnceMoreEachCall) {
  window->OpenWindow();
  app.StepSeconds(1.0);
  EXPECT_FALSE(WidgetIDManager::SetButtonEvent(12345, window->GetNode(), "ClickCount"));
  EXPECT_FALSE(WidgetIDManager::SetButtonEvent(501, window->GetNode(), "NoSuchHandler"));
  ASSERT_TRUE(WidgetIDManager::SetButtonEvent(501, window->GetNode(), "ClickCount"));
  ASSERT_TRUE(app.Click(501));
  EXPECT_EQ(window->m_Clicks, 1);
  ASSERT_TRUE(WidgetIDManager::SetButtonEvent(501, window->GetNode(), "ClickCount"));
  ASSERT_TRUE(app.Click(501));
  EXPECT_EQ(window->m_Clicks, 3);
}

TEST_F(WindowConventions, OpenAndCloseAreGuardedAndTheHideComesHalfASecondLater) {
  window->OpenWindow();
  window->OpenWindow();
  EXPECT_EQ(window->m_Refreshes, 1);
  EXPECT_TRUE(window->m_isVisible);
  app.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(window->m_WindowPanel->GetNode().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(window->m_BGPanel->Alpha(), 1.0f);

  window->CloseWindow();
  app.StepSeconds(0.4);
  EXPECT_TRUE(window->m_isVisible);  // still closing
  window->OpenWindow();              // reopening while closing does nothing
  EXPECT_EQ(window->m_Refreshes, 1);
  // 0.4 + 0.2 s is past the half second, which also shows that the ignored reopening did not
  // cancel the hide.
  app.StepSeconds(0.2);
  EXPECT_FALSE(window->m_isVisible);
  EXPECT_FALSE(window->m_MainPanel->ActiveSelf());

  window->OpenWindow();
  EXPECT_EQ(window->m_Refreshes, 2);
  EXPECT_TRUE(window->m_MainPanel->ActiveSelf());
}

TEST_F(WindowConventions, RowPoolReusesRowsAfterClearList) {
  window->OpenWindow();
  auto& pool = window->m_Rows;
  ConventionsRow* first = pool.GetEmptySlot();
  ConventionsRow* second = pool.GetEmptySlot();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.Rows().size(), 2u);
  EXPECT_FALSE(first->GetNode().GetComponent<UIPanel>()->IsEnabled());  // draws in the list's panel
  pool.ClearList();
  EXPECT_FALSE(first->m_isUse);
  EXPECT_FALSE(first->GetNode().ActiveSelf());
  // Freed rows come back in their old order before the pool creates another.
  EXPECT_EQ(pool.GetEmptySlot(), first);
  EXPECT_EQ(pool.GetEmptySlot(), second);
  EXPECT_NE(pool.GetEmptySlot(), nullptr);  // all in use: one new row
  EXPECT_EQ(pool.Rows().size(), 3u);
}

TEST_F(WindowConventions, LoadingOverlayIgnoresOpeningsWithinASecond) {
  auto* loading = app.RootNode().GetComponentInChildren<LoadingWindow>(true);
  ASSERT_NE(loading, nullptr);
  loading->OpenWindow(0.35f);  // within the first second after start-up
  EXPECT_EQ(loading->m_OpenCnt, 0);
  EXPECT_FALSE(loading->m_isVisible);

  app.StepSeconds(1.0);
  loading->OpenWindow(0.35f);
  EXPECT_EQ(loading->m_OpenCnt, 1);
  EXPECT_TRUE(loading->m_isVisible);
  app.StepSeconds(0.5);
  const float midway = loading->m_Gauge->Value();
  loading->OpenWindow(0.35f);  // too soon: the gauge is not restarted
  EXPECT_EQ(loading->m_OpenCnt, 1);
  app.StepFrames(1);
  // Greater or equal, because the gauge may advance in the extra frame; a restart would have
  // dropped it below midway.
  EXPECT_GE(loading->m_Gauge->Value(), midway);

  // 0.35 s steps: full at 1.05 s, then gone 0.5 s later.
  app.StepSeconds(0.55);
  // 0.5 s, one frame and 0.55 s have passed since the opening, just over the time three steps
  // take.
  EXPECT_FLOAT_EQ(loading->m_Gauge->Value(), 1.0f);
  EXPECT_TRUE(loading->m_isVisible);
  app.StepSeconds(0.5);
  EXPECT_FALSE(loading->m_isVisible);
  EXPECT_FALSE(loading->m_MainPanel->ActiveSelf());
}

TEST_F(WindowConventions, LoadingOverlayCoversEveryWindow) {
  auto* loading = app.RootNode().GetComponentInChildren<LoadingWindow>(true);
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->m_WindowPanel->Depth(), 5 + LoadingWindow::kDrawOrderRaise);
}

}  // namespace
}  // namespace test
}  // namespace cv
