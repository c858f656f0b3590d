/*
 * Holds the queries on players and on the tables that hang off them, each run inside the caller's
 * transaction. Player lookups share two column lists, a full one for PlayerRecord and a short one
 * for the session check, and each list has one reader that takes the columns by position. The
 * per-player tables of items, shop buys and jobs go through one helper that turns two columns into
 * counts by index. Absence is reported as an empty optional or container, except in RecordLogin,
 * which throws.
 */
#include "server/game/PlayerRepository.h"

#include "server/storage/StorageError.h"

namespace cv {
namespace {

// The columns of PlayerRecord, in the order ReadPlayer takes them.
constexpr std::string_view kColumns =
    "id, device_key, nickname, friend_code, security_code, login_key, jewels, banned, ban_reason, created_at, "
    "last_login_at, counter_day, alba_index, alba_end_time, contest_reward_index, today_alba_cnt, "
    "upload_lock_end, vote_lock_end, battle_end, evaluation_end, birth_year, birth_month, mission_state, "
    "random_left, save_left, reset_left, random_ads_cnt, save_ads_cnt, reset_ads_cnt, today_vote_cnt, "
    "today_battle_cnt, today_upload_cnt, today_evaluation_cnt, cosplay_state, day_reward_day, google_5star, "
    "name_tickets, lobby_ads_total, today_lobby_ads, profile_img";

// Keeps NULL apart from an empty text, because a missing state means start values.
std::optional<std::string> OptionalText(const SqlRow& row, std::size_t column) {
  return row.IsNull(column) ? std::nullopt : std::optional<std::string>(row.Text(column));
}

// Takes the columns strictly by position, so a field added or moved here needs the same change in
// kColumns. A mismatch between two integer columns would go unnoticed and swap their values.
PlayerRecord ReadPlayer(const SqlRow& row) {
  std::size_t c = 0;
  PlayerRecord p;
  p.m_Id = row.Integer(c++);
  p.m_DeviceKey = row.Text(c++);
  p.m_Nickname = row.Text(c++);
  p.m_FriendCode = row.Integer(c++);
  p.m_SecurityCode = row.Text(c++);
  p.m_LoginKey = row.Integer(c++);
  p.m_Jewels = row.Integer(c++);
  p.m_Banned = row.Integer(c++) != 0;
  p.m_BanReason = row.Text(c++);
  p.m_CreatedAt = row.Integer(c++);
  p.m_LastLoginAt = row.Integer(c++);
  p.m_CounterDay = row.Integer(c++);
  p.m_AlbaIndex = row.Integer(c++);
  p.m_AlbaEndTime = row.Integer(c++);
  p.m_ContestRewardIndex = row.Integer(c++);
  p.m_TodayAlbaCnt = row.Integer(c++);
  p.m_UploadLockEnd = row.Integer(c++);
  p.m_VoteLockEnd = row.Integer(c++);
  p.m_BattleEnd = row.Integer(c++);
  p.m_EvaluationEnd = row.Integer(c++);
  p.m_BirthYear = row.Integer(c++);
  p.m_BirthMonth = row.Integer(c++);
  p.m_MissionState = OptionalText(row, c++);
  p.m_RandomLeft = row.Integer(c++);
  p.m_SaveLeft = row.Integer(c++);
  p.m_ResetLeft = row.Integer(c++);
  p.m_RandomAdsCnt = row.Integer(c++);
  p.m_SaveAdsCnt = row.Integer(c++);
  p.m_ResetAdsCnt = row.Integer(c++);
  p.m_TodayVoteCnt = row.Integer(c++);
  p.m_TodayBattleCnt = row.Integer(c++);
  p.m_TodayUploadCnt = row.Integer(c++);
  p.m_TodayEvaluationCnt = row.Integer(c++);
  p.m_CosplayState = OptionalText(row, c++);
  p.m_DayRewardDay = row.Integer(c++);
  p.m_Google5Star = row.Integer(c++);
  p.m_NameTickets = row.Integer(c++);
  p.m_LobbyAdsTotal = row.Integer(c++);
  p.m_TodayLobbyAds = row.Integer(c++);
  p.m_ProfileImg = row.Integer(c++);
  return p;
}

// The lookups select by id or device key and use the first row; no row means no such player.
std::optional<PlayerRecord> FirstPlayer(const std::vector<SqlRow>& rows) {
  return rows.empty() ? std::nullopt : std::optional<PlayerRecord>(ReadPlayer(rows.front()));
}

// FirstSession reads these by fixed positions 0 to 3, so the order must stay in step with it.
constexpr std::string_view kSessionColumns = "id, login_key, banned, ban_reason";

std::optional<PlayerSessionRow> FirstSession(const std::vector<SqlRow>& rows) {
  if (rows.empty()) {
    return std::nullopt;
  }
  const SqlRow& row = rows.front();
  return PlayerSessionRow{row.Integer(0), row.Integer(1), row.Integer(2) != 0, row.Text(3)};
}

// Expects the index in the first column and the number in the second. If an index came twice, the
// later row would win, and a player without rows gets an empty result.
rules::IndexCounts ReadCounts(Transaction& tx, std::string_view sql, std::int64_t id) {
  rules::IndexCounts counts;
  for (const SqlRow& row : tx.Query(sql, {id})) {
    counts[row.Integer(0)] = row.Integer(1);
  }
  return counts;
}

}  // namespace

std::optional<PlayerSessionRow> PlayerRepository::FindSession(Transaction& tx, std::int64_t id) {
  // Static, so the text is put together once, on the first call, and reused afterwards.
  static const std::string sql = "SELECT " + std::string(kSessionColumns) + " FROM players WHERE id = $1";
  return FirstSession(tx.Query(sql, {id}));
}

std::optional<PlayerSessionRow> PlayerRepository::FindSessionByDevice(Transaction& tx, const std::string& deviceKey) {
  static const std::string sql = "SELECT " + std::string(kSessionColumns) + " FROM players WHERE device_key = $1";
  return FirstSession(tx.Query(sql, {deviceKey}));
}

std::optional<PlayerRecord> PlayerRepository::FindById(Transaction& tx, std::int64_t id) {
  static const std::string sql = "SELECT " + std::string(kColumns) + " FROM players WHERE id = $1";
  return FirstPlayer(tx.Query(sql, {id}));
}

std::optional<PlayerRecord> PlayerRepository::FindByDevice(Transaction& tx, const std::string& deviceKey) {
  static const std::string sql = "SELECT " + std::string(kColumns) + " FROM players WHERE device_key = $1";
  return FirstPlayer(tx.Query(sql, {deviceKey}));
}

// An empty result means that a unique value was already taken, without telling which one, so the
// caller can try again with other values. The conflict raises no error, which matters on
// PostgreSQL, where a failed statement would make the rest of the transaction unusable. Columns
// not named here get the table's defaults.
std::optional<std::int64_t> PlayerRepository::Insert(Transaction& tx, const NewPlayer& player) {
  const std::vector<SqlRow> rows = tx.Query(
      "INSERT INTO players (device_key, nickname, friend_code, security_code, created_at, counter_day, "
      "alba_index, random_left, save_left, reset_left, name_tickets, profile_img) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) ON CONFLICT DO NOTHING RETURNING id",
      {player.m_DeviceKey, player.m_Nickname, player.m_FriendCode, player.m_SecurityCode, player.m_Now, player.m_Day,
       rules::kNoJob, rules::kStartRandomTries, rules::kStartSaveTries, rules::kStartResetTries,
       rules::kStartNameChangeTickets, rules::kStartProfileImage});
  return rows.empty() ? std::nullopt : std::optional<std::int64_t>(rows.front().Integer(0));
}

// Stores the new login key and, on a later day, resets the daily counters and the mission state.
// With counter_day 10, a login on day 11 sets the counts to 0, mission_state to NULL and the day
// to 11; a login on day 10 or 9 leaves them alone. Every CASE sees the row as it was before the
// update, so changing counter_day in the same statement does not disturb the others.
PlayerRecord PlayerRepository::RecordLogin(Transaction& tx, std::int64_t id, std::int64_t loginKey, std::int64_t now,
                                           std::int64_t day) {
  // One statement, so the row is locked and rolled over at once in both databases. Only a later day
  // rolls over; an earlier one (a clock set back) keeps the stored day and its counts.
  static const std::string sql =
      "UPDATE players SET login_key = $2, last_login_at = $3, "
      "today_alba_cnt = CASE WHEN counter_day >= $4 THEN today_alba_cnt ELSE 0 END, "
      "today_vote_cnt = CASE WHEN counter_day >= $4 THEN today_vote_cnt ELSE 0 END, "
      "today_battle_cnt = CASE WHEN counter_day >= $4 THEN today_battle_cnt ELSE 0 END, "
      "today_upload_cnt = CASE WHEN counter_day >= $4 THEN today_upload_cnt ELSE 0 END, "
      "today_evaluation_cnt = CASE WHEN counter_day >= $4 THEN today_evaluation_cnt ELSE 0 END, "
      "today_lobby_ads = CASE WHEN counter_day >= $4 THEN today_lobby_ads ELSE 0 END, "
      "mission_state = CASE WHEN counter_day >= $4 THEN mission_state ELSE NULL END, "
      "counter_day = CASE WHEN counter_day >= $4 THEN counter_day ELSE $4 END "
      "WHERE id = $1 RETURNING " +
      std::string(kColumns);
  // RETURNING gives the row after the update, so the record already holds the new key and the
  // rolled-over counts.
  std::optional<PlayerRecord> player = FirstPlayer(tx.Query(sql, {id, loginKey, now, day}));
  if (!player) {
    throw StorageError("player " + std::to_string(id) + " vanished during login", false);
  }
  return *player;
}

// False when no player has this id. The reason is overwritten when a ban is lifted, too.
bool PlayerRepository::SetBan(Transaction& tx, std::int64_t id, bool banned, const std::string& reason) {
  return tx.Exec("UPDATE players SET banned = $2, ban_reason = $3 WHERE id = $1",
                 {id, std::int64_t{banned ? 1 : 0}, reason}) > 0;
}

rules::IndexCounts PlayerRepository::ItemMarks(Transaction& tx, std::int64_t id) {
  return ReadCounts(tx, "SELECT item_index, mark FROM player_items WHERE player_id = $1", id);
}

// Keyed by the shop row's index, not its position in the table; the costume capacity looks its
// buys up this way.
rules::IndexCounts PlayerRepository::ShopBuys(Transaction& tx, std::int64_t id) {
  return ReadCounts(tx, "SELECT shop_index, buy_count FROM player_shop_buys WHERE player_id = $1", id);
}

rules::IndexCounts PlayerRepository::JobCounts(Transaction& tx, std::int64_t id) {
  return ReadCounts(tx, "SELECT job_index, done_count FROM player_jobs WHERE player_id = $1", id);
}

// Ordered by id, so the list comes back in the same order on each call.
std::vector<SavedCostume> PlayerRepository::Costumes(Transaction& tx, std::int64_t id) {
  std::vector<SavedCostume> costumes;
  for (const SqlRow& row : tx.Query("SELECT id, costume FROM costumes WHERE player_id = $1 ORDER BY id", {id})) {
    costumes.push_back(SavedCostume{row.Integer(0), row.Text(1)});
  }
  return costumes;
}

// Checks neither the capacity nor the slots. HandleSaveCostume does both first, under the player's
// lock, and passes the normalized string. The id comes from the insert itself, so no second query
// is needed to find the new row.
std::int64_t PlayerRepository::AddCostume(Transaction& tx, std::int64_t id, const std::string& costume,
                                          std::int64_t now) {
  return tx
      .Query("INSERT INTO costumes (player_id, costume, created_at) VALUES ($1, $2, $3) RETURNING id",
             {id, costume, now})
      .at(0)
      .Integer(0);
}

}  // namespace cv
