/*
 * Gathers the compile-time description of each command into one constant table, which callers can
 * walk whole or search by name.
 */
#include "protocol/CommandIndex.h"

#include <array>

#include "protocol/Commands.h"

namespace cv::protocol {
namespace {

// A new command needs an entry here and a higher kCommandCount. Too many entries fail to compile,
// but too few leave empty ones at the end.
constexpr std::array<CommandInfo, kCommandCount> kCommands = {{
    Login::kInfo,
    GetCharInfo::kInfo,
    BuyItem::kInfo,
    SaveCostume::kInfo,
    DeleteCostume::kInfo,
    UpdateAdsTry::kInfo,
    ReportCosplayPercent::kInfo,
    UploadContest::kInfo,
    GetContestCostume::kInfo,
    ContestVote::kInfo,
    ContestRanking::kInfo,
    GetEvaluationCostume::kInfo,
    EvaluationVote::kInfo,
    EndEvaluation::kInfo,
    GetLiveBattle::kInfo,
    BattleEndReport::kInfo,
    LobbyAdsReward::kInfo,
    ReportMyPos::kInfo,
    GetProfile::kInfo,
    ChangeProfileImg::kInfo,
    ChangeNickName::kInfo,
    RecomFriend::kInfo,
    InputBirth::kInfo,
    Google5Star::kInfo,
    StartAlba::kInfo,
    EndAlba::kInfo,
    MissionReport::kInfo,
    GetDayReward::kInfo,
    GetMailList::kInfo,
    GetMailBoxReward::kInfo,
    BuyMoneyItem::kInfo,
}};

}  // namespace

std::span<const CommandInfo> AllCommands() { return kCommands; }

// Compares exact, case-sensitive protocol names: "login" is found, "Login" is not. The result
// points into the constant table, so it stays valid and must not be freed.
const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& command : kCommands) {
    if (command.m_Name == name) {
      return &command;
    }
  }
  return nullptr;
}

}  // namespace cv::protocol
