#include "net/DispatchTable.h"

#include <array>

#include "protocol/CommandIndex.h"
#include "protocol/Commands.h"

namespace cv {
namespace {

constexpr std::array<DispatchEntry, protocol::kCommandCount> kDispatchTable = {{
    {protocol::Login::kName, "PHPServerLayer.RES_Login"},
    {protocol::GetCharInfo::kName, "UserData.RES_getcharinfo"},
    {protocol::BuyItem::kName, "SelectCharWindow.RES_buyitem"},
    {protocol::SaveCostume::kName, "SelectCharWindow.RES_savecostume"},
    {protocol::DeleteCostume::kName, "DeckListWindow.RES_deletecostume"},
    {protocol::UpdateAdsTry::kName, "SelectCharWindow.RES_updateadstry"},
    {protocol::ReportCosplayPercent::kName, "CosplayWindow.RES_reportcosplaypercent"},
    {protocol::UploadContest::kName, "SelectCharWindow.RES_uploadcontest"},
    {protocol::GetContestCostume::kName, "ContestWindow.RES_getcontestcostume"},
    {protocol::ContestVote::kName, "ContestWindow.RES_contestvote"},
    {protocol::ContestRanking::kName, "ContestRankingWindow.RES_contestranking"},
    {protocol::GetEvaluationCostume::kName, "EvaluationWindow.RES_getevaluationcostume"},
    {protocol::EvaluationVote::kName, "EvaluationWindow.RES_evaluationvote"},
    {protocol::EndEvaluation::kName, "EvaluationWindow.RES_endevaluation"},
    {protocol::GetLiveBattle::kName, "LiveBattleWindow.RES_getlivebattle"},
    {protocol::BattleEndReport::kName, "LiveBattleWindow.RES_battleendreport"},
    {protocol::LobbyAdsReward::kName, "LobbyWindow.RES_lobbyadsreward"},
    {protocol::ReportMyPos::kName, "LobbyCharManager.RES_reportmypos"},
    {protocol::GetProfile::kName, "ProfileWindow.RES_getprofile"},
    {protocol::ChangeProfileImg::kName, "ProfileImgWindow.RES_changeprofileimg"},
    {protocol::ChangeNickName::kName, "NameChangeWindow.RES_ChangeNickName"},
    {protocol::RecomFriend::kName, "FriendCodeWindow.RES_recomfriend"},
    {protocol::InputBirth::kName, "InputAgeWindow.RES_inputbirth"},
    {protocol::Google5Star::kName, "GoogleVoteWindow.RES_google5star"},
    {protocol::StartAlba::kName, "AlbaWindow.RES_startalba"},
    {protocol::EndAlba::kName, "AlbaWindow.RES_endalba"},
    {protocol::MissionReport::kName, "DayMissionWindow.RES_missionreport"},
    {protocol::GetDayReward::kName, "DayRewardWindow.RES_getdayreward"},
    {protocol::GetMailList::kName, "MailBoxWindow.RES_GetMailList"},
    {protocol::GetMailBoxReward::kName, "MailBoxWindow.RES_GetMailBoxReward"},
    {protocol::BuyMoneyItem::kName, "ShopWindow.RES_BuyMoneyItem"},
}};

}  // namespace

std::span<const DispatchEntry> DispatchTable() { return kDispatchTable; }

const DispatchEntry* FindDispatchEntry(std::string_view command) {
  for (const DispatchEntry& entry : kDispatchTable) {
    if (entry.m_Command == command) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace cv
