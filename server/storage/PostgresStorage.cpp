/*
 * Runs transactions over a bounded pool of libpq connections. RunTransaction borrows one from
 * Acquire, keeps it through all attempts and hands it back through Release, on success and failure
 * alike. Release appends to m_idle and Acquire takes from its back, so the front is the longest
 * unused and the closer thread trims from that end. m_open also counts connections in use or still
 * being opened, which keeps the pool within m_Size.
 */
#include "server/storage/PostgresStorage.h"

#include <libpq-fe.h>

#include <charconv>

#include "server/storage/Migrations.h"
#include "server/storage/RetryingTransaction.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

bool IsRetryableState(std::string_view state) { return state == "40001" || state == "40P01"; }

// The type ids (pg_type.oid) of the integer columns, read as integers like SQLite's.
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;

bool IsIntegerType(Oid type) { return type == kInt8Oid || type == kInt2Oid || type == kInt4Oid; }

// Results arrive as text, so an int8 "42" becomes the integer 42, while a text column holding "42"
// stays a string because `integer` comes from the column's type. NULL becomes a default cell.
SqlCell ReadCell(const PGresult* result, int row, int column, bool integer) {
  if (PQgetisnull(result, row, column) != 0) {
    return {};
  }
  const char* text = PQgetvalue(result, row, column);
  const auto length = static_cast<std::size_t>(PQgetlength(result, row, column));
  std::int64_t value = 0;
  if (integer) {
    const auto [end, error] = std::from_chars(text, text + length, value);
    if (error == std::errc() && end == text + length) {
      return value;
    }
  }
  return std::string(text, length);
}

}  // namespace

class PostgresConnection final : public Transaction {
 public:
  explicit PostgresConnection(const std::string& url) : m_conn(PQconnectdb(url.c_str())) {
    if (!m_conn || PQstatus(m_conn.get()) != CONNECTION_OK) {
      throw StorageError(
          std::string("PostgreSQL: cannot connect: ") + (m_conn ? PQerrorMessage(m_conn.get()) : "out of memory"),
          false);
    }
    Run("SET client_min_messages TO warning");
  }

  std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params) override {
    const Result result = Execute(sql, params);
    const int rowCount = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    std::vector<bool> integer(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      integer[static_cast<std::size_t>(c)] = IsIntegerType(PQftype(result.get(), c));
    }
    std::vector<SqlRow> rows;
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r) {
      std::vector<SqlCell> cells;
      cells.reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        cells.push_back(ReadCell(result.get(), r, c, integer[static_cast<std::size_t>(c)]));
      }
      rows.emplace_back(std::move(cells));
    }
    return rows;
  }

  std::int64_t Exec(std::string_view sql, const SqlParams& params) override {
    const Result result = Execute(sql, params);
    const char* changed = PQcmdTuples(result.get());
    // PQcmdTuples gives the count as text, and an empty string for commands without one, such as
    // CREATE TABLE.
    return changed != nullptr && *changed != '\0' ? std::stoll(changed) : 0;
  }

  SqlDialect Dialect() const override { return SqlDialect::Postgres; }

  void Run(const char* sql) { Execute(sql, {}); }

  void RollbackQuietly() {
    // Idle means no transaction is open. The outcome of ROLLBACK is ignored, so the error that led
    // here stays the one reported.
    if (PQtransactionStatus(m_conn.get()) != PQTRANS_IDLE) {
      PQclear(PQexec(m_conn.get(), "ROLLBACK"));
    }
  }

  bool Healthy() const { return PQstatus(m_conn.get()) == CONNECTION_OK; }

 private:
  struct ConnDeleter {
    void operator()(PGconn* conn) const { PQfinish(conn); }
  };

  Result Execute(std::string_view sql, const SqlParams& params) {
    // libpq reads text parameters as C strings, so a NUL inside a value would end it early.
    RefuseNulInText(params);
    // Sized up front: `values` points into these strings, and growing the vector could move them
    // and leave the pointers dangling.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (const auto* integer = std::get_if<std::int64_t>(&params[i])) {
        texts[i] = std::to_string(*integer);
        values[i] = texts[i].c_str();
      } else if (const auto* text = std::get_if<std::string>(&params[i])) {
        values[i] = text->c_str();
      }
    }
    const std::string statement(sql);
    // The null type list lets the server infer parameter types, a null entry in `values` sends SQL
    // NULL, and the final 0 asks for text results.
    Result result(PQexecParams(m_conn.get(), statement.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                               nullptr, nullptr, 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
      throw StorageError(std::string("PostgreSQL: ") + PQerrorMessage(m_conn.get()),
                         state != nullptr && IsRetryableState(state));
    }
    return result;
  }

  std::unique_ptr<PGconn, ConnDeleter> m_conn;
};

PostgresStorage::PostgresStorage(std::string url, PoolLimits limits) : m_url(std::move(url)), m_limits(limits) {
  // With a size of 0 no slot could ever open, and every Acquire would wait out its timeout.
  if (m_limits.m_Size == 0) {
    throw StorageError("PostgreSQL: the connection pool needs a size of at least 1", false);
  }
  // Migrating comes before the thread starts: if it throws, no running thread is left behind,
  // whose destruction would end the process.
  RunTransaction(TxMode::Write, [](Transaction& tx) { ApplyMigrations(tx); });
  m_closer = std::thread([this] { CloseIdle(); });
}

PostgresStorage::~PostgresStorage() {
  {
    // Setting the flag under the mutex keeps the closer from missing the wake-up between testing
    // m_stopping and going to sleep.
    const std::lock_guard lock(m_poolMutex);
    m_stopping = true;
  }
  m_wakeCloser.notify_all();
  m_closer.join();
}

std::unique_ptr<PostgresConnection> PostgresStorage::Acquire() {
  std::unique_lock lock(m_poolMutex);
  const bool available =
      m_released.wait_for(lock, kAcquireTimeout, [this] { return !m_idle.empty() || m_open < m_limits.m_Size; });
  if (!available) {
    throw StorageError("PostgreSQL: all " + std::to_string(m_limits.m_Size) +
                           " connections of the pool stayed busy for " + std::to_string(kAcquireTimeout.count()) + " s",
                       false);
  }
  if (!m_idle.empty()) {
    // The most recently used: the others stay unused long enough to be closed when the load drops.
    std::unique_ptr<PostgresConnection> connection = std::move(m_idle.back().m_Connection);
    m_idle.pop_back();
    return connection;
  }
  // The slot is claimed before connecting, which happens without the lock. With m_Size 2 and one
  // connection open, m_open becomes 2 at once, so a third caller waits instead of opening too
  // many.
  ++m_open;
  lock.unlock();
  try {
    return std::make_unique<PostgresConnection>(m_url);
  } catch (...) {
    lock.lock();
    --m_open;
    lock.unlock();
    m_released.notify_one();
    throw;
  }
}

void PostgresStorage::Release(std::unique_ptr<PostgresConnection> connection) {
  bool firstIdle = false;
  {
    const std::lock_guard lock(m_poolMutex);
    if (connection->Healthy()) {
      firstIdle = m_idle.empty();
      m_idle.push_back(IdleConnection{std::move(connection), std::chrono::steady_clock::now()});
    } else {
      --m_open;  // a broken connection is dropped; its slot opens a fresh one when needed
    }
  }
  m_released.notify_one();
  if (firstIdle) {
    m_wakeCloser.notify_one();  // the closer slept without a deadline of this connection's
  }
  // A broken connection is still held here and disconnects now, outside the lock; a healthy one
  // was moved into m_idle, leaving nothing to reset.
  connection.reset();
}

void PostgresStorage::CloseIdle() {
  std::unique_lock lock(m_poolMutex);
  while (!m_stopping) {
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<PostgresConnection>> expired;
    // The front is the oldest, so the loop can stop at the first connection that has not expired.
    while (!m_idle.empty() && now - m_idle.front().m_Since >= m_limits.m_IdleClose) {
      expired.push_back(std::move(m_idle.front().m_Connection));
      m_idle.erase(m_idle.begin());
      --m_open;
    }
    if (!expired.empty()) {
      lock.unlock();
      expired.clear();  // disconnects without holding the pool
      m_released.notify_all();
      lock.lock();
      // The pool may have changed while unlocked, so m_stopping and the deadlines are checked
      // afresh before sleeping.
      continue;
    }
    if (m_idle.empty()) {
      m_wakeCloser.wait(lock);
    } else {
      m_wakeCloser.wait_until(lock, m_idle.front().m_Since + m_limits.m_IdleClose);
    }
  }
}

void PostgresStorage::RunTransaction(TxMode mode, const std::function<void(Transaction&)>& work) {
  std::unique_ptr<PostgresConnection> connection = Acquire();
  try {
    RunRetryingTransaction(*connection, mode == TxMode::Write ? "BEGIN" : "BEGIN READ ONLY", work);
  } catch (...) {
    Release(std::move(connection));
    throw;
  }
  Release(std::move(connection));
}

}  // namespace cv
