/*
 * Counts wrong login keys in one table shared by accounts and addresses, and turns too many of
 * them into timed locks. Locked only reads and is asked before a key is compared; RecordWrongKey
 * is called after a mismatch and runs Count for the account, if there is one, and for the address.
 * Both sides build the subject text with the same two helpers, so they meet on the same rows.
 */
#include "server/game/LoginKeyGuard.h"

#include <algorithm>

namespace cv {
namespace {

// The prefixes keep accounts and addresses apart in the one subject column.
std::string AccountSubject(std::int64_t account) { return "account " + std::to_string(account); }
std::string AddressSubject(std::string_view address) { return "address " + std::string(address); }

}  // namespace

LoginKeyLocked LoginKeyGuard::Locked(Transaction& tx, std::optional<std::int64_t> account, std::int64_t currentKey,
                                     std::string_view address, std::int64_t now) const {
  // An account's row is stale once a login replaced the key it counted against.
  const std::string addressSubject = AddressSubject(address);
  // A lock is over at the very second in locked_until, since the comparison is strict.
  const std::vector<SqlRow> rows = tx.Query(
      "SELECT subject FROM wrong_login_keys WHERE locked_until > $1 AND "
      "(subject = $2 OR (subject = $3 AND login_key = $4))",
      {now, addressSubject, account ? AccountSubject(*account) : std::string(), currentKey});
  if (rows.empty()) {
    return LoginKeyLocked::No;
  }
  // Both rows can match at once, and the address then decides the answer.
  const bool byAddress =
      std::any_of(rows.begin(), rows.end(), [&](const SqlRow& row) { return row.Text(0) == addressSubject; });
  return byAddress ? LoginKeyLocked::Address : LoginKeyLocked::Account;
}

std::vector<LoginKeyLock> LoginKeyGuard::RecordWrongKey(Transaction& tx, std::optional<std::int64_t> account,
                                                        std::int64_t currentKey, std::string_view address,
                                                        std::int64_t now) const {
  std::vector<LoginKeyLock> locks;
  // Ids that name no account are counted against the address alone: they cannot grow the table.
  if (account) {
    if (auto lock = Count(tx, AccountSubject(*account), currentKey, m_limits.m_WrongKeysPerAccount, now)) {
      locks.push_back(std::move(*lock));
    }
  }
  // Addresses have no login key, so a constant 0 is stored and only a quiet period starts their
  // count over.
  if (auto lock = Count(tx, AddressSubject(address), 0, m_limits.m_WrongKeysPerAddress, now)) {
    locks.push_back(std::move(*lock));
  }
  if (!locks.empty()) {
    // Locks are rare, so rows nobody has used for a while are swept here.
    tx.Exec("DELETE FROM wrong_login_keys WHERE last_at < $1 AND locked_until < $2",
            {now - m_limits.m_ForgetAfterSeconds, now});
  }
  return locks;
}

std::optional<LoginKeyLock> LoginKeyGuard::Count(Transaction& tx, const std::string& subject, std::int64_t loginKey,
                                                 std::int64_t limit, std::int64_t now) const {
  // Makes sure there is a row for the select below to lock and read; an existing row keeps its
  // counts.
  tx.Exec(
      "INSERT INTO wrong_login_keys (subject, login_key, wrong_keys, locks, locked_until, last_at) "
      "VALUES ($1, $2, 0, 0, 0, $3) ON CONFLICT (subject) DO NOTHING",
      {subject, loginKey, now});
  // Concurrent wrong keys on PostgreSQL count one after the other (SQLite writes one at a time anyway).
  const std::string_view select =
      tx.Dialect() == SqlDialect::Postgres
          ? "SELECT login_key, wrong_keys, locks, locked_until, last_at FROM wrong_login_keys WHERE subject = $1 FOR "
            "UPDATE"
          : "SELECT login_key, wrong_keys, locks, locked_until, last_at FROM wrong_login_keys WHERE subject = $1";
  const SqlRow row = tx.Query(select, {subject}).at(0);
  // A new key or a long quiet period clears the wrong keys, the number of past locks and the lock
  // itself, so the next lock is the shortest again.
  const bool fresh = row.Integer(0) != loginKey || row.Integer(4) < now - m_limits.m_ForgetAfterSeconds;
  std::int64_t wrongKeys = (fresh ? 0 : row.Integer(1)) + 1;
  std::int64_t locks = fresh ? 0 : row.Integer(2);
  std::int64_t lockedUntil = fresh ? 0 : row.Integer(3);
  std::optional<LoginKeyLock> started;
  if (wrongKeys >= limit) {
    // 60 s, 120 s, 240 s ... up to the longest lock.
    std::int64_t seconds = m_limits.m_FirstLockSeconds;
    // Doubles once per earlier lock: after two locks 60 becomes 240. By default the eleventh
    // doubling gives 122880, which is cut to 86400. Stopping at the limit also keeps a large lock
    // count from overflowing the value.
    for (std::int64_t i = 0; i < locks && seconds < m_limits.m_LongestLockSeconds; ++i) {
      seconds *= 2;
    }
    seconds = std::min(seconds, m_limits.m_LongestLockSeconds);
    lockedUntil = now + seconds;
    started = LoginKeyLock{subject, seconds, wrongKeys};
    // The count starts over after the lock has recorded it, so the next lock again takes the full
    // number of wrong keys. The number of locks stays, which makes that one longer.
    wrongKeys = 0;
    ++locks;
  }
  tx.Exec(
      "UPDATE wrong_login_keys SET login_key = $2, wrong_keys = $3, locks = $4, locked_until = $5, "
      "last_at = $6 WHERE subject = $1",
      {subject, loginKey, wrongKeys, locks, lockedUntil, now});
  return started;
}

}  // namespace cv
