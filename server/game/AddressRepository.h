// The queries on client addresses, inside the caller's transaction: bans by address and the accounts
// each address created (for the bound on new accounts per hour).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Transaction.h"

namespace cv {

class AddressRepository {
 public:
  // The ban reason when `address` is banned.
  static std::optional<std::string> BanReason(Transaction& tx, const std::string& address);
  // Whether `address` may create one more account at `now`: fewer than `perHour` created in the last
  // hour (any number when `perHour` is 0). Locks the address's row first, so concurrent first logins
  // from one address are counted one after another.
  static bool MayCreateAccount(Transaction& tx, const std::string& address, std::int64_t now, std::int64_t perHour);
  static void RecordCreation(Transaction& tx, std::int64_t playerId, const std::string& address, std::int64_t now);
  // The address that created the player; nothing for players older than this record.
  static std::optional<std::string> CreatedFrom(Transaction& tx, std::int64_t playerId);
  static void SetBan(Transaction& tx, const std::string& address, bool banned, const std::string& reason);
};

}  // namespace cv
