/*
 * Keeps bans and account creations by client address in two tables, one row per address and one
 * per created account. A first login is meant to call MayCreateAccount and then RecordCreation in
 * the same transaction. The row lock taken by the first lasts until that transaction ends, so the
 * next login from the address counts the new account too.
 */
#include "server/game/AddressRepository.h"

#include "server/game/AccountLimits.h"

namespace cv {

std::optional<std::string> AddressRepository::BanReason(Transaction& tx, const std::string& address) {
  const std::vector<SqlRow> rows =
      tx.Query("SELECT ban_reason FROM addresses WHERE address = $1 AND banned <> 0", {address});
  // A ban with an empty reason still gives a value, so callers must test for presence and not for
  // text.
  return rows.empty() ? std::nullopt : std::optional<std::string>(rows.front().Text(0));
}

bool AddressRepository::MayCreateAccount(Transaction& tx, const std::string& address, std::int64_t now,
                                         std::int64_t perHour) {
  if (perHour <= 0) {
    return true;
  }
  // The conflicting update changes nothing but takes the row's lock in both databases.
  tx.Exec("INSERT INTO addresses (address) VALUES ($1) ON CONFLICT (address) DO UPDATE SET banned = addresses.banned",
          {address});
  // The bound is strict: at now = 10000 an account created at 6400 has left the window, one
  // created at 6401 still counts.
  const std::int64_t recent = tx.Query("SELECT COUNT(*) FROM account_creations WHERE address = $1 AND created_at > $2",
                                       {address, now - AccountLimits::kWindowSeconds})
                                  .at(0)
                                  .Integer(0);
  return recent < perHour;
}

void AddressRepository::RecordCreation(Transaction& tx, std::int64_t playerId, const std::string& address,
                                       std::int64_t now) {
  tx.Exec("INSERT INTO account_creations (player_id, address, created_at) VALUES ($1, $2, $3)",
          {playerId, address, now});
}

std::optional<std::string> AddressRepository::CreatedFrom(Transaction& tx, std::int64_t playerId) {
  const std::vector<SqlRow> rows = tx.Query("SELECT address FROM account_creations WHERE player_id = $1", {playerId});
  return rows.empty() ? std::nullopt : std::optional<std::string>(rows.front().Text(0));
}

void AddressRepository::SetBan(Transaction& tx, const std::string& address, bool banned, const std::string& reason) {
  // Lifting a ban keeps the row and replaces its reason with the one passed in.
  tx.Exec(
      "INSERT INTO addresses (address, banned, ban_reason) VALUES ($1, $2, $3) "
      "ON CONFLICT (address) DO UPDATE SET banned = excluded.banned, ban_reason = excluded.ban_reason",
      {address, std::int64_t{banned ? 1 : 0}, reason});
}

}  // namespace cv
