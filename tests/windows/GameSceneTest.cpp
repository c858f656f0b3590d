// The game-scene builder: the tree it makes, the errors that stop it, and how the core windows look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TempFolder.h"
#include "core/GameScene.h"
#include "core/GameServices.h"
#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/PauseWindow.h"
#include "core/SceneBuilder.h"
#include "platform/audio/SilentAudio.h"
#include "platform/render/Image.h"
#include "support/GameTestApp.h"

namespace cv::test {
namespace {

// Builds whole game scenes, sound and broken ones, and checks the node tree, the static registry
// in Main, the error text and two saved pictures. Broken input comes from a feature with bad
// layouts and from an empty content folder; both must leave an error and no Main node. This helper
// adds up the three colour channels of one pixel, so that two spots of a screenshot compare as
// plain numbers.
int Brightness(const Image& image, Vec2 screen) {
  const Color c = image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  return c.r + c.g + c.b;
}

TEST(GameScene, MainHoldsTheManagersAndWindowsBelowTheUIRoot) {
  GameTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  Node* main = app.Find("UI Root (2D)/Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetComponent<Main>(), &app.GetMain());
  for (const char* child : {"Stage", "GameTableManager", "UserData", "FileIO", "SFXManager", "LocalPushManager",
                            "MessageBox", "Toasts", "LoadingWindow", "PauseWindow", "TutorialWindow"}) {
    EXPECT_NE(main->FindChild(child), nullptr) << child;
  }
  // Every window starts closed.
  for (int root : {MessageBoxManager::kRootId, PauseWindow::kRootId, 2300}) {
    EXPECT_FALSE(app.IsVisible(root)) << root;
  }
}

// A feature whose windows are not what it says: a layout that does not exist, one without its component.
class BrokenWindowsFeature final : public GameFeature {
 public:
  std::string_view Name() const override { return "broken"; }
  void RegisterComponents(ComponentRegistry&) const override {}
  // Makes two separate mistakes in one build. The test expects both in the error text, so the
  // builder has to go on after the first one. The type of `entry` decides which component is
  // looked for in the "Toasts" layout.
  void Build(SceneBuilder& builder) override {
    builder.Load("NoSuchWindow");
    PauseWindow* entry = nullptr;
    builder.Window("Toasts", entry);
  }
  void Wire(GameRegistry&) override {}
};

// The inner block ends the app's life before the last checks. The registry is static and would
// otherwise keep pointers to destroyed nodes.
TEST(GameScene, TheRegistryIsEmptiedWhenTheSceneGoes) {
  {
    GameTestApp app;
    ASSERT_TRUE(app.Built()) << app.BuildError();
    EXPECT_NE(Main::m_UserData, nullptr);
    EXPECT_NE(Main::m_MessageBoxManager, nullptr);
  }
  EXPECT_EQ(Main::m_UserData, nullptr);
  EXPECT_EQ(Main::m_MessageBoxManager, nullptr);
  EXPECT_EQ(Main::m_GameServices, nullptr);
}

TEST(GameScene, LayoutErrorsAndMissingWindowsStopTheBuild) {
  GameTestOptions options;
  options.features.push_back(std::make_unique<BrokenWindowsFeature>());
  GameTestApp app(std::move(options));
  EXPECT_FALSE(app.Built());
  EXPECT_NE(app.BuildError().find("NoSuchWindow"), std::string::npos) << app.BuildError();
  EXPECT_NE(app.BuildError().find("layout \"Toasts\" has no PauseWindow"), std::string::npos) << app.BuildError();
  EXPECT_EQ(app.Find("UI Root (2D)/Main"), nullptr);  // nothing was attached
}

TEST(GameScene, ATableThatDoesNotLoadStopsTheBuild) {
  // The plain TestApp builds no game scene by itself, so the services and the call to the builder
  // are spelled out here.
  TestApp app;
  TempFolder emptyContent;
  ScriptedDevice device;
  RecordingNotifier notifier;
  RecordingVibrator vibrator;
  GameServices services{app.Audio(), notifier, vibrator, device, emptyContent.Path() / "data", emptyContent.Path(), {}};
  const GameSceneResult result = BuildGameScene(app.Host(), services, {});
  // Clears the static registry by hand before the next test. The result keeps its own copy of the
  // error, so it can still be read afterwards.
  Main::Reset();
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.error.find("GameTable/ITM10"), std::string::npos) << result.error;
  EXPECT_EQ(app.Find("UI Root (2D)/Main"), nullptr);
}

TEST(GameScene, MessageBoxDrawsOverTheLoadingOverlay) {
  GameTestApp app;
  ASSERT_TRUE(app.Built()) << app.BuildError();
  // The overlay ignores openings in the first second of a scene, so the test waits until that has
  // passed.
  app.StepSeconds(1.1);
  Main::m_LoadingWindow->OpenWindow(0.35f);
  Main::m_MessageBoxManager->Add_Message(GameMessageType::BuyItem, "Buy this item for 30 jewels?", 1);
  Main::m_MessageTextManager->AddMessage("Costume saved!");
  app.StepSeconds(0.6);
  ASSERT_TRUE(Main::m_LoadingWindow->m_isVisible);
  ASSERT_TRUE(app.SaveScreenshot(std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR) / "messagebox_over_loading.png"));
  const Image shot = app.Screenshot();
  // The box's light card shows where the overlay's dim covers everything else.
  const Vec2 card = *app.ScreenCenter(*app.FindById(MessageBoxManager::kTextId));
  // The corner pixel shows the dimmed scene. A lead of 300 over three channels means the card is
  // on average 100 brighter in each.
  EXPECT_GT(Brightness(shot, card), Brightness(shot, {20.0f, 20.0f}) + 300);

  // The options window, for the record of how it looks.
  Main::m_MessageBoxManager->ShowMessage(false);
  // With the 0.6 s above, the toast is now 2.6 s old and has faded, so it is not in the next
  // picture.
  app.StepSeconds(2.0);
  Main::m_PauseWindow->OpenWindow();
  app.StepSeconds(0.6);
  ASSERT_TRUE(app.SaveScreenshot(std::filesystem::path(CORVINELLE_DOC_IMAGES_DIR) / "options_window.png"));
}

}  // namespace
}  // namespace cv::test
