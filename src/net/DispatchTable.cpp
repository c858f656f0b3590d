/*
 * Keeps a fixed directory of the protocol's commands, each with the feature and the response
 * method that go with it, and finds a row by command name. The rows are plain text and call
 * nothing; real handlers are attached separately, as LobbyFeature does through SetResponse. Both
 * functions give access to the same static array, so their results stay valid while the program
 * runs.
 */
#include "net/DispatchTable.h"

#include <array>

#include "protocol/CommandIndex.h"
#include "protocol/Commands.h"

namespace cv {
namespace {

// The array's size is the protocol's command count, so a row too many does not compile, while the
// size alone does not reject a missing row. The second text is the feature, which the class name
// does not settle: SelectCharWindow appears under both "editor" and "contest".
constexpr std::array<DispatchEntry, protocol::kCommandCount> kDispatchTable = {{
    {protocol::Login::kName, "net", "PHPServerLayer.RES_Login"},
    {protocol::GetCharInfo::kName, "net", "UserData.RES_getcharinfo"},
    {protocol::BuyItem::kName, "editor", "SelectCharWindow.RES_buyitem"},
    {protocol::SaveCostume::kName, "editor", "SelectCharWindow.RES_savecostume"},
    {protocol::DeleteCostume::kName, "editor", "DeckListWindow.RES_deletecostume"},
    {protocol::UpdateAdsTry::kName, "editor", "SelectCharWindow.RES_updateadstry"},
    {protocol::ReportCosplayPercent::kName, "cosplay", "CosplayWindow.RES_reportcosplaypercent"},
    {protocol::UploadContest::kName, "contest", "SelectCharWindow.RES_uploadcontest"},
    {protocol::GetContestCostume::kName, "contest", "ContestWindow.RES_getcontestcostume"},
    {protocol::ContestVote::kName, "contest", "ContestWindow.RES_contestvote"},
    {protocol::ContestRanking::kName, "contest", "ContestRankingWindow.RES_contestranking"},
    {protocol::GetEvaluationCostume::kName, "evaluation", "EvaluationWindow.RES_getevaluationcostume"},
    {protocol::EvaluationVote::kName, "evaluation", "EvaluationWindow.RES_evaluationvote"},
    {protocol::EndEvaluation::kName, "evaluation", "EvaluationWindow.RES_endevaluation"},
    {protocol::GetLiveBattle::kName, "battle", "LiveBattleWindow.RES_getlivebattle"},
    {protocol::BattleEndReport::kName, "battle", "LiveBattleWindow.RES_battleendreport"},
    {protocol::LobbyAdsReward::kName, "lobby", "LobbyWindow.RES_lobbyadsreward"},
    {protocol::ReportMyPos::kName, "town", "LobbyCharManager.RES_reportmypos"},
    {protocol::GetProfile::kName, "profile", "ProfileWindow.RES_getprofile"},
    {protocol::ChangeProfileImg::kName, "profile", "ProfileImgWindow.RES_changeprofileimg"},
    {protocol::ChangeNickName::kName, "account", "NameChangeWindow.RES_ChangeNickName"},
    {protocol::RecomFriend::kName, "account", "FriendCodeWindow.RES_recomfriend"},
    {protocol::InputBirth::kName, "account", "InputAgeWindow.RES_inputbirth"},
    {protocol::Google5Star::kName, "account", "GoogleVoteWindow.RES_google5star"},
    {protocol::StartAlba::kName, "alba", "AlbaWindow.RES_startalba"},
    {protocol::EndAlba::kName, "alba", "AlbaWindow.RES_endalba"},
    {protocol::MissionReport::kName, "missions", "DayMissionWindow.RES_missionreport"},
    {protocol::GetDayReward::kName, "dayreward", "DayRewardWindow.RES_getdayreward"},
    {protocol::GetMailList::kName, "mailbox", "MailBoxWindow.RES_GetMailList"},
    {protocol::GetMailBoxReward::kName, "mailbox", "MailBoxWindow.RES_GetMailBoxReward"},
    {protocol::BuyMoneyItem::kName, "shop", "ShopWindow.RES_BuyMoneyItem"},
}};

}  // namespace

std::span<const DispatchEntry> DispatchTable() { return kDispatchTable; }

// Compares names exactly, including case, from the top, so the first of two equal names would win.
// Looking up LobbyAdsReward's name gives the row with "lobby" and
// "LobbyWindow.RES_lobbyadsreward"; an unknown name gives null, which callers must test for. The
// pointer refers into the table and must not be deleted.
const DispatchEntry* FindDispatchEntry(std::string_view command) {
  for (const DispatchEntry& entry : kDispatchTable) {
    if (entry.m_Command == command) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace cv
