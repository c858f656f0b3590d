#include "net/DispatchTable.h"

#include <array>

namespace cv {
namespace {

constexpr std::array<DispatchEntry, 31> kDispatchTable = {{
    {"login", "PHPServerLayer.RES_Login"},
    {"getcharinfo", "UserData.RES_getcharinfo"},
    {"buyitem", "SelectCharWindow.RES_buyitem"},
    {"savecostume", "SelectCharWindow.RES_savecostume"},
    {"deletecostume", "DeckListWindow.RES_deletecostume"},
    {"updateadstry", "SelectCharWindow.RES_updateadstry"},
    {"reportcosplaypercent", "CosplayWindow.RES_reportcosplaypercent"},
    {"uploadcontest", "SelectCharWindow.RES_uploadcontest"},
    {"getcontestcostume", "ContestWindow.RES_getcontestcostume"},
    {"contestvote", "ContestWindow.RES_contestvote"},
    {"contestranking", "ContestRankingWindow.RES_contestranking"},
    {"getevaluationcostume", "EvaluationWindow.RES_getevaluationcostume"},
    {"evaluationvote", "EvaluationWindow.RES_evaluationvote"},
    {"endevaluation", "EvaluationWindow.RES_endevaluation"},
    {"getlivebattle", "LiveBattleWindow.RES_getlivebattle"},
    {"battleendreport", "LiveBattleWindow.RES_battleendreport"},
    {"lobbyadsreward", "LobbyWindow.RES_lobbyadsreward"},
    {"reportmypos", "LobbyCharManager.RES_reportmypos"},
    {"getprofile", "ProfileWindow.RES_getprofile"},
    {"changeprofileimg", "ProfileImgWindow.RES_changeprofileimg"},
    {"changenickname", "NameChangeWindow.RES_ChangeNickName"},
    {"recomfriend", "FriendCodeWindow.RES_recomfriend"},
    {"inputbirth", "InputAgeWindow.RES_inputbirth"},
    {"google5star", "GoogleVoteWindow.RES_google5star"},
    {"startalba", "AlbaWindow.RES_startalba"},
    {"endalba", "AlbaWindow.RES_endalba"},
    {"missionreport", "DayMissionWindow.RES_missionreport"},
    {"getdayreward", "DayRewardWindow.RES_getdayreward"},
    {"getmaillist", "MailBoxWindow.RES_GetMailList"},
    {"getmailboxreward", "MailBoxWindow.RES_GetMailBoxReward"},
    {"buymoneyitem", "ShopWindow.RES_BuyMoneyItem"},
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
