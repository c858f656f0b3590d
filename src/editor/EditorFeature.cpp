/*
 * Joins the avatar editor to the rest of the game. Build publishes the windows through Main, and
 * Wire then reads those pointers to connect room states, server answers, advertisement payouts and
 * message boxes. In a purchase, a confirmed box either sends the request directly or shows an
 * advertisement whose payout sends it, and the answer comes back to RES_buyitem. The callbacks
 * keep raw pointers, so the windows have to outlive them.
 */
#include "editor/EditorFeature.h"

#include "core/GameRegistry.h"
#include "core/MessageBoxManager.h"
#include "core/SceneBuilder.h"
#include "core/Stage.h"
#include "economy/EconomyFeature.h"
#include "economy/RewardAds.h"
#include "editor/BuyItemWindowSub.h"
#include "editor/CharSlot.h"
#include "editor/DeckListSlot.h"
#include "editor/DeckListWindow.h"
#include "editor/EmptySlot.h"
#include "editor/ItemListSlot.h"
#include "editor/ItemSubTabSlot.h"
#include "editor/ItemTabSlot.h"
#include "editor/SelectCharBuyItem.h"
#include "editor/SelectCharWindow.h"
#include "net/NetFeature.h"
#include "net/PHPServerLayer.h"
#include "platform/ui/ComponentRegistry.h"
#include "protocol/Commands.h"

namespace cv {
namespace {

class EditorFeature final : public GameFeature {
 public:
  std::string_view Name() const override { return kEditorFeature; }
  // Wire dereferences the server layer and the reward advertisements, so both must exist by then.
  std::vector<std::string_view> Requires() const override { return {kNetFeature, kEconomyFeature}; }

  void RegisterComponents(ComponentRegistry& registry) const override { RegisterEditorComponents(registry); }

  void Build(SceneBuilder& builder) override {
    if (SelectCharWindow* room = builder.Window("SelectCharWindow", Main::m_SelectCharWindow)) {
      // Wire later takes m_SelectCharBuyItem from the room for its purchase callbacks, so it is
      // looked up here.
      room->m_SelectCharBuyItem = builder.Find<SelectCharBuyItem>(&room->GetNode(), "SelectCharWindow");
    }
    builder.Window("BuyItemWindowSub", Main::m_BuyItemWindowSub);
    builder.Window("DeckListWindow", Main::m_DeckListWindow);
  }

  void Wire(GameRegistry& registry) override {
    // This must be non-null by now: m_SelectCharBuyItem is read through it below, and the
    // callbacks keep a copy of the pointer.
    SelectCharWindow* room = Main::m_SelectCharWindow;
    Stage& stage = *Main::m_Stage;
    stage.OnStart([room] { room->CloseWindow(); });
    stage.OnEnter(GAMEROOMSTATE::LOBBY, [room] { room->CloseWindow(); });
    // Of the states wired here, only SELECTCHAR opens the room; the start, LOBBY and READY close
    // it.
    stage.OnEnter(GAMEROOMSTATE::SELECTCHAR, [room] { room->OpenWindow(); });
    stage.OnEnter(GAMEROOMSTATE::READY, [room] { room->CloseWindow(); });

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    SelectCharBuyItem* buying = room->m_SelectCharBuyItem;
    DeckListWindow* decks = Main::m_DeckListWindow;
    server.SetResponse(protocol::BuyItem::kName, [buying](const std::string& code, const std::string& payload) {
      return buying->RES_buyitem(code, payload);
    });
    // This handler and the next are passed as plain function addresses, so they hold no window
    // pointer as the lambdas do.
    server.SetResponse(protocol::UpdateAdsTry::kName, &SelectCharWindow::RES_updateadstry);
    server.SetResponse(protocol::SaveCostume::kName, &SelectCharWindow::RES_savecostume);
    server.SetResponse(protocol::DeleteCostume::kName, [decks](const std::string& code, const std::string& payload) {
      return decks->RES_deletecostume(code, payload);
    });

    RewardAds& ads = *Main::m_RewardAds;
    // The payout buys the item offered last. The 1 goes out as the request's Ads field, where a
    // purchase with jewels sends 0.
    ads.SetPayout(AdsType::BuyItem, [buying] { buying->StartRoutine(buying->REQ_buyitem(1)); });
    for (const AdsType type : {AdsType::RandomAdsTry, AdsType::SaveAdsTry, AdsType::ResetAdsTry}) {
      // The type is captured by value, so each of the three payouts passes its own kind to
      // AddAdsTry.
      ads.SetPayout(type, [room, type] { room->AddAdsTry(type); });
    }

    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    boxes.SetYesAction(GameMessageType::BuyItem, [buying] { buying->StartRoutine(buying->REQ_buyitem(0)); });
    // The capture refers to the RewardAds object itself, not to the local name, so it stays usable
    // after Wire returns for as long as that object lives.
    boxes.SetYesAction(GameMessageType::BuyItemAds, [&ads] { ads.ShowRewardAds(AdsType::BuyItem); });
    boxes.SetYesAction(GameMessageType::SaveDeck, [room] { room->StartRoutine(room->REQ_savecostume()); });
    // These are the same two steps, in the same order, as in DeckListSlot::ClickLoadBtn, with
    // m_LoadDeckInfo as the costume.
    boxes.SetYesAction(GameMessageType::LoadDeck, [decks] {
      decks->LoadDeck();
      decks->EnterAvatarRoom();
    });
    boxes.SetYesAction(GameMessageType::DeleteDeck, [decks] { decks->DeleteDeck(); });

    // The free-jewels offer (727) is a box of this kind paying the lobby's reward, and a loaded
    // costume is dressed in the lobby's avatar room: all three are the lobby's to fill.
    boxes.ExpectYesAction(registry, GameMessageType::ShowRewardAds, "lobby");
    ads.ExpectPayout(registry, AdsType::LobbyReward, "lobby");
    // The check is passed as a function, so the hook can be tested later than this call, once the
    // lobby has filled it.
    registry.Expect("the saved costumes' hook m_EnterAvatarRoom", "lobby",
                    [decks] { return decks->m_EnterAvatarRoom.IsSet(); });
  }
};

}  // namespace

void RegisterEditorComponents(ComponentRegistry& registry) {
  registry.Register<CharSlot>("CharSlot");
  registry.Register<SelectCharWindow>("SelectCharWindow");
  registry.Register<SelectCharBuyItem>("SelectCharBuyItem");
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
