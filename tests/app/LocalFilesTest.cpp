// The client's two local files land inside the data folder named by --data, never beside it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <variant>

#include "TempFolder.h"
#include "app/ClientOptions.h"
#include "core/FileIO.h"
#include "core/GameScene.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/PauseWindow.h"
#include "data/DeckInfo.h"
#include "editor/CurCostumeState.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/notify/RecordingNotifier.h"
#include "platform/ui/TestApp.h"
#include "platform/vibrate/RecordingVibrator.h"

namespace cv::test {
namespace {

TEST(LocalFiles, StayInsideTheDataFolderOfTheCommandLine) {
  const TempFolder temp;
  // The data folder is nested one level down so that its parent, "player", is also inside the
  // temporary folder. The check for files beside the data folder then looks at a place no other
  // program writes to.
  const std::filesystem::path data = temp.Path() / "player" / "data";
  // A named string, because argv keeps only the pointer from c_str() and the text must live until
  // the arguments are parsed.
  const std::string dataArgument = data.string();
  const std::array<const char*, 3> argv = {"corvinelle", "--data", dataArgument.c_str()};
  std::variant<ClientOptions, int> parsed = ParseClientOptions(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(std::holds_alternative<ClientOptions>(parsed));
  const ClientOptions& options = std::get<ClientOptions>(parsed);

  // The scene on the services the client session gives it.
  ScriptedDevice device;
  RecordingNotifier notifier;
  RecordingVibrator vibrator;
  TestApp app;
  GameServices services{app.Audio(), notifier, vibrator, device, options.m_Data, options.m_Content, {}};
  // Main's members are static and outlast a test. The constructor clears what an earlier test may
  // have left, and since this is declared after the app, its destructor runs before the app is
  // destroyed.
  struct RegistryReset {
    RegistryReset() { Main::Reset(); }
    ~RegistryReset() { Main::Reset(); }  // before the scene it refers to goes
  } reset;
  const GameSceneResult scene = BuildGameScene(app.Host(), services, {});
  ASSERT_NE(scene.main, nullptr) << scene.error;
  app.StepFrames(1);
  ASSERT_NE(Main::m_PauseWindow->Options(), nullptr);
  // No save is called for the options here: the OptionState file checked below has to come from
  // the client's own code.
  Main::m_PauseWindow->Options()->SetOptionOnOffState(OptionTypeIndex::BGM, false);
  EXPECT_TRUE(SaveCurCostumeState(*Main::m_FileIO, DeckInfo{}));

  for (const char* name : {"OptionState", "CurCostumeState"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(data / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / name)) << name;
  }
}

}  // namespace
}  // namespace cv::test
