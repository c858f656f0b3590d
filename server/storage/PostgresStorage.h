// PostgreSQL storage (libpq): a pool of connections, READ COMMITTED transactions whose statements lock
// the rows they change (atomic updates, inserts that skip conflicts), run again on a serialization
// failure or deadlock.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/storage/Storage.h"

namespace cv {

class PostgresConnection;

class PostgresStorage final : public Storage {
 public:
  // Connects and migrates; throws StorageError (the message never shows the URL's password).
  explicit PostgresStorage(std::string url);
  ~PostgresStorage() override;

  void RunTransaction(TxMode mode, const std::function<void(Transaction&)>& work) override;
  SqlDialect Dialect() const override { return SqlDialect::Postgres; }

 private:
  std::unique_ptr<PostgresConnection> Acquire();
  void Release(std::unique_ptr<PostgresConnection> connection);

  std::string m_url;
  std::mutex m_poolMutex;
  std::vector<std::unique_ptr<PostgresConnection>> m_idle;
};

}  // namespace cv
