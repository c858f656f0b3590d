// The free tries of the dress-up room (random costume, save, reset) and the advertisements watched for
// each: what the server keeps of a player's report, and the grants other commands make.
#pragma once

#include <array>
#include <cstdint>

#include "server/storage/Transaction.h"

namespace cv {

namespace rules {
// Advertisement views of one kind that a day can grant tries for. The server cannot see an
// advertisement being watched, so this bounds what a made-up report can raise.
inline constexpr std::int64_t kTryAdsDailyLimit = 30;
}  // namespace rules

inline constexpr std::size_t kTryKinds = 3;  // random costume, save, reset, in this order everywhere
using TryValues = std::array<std::int64_t, kTryKinds>;

struct TryCounters {
  TryValues m_Left{};     // free tries left
  TryValues m_AdsSeen{};  // advertisements watched for tries, in all
};

struct TryReport {
  TryCounters m_Kept;      // what the server stores
  TryValues m_NewViews{};  // advertisement views the report added, counted against the day's limit
  bool m_Clamped = false;  // something was kept lower (or an advertisement count higher) than reported
};

// A reported set of counters against the stored one. An advertisement count never goes down and rises
// by at most the day's room (kTryAdsDailyLimit minus `viewsToday`); a try count may go down freely
// (tries spent) but rises by at most protocol::kTriesPerAdvertisement per advertisement view accepted now.
TryReport ReconcileTryReport(const TryCounters& stored, const TryCounters& reported, const TryValues& viewsToday);

// Adds tries the server itself grants (job rewards, shop offers) to the stored counts, in the caller's
// transaction: the later report of the raised counts then passes.
void GrantTries(Transaction& tx, std::int64_t playerId, const TryValues& tries);

}  // namespace cv
