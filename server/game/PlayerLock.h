// Locks a player's row for the rest of the transaction, so a command's checks and the changes that
// depend on them run after, never beside, another command on that player that locks it too.
#pragma once

#include <cstdint>

#include "server/storage/Transaction.h"

namespace cv {

// Throws StorageError when there is no such player (the session check found it in the same transaction).
void LockPlayer(Transaction& tx, std::int64_t playerId);

}  // namespace cv
