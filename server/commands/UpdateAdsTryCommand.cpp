/*
 * Merges a client's report of six counters into the player's row. The request is parsed first, and
 * a bad one is answered before the database is touched. Then the row is locked and read,
 * ReconcileTryReport decides what to keep of the report, and the result is written back and echoed
 * to the client. The lock must come before the read, or two reports could start from the same
 * stored counters and one would overwrite the other.
 */
#include "server/commands/UpdateAdsTryCommand.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "protocol/Commands.h"
#include "protocol/RecordWriter.h"
#include "server/game/PlayerLock.h"
#include "server/game/TryCounters.h"

namespace cv {
namespace {

using protocol::UpdateAdsTry;
// Three columns per group, each in the kinds' order, then the day the views belong to.
constexpr std::string_view kReadCounters =
    "SELECT random_left, save_left, reset_left, random_ads_cnt, save_ads_cnt, reset_ads_cnt, "
    "random_ads_today, save_ads_today, reset_ads_today, try_ads_day FROM players WHERE id = $1";
// The parameters follow the order of the value list in the handler: id, three tries left, three
// view totals, three views of the day, the day. A column added here needs its value at the same
// place there.
constexpr std::string_view kWriteCounters =
    "UPDATE players SET random_left = $2, save_left = $3, reset_left = $4, random_ads_cnt = $5, "
    "save_ads_cnt = $6, reset_ads_cnt = $7, random_ads_today = $8, save_ads_today = $9, "
    "reset_ads_today = $10, try_ads_day = $11 WHERE id = $1";

// The six counters of the request, each a decimal from 0 to the client's 32-bit limit.
std::optional<TryCounters> ReadReport(const Request& request) {
  // In each group index 0 is random, 1 is save and 2 is reset, the same order as the columns in
  // the queries.
  TryCounters report;
  const std::array<std::pair<std::string_view, std::int64_t*>, 2 * kTryKinds> keys = {{
      {UpdateAdsTry::Key("RandomLeftCnt"), &report.m_Left[0]},
      {UpdateAdsTry::Key("SaveLeftCnt"), &report.m_Left[1]},
      {UpdateAdsTry::Key("ResetLeftCnt"), &report.m_Left[2]},
      {UpdateAdsTry::Key("RandomAdsShowCnt"), &report.m_AdsSeen[0]},
      {UpdateAdsTry::Key("SaveAdsShowCnt"), &report.m_AdsSeen[1]},
      {UpdateAdsTry::Key("ResetAdsShowCnt"), &report.m_AdsSeen[2]},
  }};
  // All or nothing: one counter that is absent, negative or above the limit drops the whole
  // report. The pointers lead into the local report, so accepted values land there directly.
  for (const auto& [key, counter] : keys) {
    const std::optional<std::int64_t> value = request.Integer(key);
    if (!value || *value < 0 || *value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    *counter = *value;
  }
  return report;
}

}  // namespace

Answer HandleUpdateAdsTry(CommandContext& context) {
  const std::optional<TryCounters> reported = ReadReport(context.m_Request);
  if (!reported) {
    return Answer::Global(protocol::global::kError,
                          "updateadstry needs six counters, each a decimal from 0 to 2147483647");
  }
  Transaction& tx = context.m_Tx;
  const std::int64_t playerId = context.m_PlayerId;
  LockPlayer(tx, playerId);
  const SqlRow row = tx.Query(kReadCounters, {playerId}).at(0);
  // The stored day when the clock says an earlier one: a day never comes back with fresh views.
  const std::int64_t storedDay = row.Integer(3 * kTryKinds);
  // With stored day 100, a clock at 99 gives day 100 and keeps the views counted so far, while a
  // clock at 101 gives day 101 and starts them at zero.
  const std::int64_t day = std::max(context.m_Clock.Day(context.m_Now), storedDay);
  const bool sameDay = storedDay == day;
  TryCounters stored;
  TryValues viewsToday{};
  for (std::size_t k = 0; k < kTryKinds; ++k) {
    // The columns lie in groups of three, so k = 1 (save) reads columns 1, 4 and 7, and column 9
    // holds the day.
    stored.m_Left[k] = row.Integer(k);
    stored.m_AdsSeen[k] = row.Integer(kTryKinds + k);
    viewsToday[k] = sameDay ? row.Integer(2 * kTryKinds + k) : 0;
  }

  const TryReport report = ReconcileTryReport(stored, *reported, viewsToday);
  const TryCounters& kept = report.m_Kept;
  // The views of the day are written as the earlier ones plus the newly counted ones, and the next
  // report on that day starts from this sum.
  tx.Exec(kWriteCounters, {playerId, kept.m_Left[0], kept.m_Left[1], kept.m_Left[2], kept.m_AdsSeen[0],
                           kept.m_AdsSeen[1], kept.m_AdsSeen[2], viewsToday[0] + report.m_NewViews[0],
                           viewsToday[1] + report.m_NewViews[1], viewsToday[2] + report.m_NewViews[2], day});

  Answer answer(UpdateAdsTry::kName, report.m_Clamped ? "2" : "1");
  answer.AddRecord(protocol::RecordWriter<UpdateAdsTry::Record>()
                       .Set("RandomLeftCnt", kept.m_Left[0])
                       .Set("SaveLeftCnt", kept.m_Left[1])
                       .Set("ResetLeftCnt", kept.m_Left[2])
                       .Set("RandomAdsShowCnt", kept.m_AdsSeen[0])
                       .Set("SaveAdsShowCnt", kept.m_AdsSeen[1])
                       .Set("ResetAdsShowCnt", kept.m_AdsSeen[2]));
  return answer;
}

}  // namespace cv
