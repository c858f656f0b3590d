#include "server/commands/GameCommands.h"

#include "server/commands/BuyItemCommand.h"
#include "server/commands/DeleteCostumeCommand.h"
#include "server/commands/LobbyAdsRewardCommand.h"
#include "server/commands/SaveCostumeCommand.h"
#include "server/commands/UpdateAdsTryCommand.h"

namespace cv {

void RegisterGameCommands(Dispatcher& dispatcher) {
  dispatcher.Register("login", CommandSpec{TxMode::Write, false, &HandleLogin});
  dispatcher.Register("getcharinfo", CommandSpec{TxMode::Read, true, &HandleGetCharInfo});
  dispatcher.Register("lobbyadsreward", CommandSpec{TxMode::Write, true, &HandleLobbyAdsReward});
  dispatcher.Register("buyitem", CommandSpec{TxMode::Write, true, &HandleBuyItem});
  dispatcher.Register("updateadstry", CommandSpec{TxMode::Write, true, &HandleUpdateAdsTry});
  dispatcher.Register("savecostume", CommandSpec{TxMode::Write, true, &HandleSaveCostume});
  dispatcher.Register("deletecostume", CommandSpec{TxMode::Write, true, &HandleDeleteCostume});
}

}  // namespace cv
