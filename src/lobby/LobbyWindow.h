// The lobby: the hub screen between the title and the dress-up room. Its entries put the dress-up
// room in a mode under the day's limits; it opens the options, shows the version, the profile picture
// and the countdowns of the vote lock and the evaluation cool-down (refreshed once a second, open or
// not), and pays jewels for a rewarded advertisement through the server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameMessageType.h"
#include "core/Hook.h"
#include "core/WindowBase.h"
#include "economy/LobbyAdsReward.h"
#include "editor/RoomType.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class UILabel;
class UISprite;

class LobbyWindow : public WindowBase {
 public:
  static constexpr int kDailyLimitText = LobbyAdsReward::kLimitText;
  static constexpr int kAdsRewardText = 118;
  static constexpr int kVoteAdsText = 20023;
  static constexpr int kEvaluationAdsText = 20039;
  static constexpr std::string_view kProfileSprite = "ui_profile_{0}";
  static constexpr std::string_view kVersionText = "v{0}";

  // Scene-set.
  UILabel* m_VoteLockLeftTimeLabel = nullptr;
  UILabel* m_EvaluationLeftTimeLabel = nullptr;
  UILabel* m_VersionLabel = nullptr;
  UISprite* m_ProfileImgSprite = nullptr;
  Node* m_LobbyAdsBtnObj = nullptr;

  float fUpdateVoteTime = 0.0f;
  float fUpdateEvaluationTime = 0.0f;

  // The contest voting and the evaluation, filled by those features ("contest", "evaluation"): open
  // them, `adsUnlocked` when a rewarded advertisement let the player past the lock.
  Hook<void(bool adsUnlocked)> m_OpenVoting;
  Hook<void(bool adsUnlocked)> m_OpenEvaluation;

  // Version, main panel, profile picture, then the advertisement button by the reward's limits.
  void OpenWindow() override;

  void ClickAvatar();
  void ClickContest();
  void ClickBattle();
  void ClickVote();
  void ClickEvaluationBtn();
  void ClickOptionBtn();
  void ClickAdsRuby();
  // Opens the saved costumes.
  void ClickDeckBtn();

  // The dress-up room in free dressing, with the costume it holds (after a saved costume is loaded).
  void ClickAvatarSub();
  // The dress-up room in cosplay mode (after a cosplay target is picked).
  void StartCosPlay();

  // The advertisement reward, started on the advertising manager when a LobbyReward viewing pays.
  static Routine REQ_lobbyadsreward();
  // "1": per record the two counters and the server's jewel total (HaveJewel), the reward's jewels
  // flying from the button, the toast with JewelsGranted, the button by the reward's limits. "0": an
  // empty message box. Returns the code.
  std::string RES_lobbyadsreward(const std::string& code, const std::string& payload);

  // The two countdowns, whether the lobby is open or not.
  void Update() override;

  void Bind(LayoutBinder& b);
  static const HandlerTable<LobbyWindow>& Handlers();

 protected:
  // The labels in the player's language.
  void OnInitGUI() override;

 private:
  // SetRoomType, the room state SELECTCHAR, then the mode's buttons.
  static void EnterRoom(RoomType roomType);
  // The lock is over: open at once; otherwise offer an advertisement (its box says `adsText`).
  static void OpenOrOfferAds(const Hook<void(bool)>& open, std::int64_t lockEndTime, GameMessageType adsBox,
                             int adsText);
};

}  // namespace cv
