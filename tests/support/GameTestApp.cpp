/*
 * Builds the whole game scene for a test and gives tests short ways to act on it and read it. The
 * constructor clears the static state of Main and ErrorList, writes the local files and only then
 * builds; the destructor clears that state again. The helpers for texts, login and toasts go
 * through Main's static pointers, so they need a scene that was built, and two of these apps must
 * not live at once.
 */
#include "support/GameTestApp.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "core/ErrorList.h"
#include "core/FixedTextLabels.h"
#include "core/MessageTextManager.h"
#include "core/RewardText.h"
#include "core/SceneBuilder.h"
#include "core/UserData.h"
#include "data/TextSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Log.h"
#include "platform/ui/UILabel.h"

namespace cv::test {
namespace {

class TestLayouts final : public GameFeature {
 public:
  explicit TestLayouts(std::vector<std::string> layouts) : m_Layouts(std::move(layouts)) {}
  std::string_view Name() const override { return "test layouts"; }
  void RegisterComponents(ComponentRegistry&) const override {}
  void Build(SceneBuilder& builder) override {
    for (const std::string& layout : m_Layouts) {
      builder.Load(layout);
    }
  }
  void Wire(GameRegistry&) override {}

 private:
  std::vector<std::string> m_Layouts;
};

}  // namespace

std::unique_ptr<GameFeature> LayoutsFeature(std::vector<std::string> layouts) {
  return std::make_unique<TestLayouts>(std::move(layouts));
}

// The platform base is built first and moves the features out of options, so only the other
// options may be read from here on. Both bases must exist before m_services is filled from them.
GameTestApp::GameTestApp(GameTestOptions options)
    : GameTestPlatform(options), TestApp(options.app), m_services{Audio(),  m_notifier,      m_vibrator,
                                                                  m_device, m_folder.Path(), options.app.contentRoot,
                                                                  {}} {
  Main::Reset();
  ErrorList::Clear();
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before the build starts.
  for (const auto& [name, line] : options.localFiles) {
    std::ofstream(m_folder.Path() / name) << line << '\n';
  }
  GameSceneResult result = BuildGameScene(Host(), m_services, m_features);
  m_main = result.main;
  m_registry = result.registry;
  m_buildError = std::move(result.error);
  // A failed build does not throw; the object exists with a null m_main, so GetMain() may be used
  // only after Built() is true.
  if (!Built()) {
    Log::Error("GameTestApp: " + m_buildError);
  }
}

// Runs before the base destructors, so the statics are reset while the scene that TestApp owns
// still exists.
GameTestApp::~GameTestApp() {
  Main::Reset();
  ErrorList::Clear();
}

// Reads the first line without its line break; an empty file gives "" just as a missing one does.
std::string GameTestApp::LocalFile(const std::string& name) const {
  std::ifstream in(m_folder.Path() / name);
  std::string line;
  std::getline(in, line);
  return line;
}

void GameTestApp::LoadErrorTexts() {
  const int language = Main::m_UserData->m_SelectedLanguageIndex;
  if (const auto error = ErrorList::Load_ErrorListFile(ContentFolderTextSource(m_services.contentRoot),
                                                       ErrorList::kResource, language)) {
    Log::Error("GameTestApp: " + error->m_Message);
  }
  // Runs after the load so that the labels can take the new texts, and also after a load that
  // failed and was only logged.
  FillFixedTextLabels();
}

void GameTestApp::FinishLogin() { Main::m_UserData->m_isLoginEnd = true; }

std::vector<std::string> GameTestApp::Toasts() const {
  std::vector<const RewardText*> inUse;
  for (const RewardText* toast : Main::m_MessageTextManager->m_MessageTextList) {
    if (toast->m_Enable) {
      inUse.push_back(toast);
    }
  }
  // A lower m_UpCnt means a newer toast: counts 2, 0, 1 come out as 0, 1, 2. Toasts with equal
  // counts have no fixed order.
  std::sort(inUse.begin(), inUse.end(),
            [](const RewardText* a, const RewardText* b) { return a->m_UpCnt < b->m_UpCnt; });
  std::vector<std::string> texts;
  for (const RewardText* toast : inUse) {
    // A toast without a label still adds an "", so the size of the result equals the number of
    // toasts in use.
    texts.push_back(toast->m_MessageLabel != nullptr ? toast->m_MessageLabel->Text() : std::string());
  }
  return texts;
}

}  // namespace cv::test
