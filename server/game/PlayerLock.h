// Locks a player's row for the rest of the transaction, so a command's checks and the changes that
// depend on them run after, never beside, another command on that player that locks it too.
#pragma once

#include <cstdint>

#include "server/storage/Transaction.h"

namespace cv {

// False when there is no such player.
bool LockPlayer(Transaction& tx, std::int64_t playerId);

}  // namespace cv
