/*
 * Runs transactions on a SQLite file, with one lazily opened connection for writes and a pool of
 * others for reads. RunTransaction picks the path by mode and leaves begin, commit and retries to
 * RunRetryingTransaction. Within a connection, Query and Exec go through Prepare, which reuses
 * statements cached by their SQL text, so a statement must be reset after each run. Connections
 * are opened without SQLite's own mutex, so the storage's locks and pool must keep each one to a
 * single thread at a time.
 */
#include "server/storage/SqliteStorage.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "server/storage/Migrations.h"
#include "server/storage/RetryingTransaction.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

// SQLite itself waits this long for a lock before reporting busy; only then does the transaction
// loop roll back and retry.
constexpr int kBusyTimeoutMs = 5000;

// Memory statistics take one process-wide mutex on every SQLite allocation, which serialises the
// reader connections; they must be switched off before the library initialises.
void ConfigureSqliteOnce() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

bool IsRetryable(int code) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xFF is 5, SQLITE_BUSY.
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

}  // namespace

// One connection, used by one thread at a time, with its prepared statements kept for reuse.
class SqliteConnection final : public Transaction {
 public:
  explicit SqliteConnection(const std::filesystem::path& file) : m_file(file.string()) {
    ConfigureSqliteOnce();
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, because a failed open usually still returns a handle that must
    // be closed and that holds the error message for Fail.
    m_db.reset(db);
    if (code != SQLITE_OK) {
      Fail(code, "cannot open");
    }
    sqlite3_busy_timeout(m_db.get(), kBusyTimeoutMs);
    Run("PRAGMA journal_mode=WAL");
    Run("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so each one must turn it on for the schema's
    // REFERENCES clauses to be enforced.
    Run("PRAGMA foreign_keys=ON");
  }

  std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params) override {
    sqlite3_stmt* statement = Prepare(sql, params);
    std::vector<SqlRow> rows;
    for (;;) {
      const int code = sqlite3_step(statement);
      if (code == SQLITE_DONE) {
        break;
      }
      if (code != SQLITE_ROW) {
        // The statement stays in the cache after a failure, so it is reset here too; left active,
        // it could hold its locks and block later use.
        sqlite3_reset(statement);
        Fail(code, "query failed");
      }
      const int columns = sqlite3_column_count(statement);
      std::vector<SqlCell> cells;
      cells.reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(statement, c)) {
          case SQLITE_NULL:
            cells.emplace_back();
            break;
          case SQLITE_INTEGER:
            // Read as it is stored: a text conversion would allocate under SQLite's global memory lock.
            cells.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
            break;
          default: {
            // The text is fetched before its length, since the fetch may convert the value and
            // sqlite3_column_bytes must measure the converted form. Reals and blobs also end up as
            // strings here.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            cells.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
          }
        }
      }
      rows.emplace_back(std::move(cells));
    }
    sqlite3_reset(statement);
    return rows;
  }

  std::int64_t Exec(std::string_view sql, const SqlParams& params) override {
    Query(sql, params);
    return sqlite3_changes64(m_db.get());
  }

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }

  // Statements without parameters or results (BEGIN, COMMIT, PRAGMA ...).
  void Run(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (code != SQLITE_OK) {
      Fail(code, sql);
    }
  }

  void RollbackQuietly() {
    // Autocommit is off only inside a transaction. SQLite ends some transactions itself on an
    // error, and a second ROLLBACK would then fail.
    if (sqlite3_get_autocommit(m_db.get()) == 0) {
      sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }

 private:
  struct DbDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };

  sqlite3_stmt* Prepare(std::string_view sql, const SqlParams& params) {
    RefuseNulInText(params);
    // Entries stay until the connection closes, so values belong in `params`: SQL with values
    // written into it would add an entry for each distinct text.
    auto it = m_statements.find(std::string(sql));
    if (it == m_statements.end()) {
      sqlite3_stmt* raw = nullptr;
      const int code = sqlite3_prepare_v3(m_db.get(), sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
      if (code != SQLITE_OK) {
        Fail(code, "cannot prepare a statement");
      }
      it = m_statements.emplace(std::string(sql), Statement(raw)).first;
    }
    sqlite3_stmt* statement = it->second.get();
    // A reset keeps the old bindings, so without this a parameter missing from `params` would
    // silently reuse the previous call's value.
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
      std::array<char, 24> name{};
      std::snprintf(name.data(), name.size(), "$%zu", i + 1);
      // SQLite numbers "$" names by first appearance: in "b = $2 AND a = $1", $2 has index 1.
      // Looking up the name keeps params[0] tied to $1, as in PostgreSQL.
      const int index = sqlite3_bind_parameter_index(statement, name.data());
      if (index == 0) {
        continue;  // the statement does not use this parameter
      }
      int code = SQLITE_OK;
      if (const auto* integer = std::get_if<std::int64_t>(&params[i])) {
        code = sqlite3_bind_int64(statement, index, *integer);
      } else if (const auto* text = std::get_if<std::string>(&params[i])) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the cached statement never points into a
        // caller's freed string.
        code = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      } else {
        code = sqlite3_bind_null(statement, index);
      }
      if (code != SQLITE_OK) {
        Fail(code, "cannot bind a parameter");
      }
    }
    return statement;
  }

  [[noreturn]] void Fail(int code, std::string_view what) const {
    const char* detail = m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(code);
    throw StorageError("SQLite " + m_file + ": " + std::string(what) + ": " + detail, IsRetryable(code));
  }

  std::string m_file;
  std::unique_ptr<sqlite3, DbDeleter> m_db;
  // Declared after m_db so that it is destroyed first, finalizing the statements before their
  // database closes.
  std::unordered_map<std::string, Statement> m_statements;
};

SqliteStorage::SqliteStorage(std::filesystem::path file) : m_file(std::move(file)) {
  if (m_file.has_parent_path()) {
    // A failure here is not reported by itself; it shows up when the file cannot be opened.
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
  }
  RunTransaction(TxMode::Write, [](Transaction& tx) { ApplyMigrations(tx); });
}

SqliteStorage::~SqliteStorage() = default;

std::unique_ptr<SqliteConnection> SqliteStorage::Acquire() {
  {
    const std::lock_guard lock(m_poolMutex);
    if (!m_idle.empty()) {
      std::unique_ptr<SqliteConnection> connection = std::move(m_idle.back());
      m_idle.pop_back();
      return connection;
    }
  }
  // Opened outside the lock and without a limit, so the pool grows to the highest number of
  // simultaneous reads.
  return std::make_unique<SqliteConnection>(m_file);
}

void SqliteStorage::Release(std::unique_ptr<SqliteConnection> connection) {
  const std::lock_guard lock(m_poolMutex);
  m_idle.push_back(std::move(connection));
}

void SqliteStorage::RunTransaction(TxMode mode, const std::function<void(Transaction&)>& work) {
  if (mode == TxMode::Write) {
    // One connection does every write of this process: writes take turns anyway, and its page cache
    // stays valid because no other connection of ours changes the file.
    const std::lock_guard writer(m_writerMutex);
    if (!m_writer) {
      m_writer = std::make_unique<SqliteConnection>(m_file);
    }
    // IMMEDIATE takes the write lock at the start, so contention shows up before `work` runs
    // rather than at its first write. The writer mutex stays held through the retries and their
    // pauses.
    RunRetryingTransaction(*m_writer, "BEGIN IMMEDIATE", work);
    return;
  }
  std::unique_ptr<SqliteConnection> connection = Acquire();
  try {
    RunRetryingTransaction(*connection, "BEGIN", work);
  } catch (...) {
    // The transaction loop has already rolled back, so the connection can go back to the pool for
    // the next reader.
    Release(std::move(connection));
    throw;
  }
  Release(std::move(connection));
}
}  // namespace cv
