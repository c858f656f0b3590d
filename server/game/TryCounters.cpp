/*
 * Bounds a client's reported try counters by the stored ones, and raises the stored counts for
 * grants. Reconciling writes nothing: the caller has to store m_Kept and count m_NewViews toward
 * the day.
 */
#include "server/game/TryCounters.h"

#include <algorithm>

#include "protocol/GameRules.h"

namespace cv {

TryReport ReconcileTryReport(const TryCounters& stored, const TryCounters& reported, const TryValues& viewsToday) {
  TryReport report;
  for (std::size_t k = 0; k < kTryKinds; ++k) {
    const std::int64_t room = std::max<std::int64_t>(0, rules::kTryAdsDailyLimit - viewsToday[k]);
    // With 10 views stored and 28 counted today the room is 2, so a report of 15 is kept as 12
    // with 2 new views. The room is never negative, which keeps clamp's bounds in order.
    const std::int64_t ads = std::clamp(reported.m_AdsSeen[k], stored.m_AdsSeen[k], stored.m_AdsSeen[k] + room);
    report.m_NewViews[k] = ads - stored.m_AdsSeen[k];
    const std::int64_t left =
        std::min(reported.m_Left[k], stored.m_Left[k] + protocol::kTriesPerAdvertisement * report.m_NewViews[k]);
    report.m_Kept.m_AdsSeen[k] = ads;
    report.m_Kept.m_Left[k] = left;
    report.m_Clamped = report.m_Clamped || ads != reported.m_AdsSeen[k] || left != reported.m_Left[k];
  }
  return report;
}

void GrantTries(Transaction& tx, std::int64_t playerId, const TryValues& tries) {
  tx.Exec(
      "UPDATE players SET random_left = random_left + $2, save_left = save_left + $3, "
      "reset_left = reset_left + $4 WHERE id = $1",
      {playerId, tries[0], tries[1], tries[2]});
}

}  // namespace cv
