#include "server/commands/GameCommands.h"

#include "server/commands/LobbyAdsRewardCommand.h"

namespace cv {

void RegisterGameCommands(Dispatcher& dispatcher) {
  dispatcher.Register("login", CommandSpec{TxMode::Write, false, &HandleLogin});
  dispatcher.Register("getcharinfo", CommandSpec{TxMode::Read, true, &HandleGetCharInfo});
  dispatcher.Register("lobbyadsreward", CommandSpec{TxMode::Write, true, &HandleLobbyAdsReward});
}

}  // namespace cv
