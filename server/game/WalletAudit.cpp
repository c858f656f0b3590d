/*
 * Runs a fixed list of counting queries and reports the rules whose count is not zero.
 */
#include "server/game/WalletAudit.h"

#include "server/storage/Transaction.h"

namespace cv {

std::vector<WalletBreach> AuditWallets(Transaction& tx) {
  // A query added here must return a single count, with 0 meaning the rule holds. COALESCE gives a
  // player without ledger rows a sum of 0; against NULL the comparison would skip them. The last
  // query groups by the full reason, so only an identical reason repeated for one player counts.
  const struct {
    const char* rule;
    const char* countSql;
  } kRules[] = {
      {"a player's jewels differ from the sum of their ledger",
       "SELECT COUNT(*) FROM players p WHERE p.jewels <> "
       "(SELECT COALESCE(SUM(l.delta), 0) FROM jewel_ledger l WHERE l.player_id = p.id)"},
      {"a player's jewels are negative", "SELECT COUNT(*) FROM players WHERE jewels < 0"},
      {"a ledger balance is negative", "SELECT COUNT(*) FROM jewel_ledger WHERE balance < 0"},
      {"an item was charged twice",
       "SELECT COUNT(*) FROM (SELECT player_id FROM jewel_ledger WHERE reason LIKE 'buyitem%' "
       "GROUP BY player_id, reason HAVING COUNT(*) > 1) AS twice"},
  };
  std::vector<WalletBreach> breaches;
  for (const auto& rule : kRules) {
    const std::vector<SqlRow> rows = tx.Query(rule.countSql, {});
    const std::int64_t count = rows.empty() ? 0 : rows.front().Integer(0);
    if (count != 0) {
      breaches.push_back({rule.rule, count});
    }
  }
  return breaches;
}

}  // namespace cv
