#include "server/commands/GameCommands.h"

#include "server/commands/BuyItemCommand.h"
#include "server/commands/DeleteCostumeCommand.h"
#include "server/commands/LobbyAdsRewardCommand.h"
#include "server/commands/SaveCostumeCommand.h"
#include "server/commands/UpdateAdsTryCommand.h"

namespace cv {

void RegisterGameCommands(Dispatcher& dispatcher) {
  dispatcher.Register("login", CommandEntry{TxMode::Write, false, &HandleLogin});
  dispatcher.Register("getcharinfo", CommandEntry{TxMode::Read, true, &HandleGetCharInfo});
  dispatcher.Register("lobbyadsreward", CommandEntry{TxMode::Write, true, &HandleLobbyAdsReward});
  dispatcher.Register("buyitem", CommandEntry{TxMode::Write, true, &HandleBuyItem});
  dispatcher.Register("updateadstry", CommandEntry{TxMode::Write, true, &HandleUpdateAdsTry});
  dispatcher.Register("savecostume", CommandEntry{TxMode::Write, true, &HandleSaveCostume});
  dispatcher.Register("deletecostume", CommandEntry{TxMode::Write, true, &HandleDeleteCostume});
}

}  // namespace cv
