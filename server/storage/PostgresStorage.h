// PostgreSQL storage (libpq): a bounded pool of connections, READ COMMITTED transactions whose
// statements lock the rows they change (atomic updates, inserts that skip conflicts), run again on a
// serialization failure or deadlock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/Storage.h"

namespace cv {

class PostgresConnection;

class PostgresStorage final : public Storage {
 public:
  // How long a transaction waits for a connection when all of the pool's are busy.
  static constexpr std::chrono::seconds kAcquireTimeout{10};

  // Connects and migrates; throws StorageError (the message never shows the URL's password).
  explicit PostgresStorage(std::string url, PoolLimits limits = {});
  ~PostgresStorage() override;
  PostgresStorage(const PostgresStorage&) = delete;
  PostgresStorage& operator=(const PostgresStorage&) = delete;

  void RunTransaction(TxMode mode, const std::function<void(Transaction&)>& work) override;
  SqlDialect Dialect() const override { return SqlDialect::Postgres; }

 private:
  struct IdleConnection {
    std::unique_ptr<PostgresConnection> m_Connection;
    std::chrono::steady_clock::time_point m_Since;
  };

  std::unique_ptr<PostgresConnection> Acquire();
  void Release(std::unique_ptr<PostgresConnection> connection);
  void CloseIdle();  // the closer thread: ends connections unused for longer than m_limits.m_IdleClose

  std::string m_url;
  PoolLimits m_limits;
  std::mutex m_poolMutex;
  std::condition_variable m_released;  // a connection came back or a slot became free
  std::condition_variable m_wakeCloser;
  std::vector<IdleConnection> m_idle;  // guarded by m_poolMutex; the longest unused first
  std::size_t m_open = 0;              // connections idle or in use; guarded by m_poolMutex
  bool m_stopping = false;             // guarded by m_poolMutex
  std::thread m_closer;
};

}  // namespace cv
