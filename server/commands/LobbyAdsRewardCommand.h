// "lobbyadsreward": the jewels for a rewarded advertisement watched from the lobby (or the dress-up
// room). The server keeps the counts and refuses past its limits whatever the client shows; the jewels
// go through the wallet's ledger.
#pragma once

#include <cstdint>

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"

namespace cv {

namespace rules {
inline constexpr std::int64_t kLobbyAdsRewardJewels = 200;
inline constexpr std::int64_t kLobbyAdsTotalLimit = 10;  // rewards an account gets in all
inline constexpr std::int64_t kLobbyAdsDailyLimit = 5;   // rewards an account gets in one day
}  // namespace rules

// "1" with one record: jewels granted, the new jewel total, rewards in all, rewards today.
// "0" with no record, and nothing changed, once either limit is reached.
Answer HandleLobbyAdsReward(CommandContext& context);

}  // namespace cv
