// Limits wrong login keys per account and per address. The counts live in the database, so every
// server process on it shares them: after a number of wrong keys the account (or address) is locked
// for a window that doubles with each lock. An account's count belongs to its current login key and
// starts over when a login hands out a new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/Transaction.h"

namespace cv {

struct LoginKeyLimits {
  std::int64_t m_WrongKeysPerAccount = 10;
  std::int64_t m_WrongKeysPerAddress = 30;
  std::int64_t m_FirstLockSeconds = 60;
  std::int64_t m_LongestLockSeconds = 24 * 60 * 60;
  std::int64_t m_ForgetAfterSeconds = 24 * 60 * 60;  // quiet this long, the back-off starts over
};

// A lock that a wrong key just started: what the operators' log says, once per window.
struct LoginKeyLock {
  std::string m_Subject;  // "account 12" or "address 10.0.0.1"
  std::int64_t m_Seconds = 0;
  std::int64_t m_WrongKeys = 0;
};

enum class LoginKeyLocked { No, Account, Address };

class LoginKeyGuard {
 public:
  explicit LoginKeyGuard(LoginKeyLimits limits = {}) : m_limits(limits) {}

  // Whether the address or the account (when it exists; `currentKey` is its login key) is locked now;
  // the address first. Asked before the key is compared, so a guess in a lock learns nothing.
  LoginKeyLocked Locked(Transaction& tx, std::optional<std::int64_t> account, std::int64_t currentKey,
                        std::string_view address, std::int64_t now) const;
  // Counts one wrong key (in a write transaction of its own); the locks it starts.
  std::vector<LoginKeyLock> RecordWrongKey(Transaction& tx, std::optional<std::int64_t> account,
                                           std::int64_t currentKey, std::string_view address, std::int64_t now) const;

 private:
  std::optional<LoginKeyLock> Count(Transaction& tx, const std::string& subject, std::int64_t loginKey,
                                    std::int64_t limit, std::int64_t now) const;

  LoginKeyLimits m_limits;
};

}  // namespace cv
