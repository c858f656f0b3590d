#include "core/GameScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/CoreComponents.h"
#include "core/FileIO.h"
#include "core/GameServices.h"
#include "core/GameTableHolder.h"
#include "core/LoadingWindow.h"
#include "core/LocalPushManager.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/PauseWindow.h"
#include "core/SFXManager.h"
#include "core/Stage.h"
#include "core/TutorialWindow.h"
#include "core/UserData.h"
#include "platform/device/Device.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/UIHost.h"

namespace cv {
namespace {

constexpr std::string_view kMainLayout = "Main";

// Every clip the client can play: the names of content/sounds/*.wav, sorted.
std::vector<std::string> SoundClipNames(const std::filesystem::path& contentRoot) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "sounds", error)) {
    if (entry.path().extension() == ".wav") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

GameSceneResult Failed(std::string error) { return {nullptr, std::move(error)}; }

void AppendLine(std::string& text, const std::string& line) {
  if (line.empty()) {
    return;
  }
  if (!text.empty()) {
    text += '\n';
  }
  text += line;
}

// The managers whose constructors take the platform, each on a node of its own below Main.
std::string AddManagers(Node& root, Main& main, GameServices& services) {
  auto& tables = root.CreateChild("GameTableManager")
                     .AddComponent<GameTableHolder>(ContentFolderTextSource(services.contentRoot));
  if (const std::optional<TableError> error = tables.Tables().LoadGameTable()) {
    return error->m_Message;
  }
  main.temp_GameTableManager = &tables.Tables();
  main.temp_UserData = &root.CreateChild("UserData").AddComponent<UserData>(services.device.GetSystemLanguage());
  main.temp_FileIO = &root.CreateChild("FileIO").AddComponent<FileIO>(services.dataFolder);
  auto& sound = root.CreateChild("SFXManager").AddComponent<SFXManager>(services.audio, tables.Tables());
  sound.m_AudioSource = SoundClipNames(services.contentRoot);
  main.temp_SFXManager = &sound;
  main.temp_LocalPushManager = &root.CreateChild("LocalPushManager").AddComponent<LocalPushManager>(services.notifier);
  return FindInLayout(root, kMainLayout, main.temp_Stage);
}

}  // namespace

std::span<const GameSceneWindow> CoreSceneWindows() {
  static const std::vector<GameSceneWindow> windows = {
      WindowLayout("MessageBox", &Main::temp_MessageBoxManager),
      WindowLayout("Toasts", &Main::temp_MessageTextManager),
      WindowLayout("LoadingWindow", &Main::temp_LoadingWindow),
      WindowLayout("PauseWindow", &Main::temp_PauseWindow),
      WindowLayout("TutorialWindow", &Main::temp_TutorialWindow),
  };
  return windows;
}

GameSceneResult BuildGameScene(UIHost& host, GameServices& services, std::span<const GameSceneWindow> featureWindows) {
  RegisterCoreComponents(ComponentRegistry::Instance());
  LayoutLoader& loader = host.Loader();

  LayoutResult mainLayout = loader.Load(kMainLayout);
  if (!mainLayout.Ok()) {
    return Failed(mainLayout.ErrorText());
  }
  std::unique_ptr<Node> root = std::move(mainLayout.node);
  Main* main = root->GetComponent<Main>();
  if (main == nullptr) {
    return Failed("layout \"Main\" has no Main on its root");
  }
  main->temp_UICamera = &host.Camera();
  main->temp_GameServices = &services;
  main->temp_LayoutLoader = &loader;
  std::string errors = AddManagers(*root, *main, services);
  if (!errors.empty()) {
    return Failed(errors);
  }

  for (const auto windows : {CoreSceneWindows(), featureWindows}) {
    for (const GameSceneWindow& window : windows) {
      LayoutResult loaded = loader.Load(window.layout);
      if (!loaded.Ok()) {
        AppendLine(errors, loaded.ErrorText());
        continue;
      }
      Node& tree = root->AddChild(std::move(loaded.node));
      if (window.publish) {
        AppendLine(errors, window.publish(*main, tree));
      }
    }
  }
  if (!errors.empty()) {
    return Failed(errors);
  }
  host.RootNode().AddChild(std::move(root));
  return {main, {}};
}

}  // namespace cv
