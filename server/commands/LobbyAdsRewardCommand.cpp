#include "server/commands/LobbyAdsRewardCommand.h"

#include <string>

#include "protocol/Commands.h"
#include "protocol/GameRules.h"
#include "server/game/Wallet.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using protocol::LobbyAdsReward;

// One statement counts the reward and checks both limits, so concurrent requests of one player cannot
// both pass (the row is locked by the update in both databases). The day's count keeps its own day:
// login rolls today_lobby_ads over by the other counters' day, which may lag behind a reward taken
// after midnight; today_lobby_ads mirrors the count for the login answer. A day before the stored one
// (a clock set back) counts in the stored day, so a day never comes back with a fresh count.
constexpr std::string_view kCountReward =
    "UPDATE players SET "
    "lobby_ads_day_cnt = CASE WHEN lobby_ads_day >= $2 THEN lobby_ads_day_cnt ELSE 0 END + 1, "
    "today_lobby_ads = CASE WHEN lobby_ads_day >= $2 THEN lobby_ads_day_cnt ELSE 0 END + 1, "
    "lobby_ads_day = CASE WHEN lobby_ads_day >= $2 THEN lobby_ads_day ELSE $2 END, "
    "lobby_ads_total = lobby_ads_total + 1 "
    "WHERE id = $1 AND lobby_ads_total < $3 "
    "AND CASE WHEN lobby_ads_day >= $2 THEN lobby_ads_day_cnt ELSE 0 END < $4 "
    "RETURNING lobby_ads_total, lobby_ads_day_cnt";

}  // namespace

Answer HandleLobbyAdsReward(CommandContext& context) {
  const std::int64_t day = context.m_Clock.Day(context.m_Now);
  const std::vector<SqlRow> counted = context.m_Tx.Query(
      kCountReward, {context.m_PlayerId, day, protocol::kLobbyAdsTotalLimit, protocol::kLobbyAdsDailyLimit});
  if (counted.empty()) {
    return Answer(LobbyAdsReward::kName, "0");
  }
  const std::optional<std::int64_t> balance =
      Wallet::Move(context.m_Tx, context.m_PlayerId, protocol::kLobbyAdsRewardJewels, LobbyAdsReward::kName,
                   context.m_RequestId, context.m_Now);
  if (!balance) {
    throw StorageError("player " + std::to_string(context.m_PlayerId) + " vanished during lobbyadsreward", false);
  }
  Answer answer(LobbyAdsReward::kName, "1");
  answer.AddRecord(protocol::RecordWriter<LobbyAdsReward::Record>()
                       .Set("JewelsGranted", protocol::kLobbyAdsRewardJewels)
                       .Set("HaveJewel", *balance)
                       .Set("LobbyShowAdsCnt", counted.front().Integer(0))
                       .Set("TodayLobbyShowAdsCnt", counted.front().Integer(1)));
  return answer;
}

}  // namespace cv
