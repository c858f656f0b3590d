/*
 * Settles the day offset in one write transaction, then compares the request with what the
 * database holds.
 */
#include "server/game/StoredDayOffset.h"

namespace cv {

std::variant<std::int64_t, std::string> SettleDayOffset(Storage& storage, std::optional<std::int64_t> requested) {
  const std::int64_t stored = storage.Transact(TxMode::Write, [&](Transaction& tx) {
    // An existing row is left alone, so the read below returns the stored value whichever start
    // wrote it, and at(0) has a row to find.
    tx.Exec("INSERT INTO server_settings (name, value) VALUES ('day_offset', $1) ON CONFLICT (name) DO NOTHING",
            {requested.value_or(0)});
    return tx.Query("SELECT value FROM server_settings WHERE name = 'day_offset'", {}).at(0).Integer(0);
  });
  if (requested && *requested != stored) {
    return "--day-offset " + std::to_string(*requested) + " differs from the day offset " + std::to_string(stored) +
           " stored in the database; start with --day-offset " + std::to_string(stored) +
           " (or without it): processes with different offsets would count different days";
  }
  return stored;
}

}  // namespace cv
