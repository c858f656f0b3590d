/*
 * Assembles the scene in a fixed order: feature check, component types, Main layout, managers,
 * core windows, feature builds, feature wiring, attachment. Problems collect in the SceneBuilder
 * and are checked between phases, so one failed build can report several at once. Until the last
 * step a local unique_ptr owns the node tree; an early return destroys it together with the
 * registry, which empties the entries of Main published so far.
 */
#include "core/GameScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/CoreComponents.h"
#include "core/FileIO.h"
#include "core/GameRegistry.h"
#include "core/GameServices.h"
#include "core/GameTableHolder.h"
#include "core/LoadingWindow.h"
#include "core/LocalPushManager.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/PauseWindow.h"
#include "core/SFXManager.h"
#include "core/SceneBuilder.h"
#include "core/Stage.h"
#include "core/TutorialWindow.h"
#include "core/UserData.h"
#include "platform/device/Device.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/UIHost.h"

namespace cv {
namespace {

constexpr std::string_view kMainLayout = "Main";

// Every clip the client can play: the names of content/sounds/*.wav, sorted.
std::vector<std::string> SoundClipNames(const std::filesystem::path& contentRoot) {
  std::vector<std::string> names;
  // With an error_code, a folder that cannot be opened gives an empty iteration instead of an
  // exception, so a missing sounds folder means no clip names.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "sounds", error)) {
    if (entry.path().extension() == ".wav") {
      names.push_back(entry.path().stem().string());
    }
  }
  // Directory iteration has no guaranteed order; sorting makes the list independent of the file
  // system.
  std::sort(names.begin(), names.end());
  return names;
}

GameSceneResult Failed(std::string error) { return {nullptr, nullptr, std::move(error)}; }

// Unique names, and every requirement present.
std::string CheckFeatures(std::span<const std::unique_ptr<GameFeature>> features) {
  std::string errors;
  std::vector<std::string_view> names;
  for (const auto& feature : features) {
    if (std::find(names.begin(), names.end(), feature->Name()) != names.end()) {
      errors += "the feature \"" + std::string(feature->Name()) + "\" is listed twice\n";
    }
    names.push_back(feature->Name());
  }
  // This needs a second pass, because a feature may require one that stands later in the list.
  for (const auto& feature : features) {
    for (const std::string_view needed : feature->Requires()) {
      if (std::find(names.begin(), names.end(), needed) == names.end()) {
        errors += "the feature \"" + std::string(feature->Name()) + "\" needs the feature \"" + std::string(needed) +
                  "\", which this scene does not have\n";
      }
    }
  }
  if (!errors.empty()) {
    // Each message ends with a line break; the last one is dropped so the text does not end in an
    // empty line.
    errors.pop_back();
  }
  return errors;
}

// The managers whose constructors take the platform, each on a node of its own below Main. False
// when the tables do not load.
bool AddManagers(SceneBuilder& builder) {
  Node& root = builder.MainNode();
  GameServices& services = builder.Services();
  auto& tables =
      root.CreateChild("GameTableManager").AddComponent<GameTableHolder>(ContentFolderTextSource(services.contentRoot));
  // The tables load before anything is published from here, and a failure skips the other
  // managers. SFXManager below is built on the loaded tables.
  if (const std::optional<TableError> error = tables.Tables().LoadGameTable()) {
    builder.Fail(error->m_Message);
    return false;
  }
  builder.Publish(Main::m_GameTableManager, &tables.Tables());
  builder.Publish(Main::m_UserData,
                  &root.CreateChild("UserData").AddComponent<UserData>(services.device.GetSystemLanguage()));
  builder.Publish(Main::m_FileIO, &root.CreateChild("FileIO").AddComponent<FileIO>(services.dataFolder));
  auto& sound = root.CreateChild("SFXManager").AddComponent<SFXManager>(services.audio, tables.Tables());
  sound.m_AudioSource = SoundClipNames(services.contentRoot);
  builder.Publish(Main::m_SFXManager, &sound);
  builder.Publish(Main::m_LocalPushManager,
                  &root.CreateChild("LocalPushManager").AddComponent<LocalPushManager>(services.notifier));
  // The stage is looked up below the root rather than created, because it comes with the Main
  // layout.
  builder.Publish(Main::m_Stage, builder.Find<Stage>(&root, kMainLayout));
  return true;
}

// The application core's windows: message box, toasts, loading overlay, options, tutorial.
void AddCoreWindows(SceneBuilder& builder) {
  // No result is checked here; problems stay in the builder until BuildGameScene looks at them
  // after the features are built.
  builder.Window("MessageBox", Main::m_MessageBoxManager);
  builder.Window("Toasts", Main::m_MessageTextManager);
  builder.Window("LoadingWindow", Main::m_LoadingWindow);
  builder.Window("PauseWindow", Main::m_PauseWindow);
  builder.Window("TutorialWindow", Main::m_TutorialWindow);
}

}  // namespace

GameSceneResult BuildGameScene(UIHost& host, GameServices& services,
                               std::span<const std::unique_ptr<GameFeature>> features) {
  if (std::string errors = CheckFeatures(features); !errors.empty()) {
    return Failed(std::move(errors));
  }
  ComponentRegistry& components = ComponentRegistry::Instance();
  // Component types have to be registered before a layout that names them is loaded, so this comes
  // ahead of the Main layout and of every Build.
  RegisterCoreComponents(components);
  for (const auto& feature : features) {
    feature->RegisterComponents(components);
  }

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
  // The registry lives on Main's node, so everything it published is emptied with the scene.
  GameRegistry& registry = root->AddComponent<GameRegistry>();
  SceneBuilder builder(loader, *root, registry, services);
  builder.Publish(Main::m_UICamera, &host.Camera());
  builder.Publish(Main::m_GameServices, &services);
  builder.Publish(Main::m_LayoutLoader, &loader);
  if (!AddManagers(builder)) {
    return Failed(builder.Errors());
  }
  AddCoreWindows(builder);
  for (const auto& feature : features) {
    // Names are added in list order, so during a Build the registry's Has knows only this feature
    // and those before it.
    registry.AddFeature(std::string(feature->Name()));
    feature->Build(builder);
  }
  // Wiring may use windows and services that any feature published, so it starts only when all
  // builds went through without an error.
  if (!builder.Errors().empty()) {
    return Failed(builder.Errors());
  }
  for (const auto& feature : features) {
    feature->Wire(registry);
  }
  // Asked only after the last Wire, since an expectation may be declared before the feature that
  // fills it has had its turn.
  for (const std::string& unfilled : registry.Unfilled()) {
    builder.Fail(unfilled);
  }
  if (!builder.Errors().empty()) {
    return Failed(builder.Errors());
  }
  // Attaching comes last because it runs the start-up: Main::Awake uses the published services,
  // sound manager and options window. Ownership passes to the UI root here, while the nodes stay
  // where they are, so `main` and `registry` remain valid for the result.
  host.RootNode().AddChild(std::move(root));
  return {main, &registry, {}};
}

}  // namespace cv
