// "lobbyadsreward": the jewels for a rewarded advertisement watched from the lobby (or the dress-up
// room). The server keeps the counts and refuses past its limits whatever the client shows; the jewels
// go through the wallet's ledger.
#pragma once

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"

namespace cv {

// "1" with one record: jewels granted, the new jewel total, rewards in all, rewards today.
// "0" with no record, and nothing changed, once either limit is reached.
Answer HandleLobbyAdsReward(CommandContext& context);

}  // namespace cv
