#include "server/game/PlayerLock.h"

namespace cv {

bool LockPlayer(Transaction& tx, std::int64_t playerId) {
  // A SQLite write transaction holds the whole database already; PostgreSQL locks the one row.
  const std::string_view sql = tx.Dialect() == SqlDialect::Postgres
                                   ? "SELECT id FROM players WHERE id = $1 FOR UPDATE"
                                   : "SELECT id FROM players WHERE id = $1";
  return !tx.Query(sql, {playerId}).empty();
}

}  // namespace cv
