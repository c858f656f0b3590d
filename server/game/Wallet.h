// The only way jewels move: an atomic change of the total and its ledger row (who, how much, why,
// which request), both in the caller's transaction, so totals can always be audited.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/storage/Transaction.h"

namespace cv {

class Wallet {
 public:
  // Adds `delta` (negative to spend). The new total, or nothing, with no change at all, when the
  // total would drop below zero or there is no such player.
  static std::optional<std::int64_t> Move(Transaction& tx, std::int64_t playerId, std::int64_t delta,
                                          std::string_view reason, std::string_view requestId, std::int64_t now);
};

}  // namespace cv
