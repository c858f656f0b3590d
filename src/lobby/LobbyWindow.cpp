/*
 * Carries out the lobby's button clicks, countdowns and advertisement reward. Handlers maps names
 * to the Click methods; the dress-up modes end in EnterRoom, while voting and evaluation go
 * through OpenOrOfferAds, which either opens them or offers an advertisement. Daily counts and
 * lock times come from the shared Main::m_UserData. The reward's request and answer are separate:
 * REQ_lobbyadsreward sends, and RES_lobbyadsreward later writes the counters and jewel total into
 * that same user data before it refreshes the button.
 */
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
#include "protocol/GameRules.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"

namespace cv {
namespace {

constexpr NamedText kTexts[] = {
    {"AvatarLabel", {"아바타 꾸미기", "Dress up"}},  {"ContestLabel", {"콘테스트 출품", "Contest entry"}},
    {"BattleLabel", {"라이브 배틀", "Live battle"}}, {"AdsLabel", {"무료 보석", "Free jewels"}},
    {"DeckLabel", {"내 코디", "My looks"}},
};

void Toast(int errorText) { Main::m_MessageTextManager->AddMessage(ErrorList::GetErrorText(errorText)); }

// The caller passes in the timer, so the two countdowns keep separate ones. Due is called before
// the label is tested, so it gets the frame time even when there is no label to write to.
void RefreshCountdown(float& timer, float deltaTime, std::int64_t endTime, UILabel* label) {
  if (CountdownText::Due(timer, deltaTime) && label != nullptr) {
    label->SetText(CountdownText::LeftText(endTime, Main::m_ServerTime));
  }
}

// SendRequest receives the address of this function, not a finished dictionary, so the user id is
// read when the function is called.
RequestDictionary AdsRewardRequest() {
  return protocol::MakeRequest<protocol::LobbyAdsReward>({{"UserID", Main::m_UserData->m_ID}});
}

}  // namespace

// The table is built on the first call and shared afterwards. ClickAvatarSub has no entry because
// the deck list's hook calls it directly.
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

// The fields start as null, and the methods here test the labels and the sprite before using them,
// so keep those tests when adding a use.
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
  // An open lobby is left as it is, so the version, picture and advertisement button are set here
  // only on the change from closed to open.
  if (m_isVisible) {
    return;
  }
  if (m_VersionLabel != nullptr) {
    m_VersionLabel->SetText(Format(kVersionText, Main::m_PHPServerLayer->m_Build.m_Version));
  }
  if (m_MainPanel != nullptr) {
    m_MainPanel->SetActive(true);
  }
  m_isVisible = true;
  if (m_ProfileImgSprite != nullptr) {
    // A profile index of 3 gives the sprite name "ui_profile_3".
    m_ProfileImgSprite->SetSpriteName(Format(kProfileSprite, Main::m_UserData->m_ProfileImgIndex));
  }
  LobbyAdsReward::ShowButton(m_LobbyAdsBtnObj);
}

void LobbyWindow::Update() {
  const UserData& user = *Main::m_UserData;
  const float deltaTime = GetTime().deltaTime;
  RefreshCountdown(fUpdateVoteTime, deltaTime, user.m_VoteLockEndTime, m_VoteLockLeftTimeLabel);
  RefreshCountdown(fUpdateEvaluationTime, deltaTime, user.m_EvaluationEndTime, m_EvaluationLeftTimeLabel);
}

void LobbyWindow::EnterRoom(RoomType roomType) {
  SelectCharWindow& room = *Main::m_SelectCharWindow;
  // The type is set before the state changes, so actions that run on entering SELECTCHAR can
  // already rely on it.
  room.SetRoomType(roomType);
  Main::m_Stage->SetState(GAMEROOMSTATE::SELECTCHAR);
  room.ShowRoomTypeButtons();
}

void LobbyWindow::ClickAvatar() {
  // The saved costume state is loaded only on this path. A costume picked in the deck list enters
  // through ClickAvatarSub, which skips the load and so keeps the picked one.
  Main::m_SelectCharWindow->LoadCurCostumeStateFile();
  ClickAvatarSub();
}

void LobbyWindow::ClickAvatarSub() { EnterRoom(RoomType::Avatar); }

void LobbyWindow::StartCosPlay() { EnterRoom(RoomType::Cosplay); }

void LobbyWindow::ClickContest() {
  // Reaching the limit already refuses: if the limit were 3, counts 0 to 2 would enter and 3 would
  // get the toast. The count is only read here, not raised.
  if (Main::m_UserData->m_TodayContestUploadCnt >= protocol::kContestUploadDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  EnterRoom(RoomType::Contest);
}

void LobbyWindow::ClickBattle() {
  if (Main::m_UserData->m_TodayBattleCnt >= protocol::kBattleDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  EnterRoom(RoomType::Battle);
}

void LobbyWindow::OpenOrOfferAds(const Hook<void(bool)>& open, std::int64_t lockEndTime, GameMessageType adsBox,
                                 int adsText) {
  // Zero counts as over: with 10 seconds left the player is offered an advertisement, with 0 or
  // fewer the hook runs at once. The false says that no advertisement was needed.
  if (CountdownText::SecondsLeft(lockEndTime, Main::m_ServerTime) <= 0) {
    open(false);
    return;
  }
  // No box is queued when an advertisement cannot be shown. Otherwise Yes on the box starts the
  // viewing, and its payout calls the same hook with true.
  if (Main::m_RewardAds->ShowAdsAble()) {
    Main::m_MessageBoxManager->Add_Message(adsBox, ErrorList::GetErrorText(adsText), -1);
  }
}

void LobbyWindow::ClickVote() {
  const UserData& user = *Main::m_UserData;
  // The daily limit comes before the lock, so a player who has used up the day's votes is not
  // offered an advertisement that could not help.
  if (user.m_TodayVoteCnt >= protocol::kVoteDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  OpenOrOfferAds(m_OpenVoting, user.m_VoteLockEndTime, GameMessageType::VoteAds, kVoteAdsText);
}

void LobbyWindow::ClickEvaluationBtn() {
  const UserData& user = *Main::m_UserData;
  if (user.m_TodayEvaluationCnt >= protocol::kEvaluationDailyLimit) {
    Toast(kDailyLimitText);
    return;
  }
  OpenOrOfferAds(m_OpenEvaluation, user.m_EvaluationEndTime, GameMessageType::EvaluationAds, kEvaluationAdsText);
}

void LobbyWindow::ClickOptionBtn() { Main::m_PauseWindow->OpenWindow(); }

void LobbyWindow::ClickAdsRuby() {
  // The order matters: ShowAdsAble is asked only once Offer has returned true.
  if (LobbyAdsReward::Offer(m_LobbyAdsBtnObj) && Main::m_RewardAds->ShowAdsAble()) {
    Main::m_RewardAds->ShowRewardAds(AdsType::LobbyReward);
  }
}

void LobbyWindow::ClickDeckBtn() { Main::m_DeckListWindow->OpenWindow(); }

// Being static, it can be started by the payout without a window. The answer is not handled here;
// it arrives through the response that LobbyFeature registers.
Routine LobbyWindow::REQ_lobbyadsreward() { co_await Main::m_PHPServerLayer->SendRequest(&AdsRewardRequest); }

std::string LobbyWindow::RES_lobbyadsreward(const std::string& code, const std::string& payload) {
  // A refused answer leaves the user data untouched, and its code goes back unchanged.
  if (!AcceptAnswer(code)) {
    return code;
  }
  UserData& user = *Main::m_UserData;
  const std::vector<AnswerRecord> records = SplitPayload(payload);
  for (std::size_t index = 0; index < records.size(); ++index) {
    const protocol::RecordView<protocol::LobbyAdsReward::Record> record(records[index]);
    // The tests run left to right and stop at the first failure. An incomplete record changes
    // neither counter, while a good first counter is stored even if the second does not parse. A
    // failure is logged and the rest of the record is still handled.
    if (!record.IsComplete() || !ParseAnswerInt(record["LobbyShowAdsCnt"], user.m_LobbyShowAdsCnt) ||
        !ParseAnswerInt(record["TodayLobbyShowAdsCnt"], user.m_TodayLobbyShowAdsCnt)) {
      Log::Warn(Format("lobbyadsreward answer, record {0}: the counters do not read", static_cast<int>(index)));
    }
    std::int64_t jewels = 0;
    // The answer holds the new total, not an increase, so it replaces the old one. Parsing into a
    // local keeps the old total when the field is unreadable.
    if (ParseAnswerInt64(record["HaveJewel"], jewels)) {
      user.SetJewel(jewels);
    } else {
      Log::Warn(Format("lobbyadsreward answer, record {0}: HaveJewel is no jewel total; the total stays",
                       static_cast<int>(index)));
    }
    // Without a button the trail starts from a default Vec2.
    const Vec2 start = m_LobbyAdsBtnObj != nullptr ? m_LobbyAdsBtnObj->WorldPosition() : Vec2{};
    // This constant feeds the animation alone; the total was set above, and the toast shows the
    // amount from the server's record.
    Main::m_JewelMoveTrailManager->ShowJewel(protocol::kLobbyAdsRewardJewels, start);
    Main::m_MessageTextManager->AddMessage(
        Format(ErrorList::GetErrorText(kAdsRewardText), std::string(record["JewelsGranted"])));
    // Runs after the counters are stored, because the button depends on the reward's limits.
    LobbyAdsReward::ShowButton(m_LobbyAdsBtnObj);
  }
  return code;
}

}  // namespace cv
