#include "lobby/LobbyWindow.h"

#include "core/BilingualText.h"
#include "core/CountdownText.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/PauseWindow.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "economy/JewelMoveTrailManager.h"
#include "economy/RewardAds.h"
#include "editor/DeckListWindow.h"
#include "editor/SelectCharWindow.h"
#include "net/AnswerPayload.h"
#include "net/AnswerResult.h"
#include "net/PHPServerLayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace cv {
namespace {

constexpr NamedText kTexts[] = {
    {"AvatarLabel", {"아바타 꾸미기", "Dress up"}},
    {"ContestLabel", {"콘테스트 출품", "Contest entry"}},
    {"BattleLabel", {"라이브 배틀", "Live battle"}},
    {"AdsLabel", {"무료 보석", "Free jewels"}},
    {"DeckLabel", {"내 코디", "My looks"}},
};

void Toast(int errorText) {
  if (Main::m_MessageTextManager != nullptr) {
    Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(errorText));
  }
}

void ShowRewardAds(AdsType type) {
  if (Main::m_RewardAds != nullptr) {
    Main::m_RewardAds->ShowRewardAds(type);
  }
}

bool RewardAdsReady() { return Main::m_RewardAds != nullptr && Main::m_RewardAds->ShowAdsAble(); }

void RefreshCountdown(float& timer, float deltaTime, std::int64_t endTime, UILabel* label) {
  if (CountdownText::Due(timer, deltaTime) && label != nullptr) {
    label->SetText(CountdownText::LeftText(endTime, Main::m_ServerTime));
  }
}

RequestDictionary AdsRewardRequest() {
  return {{"select", std::string(LobbyWindow::kAdsRewardCommand)},
          {"UserID", Main::m_UserData != nullptr ? Main::m_UserData->m_ID : ""}};
}

}  // namespace

const HandlerTable<LobbyWindow>& LobbyWindow::Handlers() {
  static const HandlerTable<LobbyWindow> table = {
      {"ClickAvatar", &LobbyWindow::ClickAvatar},
      {"ClickContest", &LobbyWindow::ClickContest},
      {"ClickBattle", &LobbyWindow::ClickBattle},
      {"ClickVote", &LobbyWindow::ClickVote},
      {"ClickEvaluationBtn", &LobbyWindow::ClickEvaluationBtn},
      {"ClickOptionBtn", &LobbyWindow::ClickOptionBtn},
      {"ClickAdsRuby", &LobbyWindow::ClickAdsRuby},
      {"ClickDeckBtn", &LobbyWindow::ClickDeckBtn},
  };
  return table;
}

void LobbyWindow::Bind(LayoutBinder& b) {
  WindowBase::Bind(b);
  b.Ref("m_VoteLockLeftTimeLabel", m_VoteLockLeftTimeLabel);
  b.Ref("m_EvaluationLeftTimeLabel", m_EvaluationLeftTimeLabel);
  b.Ref("m_VersionLabel", m_VersionLabel);
  b.Ref("m_ProfileImgSprite", m_ProfileImgSprite);
  b.Ref("m_LobbyAdsBtnObj", m_LobbyAdsBtnObj);
}

void LobbyWindow::OnInitGUI() {
  if (m_MainPanel != nullptr) {
    ApplyBilingualTexts(*m_MainPanel, kTexts, PlayerLanguageIndex());
  }
}

void LobbyWindow::OpenWindow() {
  if (m_isVisible) {
    return;
  }
  if (m_VersionLabel != nullptr) {
    const std::string version =
        Main::m_PHPServerLayer != nullptr ? Main::m_PHPServerLayer->m_Build.m_Version : "";
    m_VersionLabel->SetText(Format(kVersionText, version));
  }
  if (m_MainPanel != nullptr) {
    m_MainPanel->SetActive(true);
  }
  m_isVisible = true;
  const UserData* user = Main::m_UserData;
  if (m_ProfileImgSprite != nullptr && user != nullptr) {
    m_ProfileImgSprite->SetSpriteName(Format(kProfileSprite, user->m_ProfileImgIndex));
  }
  LobbyAdsReward::ShowButton(m_LobbyAdsBtnObj);
}

void LobbyWindow::Update() {
  const UserData* user = Main::m_UserData;
  if (user == nullptr) {
    return;
  }
  const float deltaTime = GetTime().deltaTime;
  RefreshCountdown(fUpdateVoteTime, deltaTime, user->m_VoteLockEndTime, m_VoteLockLeftTimeLabel);
  RefreshCountdown(fUpdateEvaluationTime, deltaTime, user->m_EvaluationEndTime, m_EvaluationLeftTimeLabel);
}

void LobbyWindow::EnterRoom(RoomType roomType) {
  SelectCharWindow* room = Main::m_SelectCharWindow;
  if (room == nullptr || Main::m_Stage == nullptr) {
    Log::Error("LobbyWindow: no dress-up window or room-state machine; the room is not entered");
    return;
  }
  room->SetRoomType(roomType);
  Main::m_Stage->SetState(GAMEROOMSTATE::SELECTCHAR);
  room->ShowRoomTypeButtons();
}

void LobbyWindow::ClickAvatar() {
  if (SelectCharWindow* room = Main::m_SelectCharWindow) {
    room->LoadCurCostumeStateFile();
  }
  ClickAvatarSub();
}

void LobbyWindow::ClickAvatarSub() { EnterRoom(RoomType::Avatar); }

void LobbyWindow::StartCosPlay() { EnterRoom(RoomType::Cosplay); }

void LobbyWindow::ClickContest() {
  if (Main::m_UserData != nullptr && Main::m_UserData->m_TodayContestUploadCnt >= kContestUploadDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  EnterRoom(RoomType::Contest);
}

void LobbyWindow::ClickBattle() {
  if (Main::m_UserData != nullptr && Main::m_UserData->m_TodayBattleCnt >= kBattleDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  EnterRoom(RoomType::Battle);
}

void LobbyWindow::OpenOrOfferAds(const Hook<void(bool)>& open, std::int64_t lockEndTime, GameMessageType adsBox,
                                 int adsText) {
  if (CountdownText::SecondsLeft(lockEndTime, Main::m_ServerTime) <= 0) {
    open(false);
    return;
  }
  if (RewardAdsReady() && Main::m_MessageBoxManager != nullptr) {
    Main::m_MessageBoxManager->Add_Message(adsBox, ErrorList::GetErrorText(adsText), -1);
  }
}

void LobbyWindow::ClickVote() {
  const UserData* user = Main::m_UserData;
  if (user == nullptr) {
    return;
  }
  if (user->m_TodayVoteCnt >= kVoteDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  OpenOrOfferAds(m_OpenVoting, user->m_VoteLockEndTime, GameMessageType::VoteAds, kVoteAdsText);
}

void LobbyWindow::ClickEvaluationBtn() {
  const UserData* user = Main::m_UserData;
  if (user == nullptr) {
    return;
  }
  if (user->m_TodayEvaluationCnt >= kEvaluationDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  OpenOrOfferAds(m_OpenEvaluation, user->m_EvaluationEndTime, GameMessageType::EvaluationAds,
                 kEvaluationAdsText);
}

void LobbyWindow::ClickOptionBtn() {
  if (Main::m_PauseWindow != nullptr) {
    Main::m_PauseWindow->OpenWindow();
  }
}

void LobbyWindow::ClickAdsRuby() {
  if (LobbyAdsReward::Offer(m_LobbyAdsBtnObj) && RewardAdsReady()) {
    cv::ShowRewardAds(AdsType::LobbyReward);
  }
}

void LobbyWindow::ClickDeckBtn() {
  if (Main::m_DeckListWindow != nullptr) {
    Main::m_DeckListWindow->OpenWindow();
  }
}

Routine LobbyWindow::REQ_lobbyadsreward() {
  if (Main::m_PHPServerLayer == nullptr) {
    Log::Error("lobbyadsreward: no transport");
    co_return;
  }
  co_await Main::m_PHPServerLayer->SendRequest(&AdsRewardRequest);
}

std::string LobbyWindow::RES_lobbyadsreward(const std::string& code, const std::string& payload) {
  UserData* user = Main::m_UserData;
  if (!AcceptAnswer(code) || user == nullptr) {
    return code;
  }
  const std::vector<AnswerRecord> records = SplitPayload(payload);
  for (std::size_t index = 0; index < records.size(); ++index) {
    const AnswerRecord& record = records[index];
    if (record.size() < 4 || !ParseAnswerInt(record[2], user->m_LobbyShowAdsCnt) ||
        !ParseAnswerInt(record[3], user->m_TodayLobbyShowAdsCnt)) {
      Log::Warn(
          Format("lobbyadsreward answer, record {0}: the counters do not read", static_cast<int>(index)));
    }
    std::int64_t jewels = 0;
    if (record.size() > 1 && ParseAnswerInt64(record[1], jewels)) {
      user->SetJewel(jewels);
    } else {
      Log::Warn(Format("lobbyadsreward answer, record {0}: field 1 is no jewel total; the total stays",
                       static_cast<int>(index)));
    }
    if (Main::m_JewelMoveTrailManager != nullptr) {
      const Vec2 start = m_LobbyAdsBtnObj != nullptr ? m_LobbyAdsBtnObj->WorldPosition() : Vec2{};
      Main::m_JewelMoveTrailManager->ShowJewel(kAdsRewardJewels, start);
    }
    if (Main::m_MessageTextManager != nullptr) {
      const std::string granted = record.empty() ? std::string() : std::string(record[0]);
      Main::m_MessageTextManager->AddMessage(Format(ErrorList::GetErrorText(kAdsRewardText), granted));
    }
    LobbyAdsReward::ShowButton(m_LobbyAdsBtnObj);
  }
  return code;
}

}  // namespace cv
