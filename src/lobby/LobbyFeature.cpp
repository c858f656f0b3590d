/*
 * Ties the lobby window to the rest of the game through callbacks. Build pairs the layout with the
 * global Main::m_LobbyWindow, and Wire reads that global to attach room-state actions, the
 * reward's answer handler, advertisement payouts and Yes actions. A rewarded viewing takes two
 * steps: a Yes action or a lobby click shows the advertisement, and the payout set here for the
 * same AdsType then acts. The lambdas keep raw pointers, so the window and the advertising manager
 * must outlive them.
 */
#include "lobby/LobbyFeature.h"

#include <string>

#include "core/GameRegistry.h"
#include "core/MessageBoxManager.h"
#include "core/SceneBuilder.h"
#include "core/Stage.h"
#include "economy/EconomyFeature.h"
#include "economy/LobbyAdsReward.h"
#include "economy/RewardAds.h"
#include "editor/DeckListWindow.h"
#include "editor/EditorFeature.h"
#include "lobby/LobbyWindow.h"
#include "net/NetFeature.h"
#include "net/PHPServerLayer.h"
#include "platform/ui/ComponentRegistry.h"
#include "protocol/Commands.h"

namespace cv {
namespace {

class LobbyFeature final : public GameFeature {
 public:
  std::string_view Name() const override { return kLobbyFeature; }
  // Wire dereferences objects from these three: the server layer (net), the advertising manager
  // (economy) and the deck list window (editor).
  std::vector<std::string_view> Requires() const override { return {kNetFeature, kEconomyFeature, kEditorFeature}; }

  void RegisterComponents(ComponentRegistry& registry) const override { registry.Register<LobbyWindow>("LobbyWindow"); }

  void Build(SceneBuilder& builder) override { builder.Window("LobbyWindow", Main::m_LobbyWindow); }

  void Wire(GameRegistry& registry) override {
    // The lambdas copy this pointer, so the window must already be published when Wire runs; a
    // later change of the global would not reach them.
    LobbyWindow* lobby = Main::m_LobbyWindow;
    Stage& stage = *Main::m_Stage;
    stage.OnStart([lobby] { lobby->CloseWindow(); });
    stage.OnEnter(GAMEROOMSTATE::LOBBY, [lobby] { lobby->OpenWindow(); });
    // LobbyWindow::EnterRoom relies on this action, since it changes the state without closing the
    // lobby itself.
    stage.OnEnter(GAMEROOMSTATE::SELECTCHAR, [lobby] { lobby->CloseWindow(); });

    Main::m_PHPServerLayer->SetResponse(protocol::LobbyAdsReward::kName,
                                        [lobby](const std::string& code, const std::string& payload) {
                                          return lobby->RES_lobbyadsreward(code, payload);
                                        });

    RewardAds* ads = Main::m_RewardAds;
    ads->SetPayout(AdsType::LobbyReward, [ads] { ads->StartRoutine(LobbyWindow::REQ_lobbyadsreward()); });
    // The argument true tells the hook that an advertisement lifted the lock; LobbyWindow passes
    // false when the lock has simply run out.
    ads->SetPayout(AdsType::VoteAds, [lobby] { lobby->m_OpenVoting(true); });
    ads->SetPayout(AdsType::EvaluationAds, [lobby] { lobby->m_OpenEvaluation(true); });

    // A saved costume, once loaded, is dressed in the free-dressing room.
    Main::m_DeckListWindow->m_EnterAvatarRoom = [lobby] { lobby->ClickAvatarSub(); };

    // The dress-up room's advertisement offer is a box of this kind; its reward is the lobby's.
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    // There is no lobby button to hand over here, hence the null; if Offer returns false, no
    // advertisement is shown.
    boxes.SetYesAction(GameMessageType::ShowRewardAds, [ads] {
      if (LobbyAdsReward::Offer(nullptr)) {
        ads->ShowRewardAds(AdsType::LobbyReward);
      }
    });
    boxes.SetYesAction(GameMessageType::VoteAds, [ads] { ads->ShowRewardAds(AdsType::VoteAds); });
    boxes.SetYesAction(GameMessageType::EvaluationAds, [ads] { ads->ShowRewardAds(AdsType::EvaluationAds); });

    // The voting and the evaluation the lobby opens belong to features of their own.
    registry.Expect("the lobby hook m_OpenVoting", "contest", [lobby] { return lobby->m_OpenVoting.IsSet(); });
    registry.Expect("the lobby hook m_OpenEvaluation", "evaluation",
                    [lobby] { return lobby->m_OpenEvaluation.IsSet(); });
  }
};

}  // namespace

std::unique_ptr<GameFeature> MakeLobbyFeature() { return std::make_unique<LobbyFeature>(); }

}  // namespace cv
