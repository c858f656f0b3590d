// The PostgreSQL storage's bounded pool: a few connections per process however many threads ask, and
// none kept once they have been unused for the configured time (skipped when no PostgreSQL is set up).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "PgTestDatabase.h"
#include "server/storage/PostgresStorage.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using namespace std::chrono_literals;

// Sessions connected to the test database, as an operator's own connection sees them (itself excluded).
int Sessions(const std::string& url) {
  PGconn* conn = PQconnectdb(url.c_str());
  int count = -1;
  if (PQstatus(conn) == CONNECTION_OK) {
    PGresult* result = PQexec(conn,
                              "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                              "pid <> pg_backend_pid()");
    if (PQresultStatus(result) == PGRES_TUPLES_OK) {
      count = std::stoi(PQgetvalue(result, 0, 0));
    }
    PQclear(result);
  } else {
    ADD_FAILURE() << "an operator's connection was refused: " << PQerrorMessage(conn);
  }
  PQfinish(conn);
  return count;
}

// Runs `threads` transactions at once, each holding its connection a moment; returns the most sessions
// an operator saw meanwhile.
int BusiestSessions(const std::string& url, std::vector<PostgresStorage*> storages, int threads) {
  std::atomic<int> failures{0};
  std::atomic<bool> running{true};
  int busiest = 0;
  std::thread watcher([&] {
    while (running) {
      busiest = std::max(busiest, Sessions(url));
      std::this_thread::sleep_for(5ms);
    }
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      try {
        storages[static_cast<std::size_t>(t) % storages.size()]->Transact(
            TxMode::Read, [](Transaction& tx) { tx.Query("SELECT pg_sleep(0.05)", {}); });
      } catch (const StorageError&) {
        ++failures;
      }
    });
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  running = false;
  watcher.join();
  EXPECT_EQ(failures, 0);
  return busiest;
}

TEST(PostgresPool, TwoProcessesHoldNoMoreThanTheirPoolsAndOperatorsStillGetIn) {
  CV_SKIP_WITHOUT_POSTGRES();
  test::PgTestDatabase database;
  PostgresStorage first(database.Url(), PoolLimits{3, 60s});
  PostgresStorage second(database.Url(), PoolLimits{3, 60s});
  const int busiest = BusiestSessions(database.Url(), {&first, &second}, 32);
  EXPECT_GT(busiest, 0);
  EXPECT_LE(busiest, 6);
}

TEST(PostgresPool, UnusedConnectionsAreClosedAfterTheIdleTime) {
  CV_SKIP_WITHOUT_POSTGRES();
  test::PgTestDatabase database;
  PostgresStorage storage(database.Url(), PoolLimits{4, 200ms});
  BusiestSessions(database.Url(), {&storage}, 8);
  int open = Sessions(database.Url());
  for (int wait = 0; wait < 100 && open != 0; ++wait) {
    std::this_thread::sleep_for(50ms);
    open = Sessions(database.Url());
  }
  EXPECT_EQ(open, 0);
  // And the pool opens connections again when work comes back.
  EXPECT_EQ(storage.Transact(TxMode::Read, [](Transaction& tx) { return tx.Query("SELECT 1", {}).at(0).Integer(0); }),
            1);
}

TEST(PostgresPool, AFailedTransactionGivesItsConnectionBack) {
  CV_SKIP_WITHOUT_POSTGRES();
  test::PgTestDatabase database;
  PostgresStorage storage(database.Url(), PoolLimits{1, 60s});
  for (int i = 0; i < 3; ++i) {
    EXPECT_THROW(storage.Transact(TxMode::Read, [](Transaction& tx) { tx.Query("SELECT nonsense FROM nowhere", {}); }),
                 StorageError);
  }
  EXPECT_EQ(storage.Transact(TxMode::Read, [](Transaction& tx) { return tx.Query("SELECT 2", {}).at(0).Integer(0); }),
            2);
}

}  // namespace
}  // namespace cv
