#include "server/game/PlayerLock.h"

#include <string>

#include "server/storage/StorageError.h"

namespace cv {

void LockPlayer(Transaction& tx, std::int64_t playerId) {
  // A SQLite write transaction holds the whole database already; PostgreSQL locks the one row.
  const std::string_view sql = tx.Dialect() == SqlDialect::Postgres ? "SELECT id FROM players WHERE id = $1 FOR UPDATE"
                                                                    : "SELECT id FROM players WHERE id = $1";
  if (tx.Query(sql, {playerId}).empty()) {
    throw StorageError("player " + std::to_string(playerId) + " vanished during a request", false);
  }
}

}  // namespace cv
