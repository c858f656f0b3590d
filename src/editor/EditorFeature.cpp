#include "editor/EditorFeature.h"

#include "core/GameRegistry.h"
#include "core/MessageBoxManager.h"
#include "core/SceneBuilder.h"
#include "core/Stage.h"
#include "economy/EconomyFeature.h"
#include "editor/BuyItemWindowSub.h"
#include "editor/CharSlot.h"
#include "editor/DeckListSlot.h"
#include "editor/DeckListWindow.h"
#include "editor/EmptySlot.h"
#include "editor/ItemListSlot.h"
#include "editor/ItemSubTabSlot.h"
#include "editor/ItemTabSlot.h"
#include "editor/SelectCharWindow.h"
#include "net/NetFeature.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {
namespace {

class EditorFeature final : public GameFeature {
 public:
  std::string_view Name() const override { return kEditorFeature; }
  std::vector<std::string_view> Requires() const override { return {kNetFeature, kEconomyFeature}; }

  void RegisterComponents(ComponentRegistry& registry) const override { RegisterEditorComponents(registry); }

  void Build(SceneBuilder& builder) override {
    builder.Window("SelectCharWindow", Main::m_SelectCharWindow);
    builder.Window("BuyItemWindowSub", Main::m_BuyItemWindowSub);
    builder.Window("DeckListWindow", Main::m_DeckListWindow);
  }

  void Wire(GameRegistry& registry) override {
    SelectCharWindow* room = Main::m_SelectCharWindow;
    Stage& stage = *Main::m_Stage;
    stage.OnStart([room] { room->CloseWindow(); });
    stage.OnEnter(GAMEROOMSTATE::LOBBY, [room] { room->CloseWindow(); });
    stage.OnEnter(GAMEROOMSTATE::SELECTCHAR, [room] { room->OpenWindow(); });
    stage.OnEnter(GAMEROOMSTATE::READY, [room] { room->CloseWindow(); });
    // The free-jewels offer (727) is a box of this kind; the lobby owns its reward.
    Main::m_MessageBoxManager->ExpectYesAction(registry, GameMessageType::ShowRewardAds, "lobby");
  }
};

}  // namespace

void RegisterEditorComponents(ComponentRegistry& registry) {
  registry.Register<CharSlot>("CharSlot");
  registry.Register<SelectCharWindow>("SelectCharWindow");
  registry.Register<ItemTabSlot>("ItemTabSlot");
  registry.Register<ItemSubTabSlot>("ItemSubTabSlot");
  registry.Register<ItemListSlot>("ItemListSlot");
  registry.Register<EmptySlot>("EmptySlot");
  registry.Register<BuyItemWindowSub>("BuyItemWindowSub");
  registry.Register<DeckListWindow>("DeckListWindow");
  registry.Register<DeckListSlot>("DeckListSlot");
}

std::unique_ptr<GameFeature> MakeEditorFeature() { return std::make_unique<EditorFeature>(); }

}  // namespace cv
