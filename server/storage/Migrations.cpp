#include "server/storage/Migrations.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>

namespace cv {
namespace {

struct Migration {
  std::int64_t m_Version;
  std::string_view m_Sql;  // statements separated by ";"; "{id}" is the dialect's generated key column
};

constexpr std::array kMigrations = {
    Migration{1, R"(
CREATE TABLE players (
  id {id},
  device_key TEXT NOT NULL UNIQUE,
  nickname TEXT NOT NULL,
  friend_code BIGINT NOT NULL UNIQUE,
  security_code TEXT NOT NULL,
  login_key BIGINT NOT NULL DEFAULT -1,
  jewels BIGINT NOT NULL DEFAULT 0,
  banned INTEGER NOT NULL DEFAULT 0,
  ban_reason TEXT NOT NULL DEFAULT '',
  created_at BIGINT NOT NULL,
  last_login_at BIGINT NOT NULL DEFAULT 0,
  counter_day BIGINT NOT NULL DEFAULT 0,
  alba_index BIGINT NOT NULL DEFAULT -1,
  alba_end_time BIGINT NOT NULL DEFAULT 0,
  contest_reward_index BIGINT NOT NULL DEFAULT 0,
  today_alba_cnt BIGINT NOT NULL DEFAULT 0,
  upload_lock_end BIGINT NOT NULL DEFAULT 0,
  vote_lock_end BIGINT NOT NULL DEFAULT 0,
  battle_end BIGINT NOT NULL DEFAULT 0,
  evaluation_end BIGINT NOT NULL DEFAULT 0,
  birth_year BIGINT NOT NULL DEFAULT 0,
  birth_month BIGINT NOT NULL DEFAULT 0,
  mission_state TEXT,
  random_left BIGINT NOT NULL DEFAULT 0,
  save_left BIGINT NOT NULL DEFAULT 0,
  reset_left BIGINT NOT NULL DEFAULT 0,
  random_ads_cnt BIGINT NOT NULL DEFAULT 0,
  save_ads_cnt BIGINT NOT NULL DEFAULT 0,
  reset_ads_cnt BIGINT NOT NULL DEFAULT 0,
  today_vote_cnt BIGINT NOT NULL DEFAULT 0,
  today_battle_cnt BIGINT NOT NULL DEFAULT 0,
  today_upload_cnt BIGINT NOT NULL DEFAULT 0,
  today_evaluation_cnt BIGINT NOT NULL DEFAULT 0,
  cosplay_state TEXT,
  day_reward_day BIGINT NOT NULL DEFAULT 0,
  google_5star BIGINT NOT NULL DEFAULT 0,
  name_tickets BIGINT NOT NULL DEFAULT 0,
  lobby_ads_total BIGINT NOT NULL DEFAULT 0,
  today_lobby_ads BIGINT NOT NULL DEFAULT 0,
  profile_img BIGINT NOT NULL DEFAULT 0
);
CREATE TABLE player_items (
  player_id BIGINT NOT NULL REFERENCES players(id),
  item_index BIGINT NOT NULL,
  mark BIGINT NOT NULL,
  PRIMARY KEY (player_id, item_index)
);
CREATE TABLE player_shop_buys (
  player_id BIGINT NOT NULL REFERENCES players(id),
  shop_index BIGINT NOT NULL,
  buy_count BIGINT NOT NULL,
  PRIMARY KEY (player_id, shop_index)
);
CREATE TABLE player_jobs (
  player_id BIGINT NOT NULL REFERENCES players(id),
  job_index BIGINT NOT NULL,
  done_count BIGINT NOT NULL,
  PRIMARY KEY (player_id, job_index)
);
CREATE TABLE costumes (
  id {id},
  player_id BIGINT NOT NULL REFERENCES players(id),
  costume TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX costumes_by_player ON costumes (player_id, id);
CREATE TABLE jewel_ledger (
  id {id},
  player_id BIGINT NOT NULL REFERENCES players(id),
  delta BIGINT NOT NULL,
  balance BIGINT NOT NULL,
  reason TEXT NOT NULL,
  request_id TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX jewel_ledger_by_player ON jewel_ledger (player_id, id)
)"},
    // The lobby advertisement rewards of a day, counted on their own day (login's roll-over follows the
    // other daily counters, whose day can lag behind a reward taken after midnight).
    Migration{2, R"(
ALTER TABLE players ADD COLUMN lobby_ads_day BIGINT NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN lobby_ads_day_cnt BIGINT NOT NULL DEFAULT 0
)"},
    // Advertisement views that granted free tries today, per kind (random, save, reset), on their own
    // day: updateadstry accepts only so many a day.
    Migration{3, R"(
ALTER TABLE players ADD COLUMN try_ads_day BIGINT NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN random_ads_today BIGINT NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN save_ads_today BIGINT NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN reset_ads_today BIGINT NOT NULL DEFAULT 0
)"},
    // Settings of the database every process must share (the day offset); client addresses, with
    // their bans, and which address created each account, for the bound on new accounts per hour.
    Migration{4, R"(
CREATE TABLE server_settings (
  name TEXT PRIMARY KEY,
  value BIGINT NOT NULL
);
CREATE TABLE addresses (
  address TEXT PRIMARY KEY,
  banned INTEGER NOT NULL DEFAULT 0,
  ban_reason TEXT NOT NULL DEFAULT ''
);
CREATE TABLE account_creations (
  player_id BIGINT PRIMARY KEY REFERENCES players(id),
  address TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX account_creations_by_address ON account_creations (address, created_at)
)"},
    // Wrong login keys per account ("account 12", counted against its current key) and per address
    // ("address 10.0.0.1"), with the lock they earned, shared by every server process on the database.
    Migration{5, R"(
CREATE TABLE wrong_login_keys (
  subject TEXT PRIMARY KEY,
  login_key BIGINT NOT NULL,
  wrong_keys BIGINT NOT NULL,
  locks BIGINT NOT NULL,
  locked_until BIGINT NOT NULL,
  last_at BIGINT NOT NULL
);
CREATE INDEX wrong_login_keys_by_last ON wrong_login_keys (last_at)
)"},
};

std::string ForDialect(std::string_view sql, SqlDialect dialect) {
  const std::string_view idColumn = dialect == SqlDialect::Sqlite
                                        ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                        : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
  std::string out(sql);
  for (std::size_t at = out.find("{id}"); at != std::string::npos; at = out.find("{id}", at)) {
    out.replace(at, 4, idColumn);
  }
  return out;
}

}  // namespace

std::int64_t LatestSchemaVersion() { return kMigrations.back().m_Version; }

std::int64_t ApplyMigrations(Transaction& tx) {
  if (tx.Dialect() == SqlDialect::Postgres) {
    // Several server processes may start at once; one migrates, the others wait and find it done.
    tx.Query("SELECT pg_advisory_xact_lock(7270001)", {});
  }
  tx.Exec("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, applied_at BIGINT NOT NULL)", {});
  const std::vector<SqlRow> rows = tx.Query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {});
  std::int64_t version = rows.at(0).Integer(0);
  for (const Migration& migration : kMigrations) {
    if (migration.m_Version <= version) {
      continue;
    }
    const std::string sql = ForDialect(migration.m_Sql, tx.Dialect());
    std::size_t start = 0;
    while (start < sql.size()) {
      const std::size_t end = std::min(sql.find(';', start), sql.size());
      const std::string statement = sql.substr(start, end - start);
      if (statement.find_first_not_of(" \n\r\t") != std::string::npos) {
        tx.Exec(statement, {});
      }
      start = end + 1;
    }
    tx.Exec("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
            {migration.m_Version, static_cast<std::int64_t>(std::time(nullptr))});
    version = migration.m_Version;
  }
  return version;
}

}  // namespace cv
