/*
 * Changes a player's jewel total and records the change in the ledger.
 */
#include "server/game/Wallet.h"

#include <string>

namespace cv {

std::optional<std::int64_t> Wallet::Move(Transaction& tx, std::int64_t playerId, std::int64_t delta,
                                         std::string_view reason, std::string_view requestId, std::int64_t now) {
  // The floor is tested inside the UPDATE, so no other spend can come between test and change:
  // from 500 jewels, -500 returns 0 and -501 matches no row.
  const std::vector<SqlRow> rows = tx.Query(
      "UPDATE players SET jewels = jewels + $2 WHERE id = $1 AND jewels + $2 >= 0 RETURNING jewels", {playerId, delta});
  if (rows.empty()) {
    return std::nullopt;
  }
  const std::int64_t balance = rows.front().Integer(0);
  tx.Exec(
      "INSERT INTO jewel_ledger (player_id, delta, balance, reason, request_id, created_at) "
      "VALUES ($1, $2, $3, $4, $5, $6)",
      {playerId, delta, balance, std::string(reason), std::string(requestId), now});
  return balance;
}

}  // namespace cv
