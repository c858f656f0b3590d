/*
 * Ties each command name to a transaction mode, a session requirement and a handler, which the
 * dispatcher looks up for every request. Registering a name again replaces its entry.
 */
#include "server/commands/GameCommands.h"

#include "protocol/Commands.h"
#include "server/commands/BuyItemCommand.h"
#include "server/commands/DeleteCostumeCommand.h"
#include "server/commands/LobbyAdsRewardCommand.h"
#include "server/commands/SaveCostumeCommand.h"
#include "server/commands/UpdateAdsTryCommand.h"

namespace cv {

void RegisterGameCommands(Dispatcher& dispatcher, const AccountLimits& limits) {
  // Login needs no session because it is what hands out the login key. The lambda holds its own
  // copy of the limits, so the caller's object may go away.
  dispatcher.Register(protocol::Login::kName, CommandEntry{TxMode::Write, false, [limits](CommandContext& c) {
                                                             return HandleLogin(c, limits);
                                                           }});
  // Read mode suffices, as the handler only fetches costumes.
  dispatcher.Register(protocol::GetCharInfo::kName, CommandEntry{TxMode::Read, true, &HandleGetCharInfo});
  dispatcher.Register(protocol::LobbyAdsReward::kName, CommandEntry{TxMode::Write, true, &HandleLobbyAdsReward});
  dispatcher.Register(protocol::BuyItem::kName, CommandEntry{TxMode::Write, true, &HandleBuyItem});
  dispatcher.Register(protocol::UpdateAdsTry::kName, CommandEntry{TxMode::Write, true, &HandleUpdateAdsTry});
  dispatcher.Register(protocol::SaveCostume::kName, CommandEntry{TxMode::Write, true, &HandleSaveCostume});
  dispatcher.Register(protocol::DeleteCostume::kName, CommandEntry{TxMode::Write, true, &HandleDeleteCostume});
}

}  // namespace cv
