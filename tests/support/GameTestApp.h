// The whole game scene for tests: a TestApp (null renderer, manual clock, seeded random, scripted
// input, silent audio) with the scene that BuildGameScene makes, on scripted and recording
// platform objects (device, notifier, vibrator) and a temporary data folder. Feature tests pass
// their features in the options and test through the same helpers.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/GameScene.h"
#include "core/GameServices.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/notify/RecordingNotifier.h"
#include "platform/ui/TestApp.h"
#include "platform/vibrate/RecordingVibrator.h"

namespace cv::test {

struct GameTestOptions {
  TestAppOptions app;  // content root, seed, output size, renderer
  SystemLanguage language = SystemLanguage::English;
  std::string osDescription = RecordingVibrator::kDesktopDescription;
  // Local files present before the scene starts (name to its one line), e.g. {"OptionState", "0,1,1,1"}.
  std::map<std::string, std::string> localFiles;
  // The features of the scene, built after the core in this order.
  GameFeatures features;
};

// A feature that only loads layouts below Main (fixtures of window tests).
std::unique_ptr<GameFeature> LayoutsFeature(std::vector<std::string> layouts);

// The platform objects and the features, a base so that they outlive the scene that TestApp owns.
class GameTestPlatform {
 protected:
  explicit GameTestPlatform(GameTestOptions& options)
      : m_device(options.language), m_vibrator(options.osDescription), m_features(std::move(options.features)) {}

  ScriptedDevice m_device;
  RecordingNotifier m_notifier;
  RecordingVibrator m_vibrator;
  TempFolder m_folder;
  GameFeatures m_features;
};

class GameTestApp : private GameTestPlatform, public TestApp {
 public:
  explicit GameTestApp(GameTestOptions options = {});
  ~GameTestApp();
  GameTestApp(const GameTestApp&) = delete;
  GameTestApp& operator=(const GameTestApp&) = delete;

  // The build's outcome: tests start with ASSERT_TRUE(app.Built()) << app.BuildError().
  bool Built() const { return m_main != nullptr; }
  const std::string& BuildError() const { return m_buildError; }
  Main& GetMain() { return *m_main; }
  GameRegistry& Registry() { return *m_registry; }

  ScriptedDevice& Device() { return m_device; }
  RecordingNotifier& Notifier() { return m_notifier; }
  RecordingVibrator& Vibrator() { return m_vibrator; }
  GameServices& Services() { return m_services; }
  // The folder that holds the local files ("OptionState", ...).
  const std::filesystem::path& LocalFolder() const { return m_folder.Path(); }
  // A local file's line, "" when it does not exist.
  std::string LocalFile(const std::string& name) const;

  // What the login answer does in the game: loads the error texts in the player's language (and
  // fills the fixed labels), and marks the login finished.
  void LoadErrorTexts();
  void FinishLogin();

  // The application loses or regains focus (one frame).
  void Pause() { SetFocus(false); }
  void Resume() { SetFocus(true); }

  // The texts of the toasts in use, newest first.
  std::vector<std::string> Toasts() const;

 private:
  GameServices m_services;
  Main* m_main = nullptr;
  GameRegistry* m_registry = nullptr;
  std::string m_buildError;
};

}  // namespace cv::test
