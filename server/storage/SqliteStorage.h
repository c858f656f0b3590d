// SQLite storage: one file in WAL mode; writes go through one connection in turn (BEGIN IMMEDIATE, with a
// busy timeout for other processes such as the admin command), reads through a pool of connections.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/storage/Storage.h"

namespace cv {

class SqliteConnection;

class SqliteStorage final : public Storage {
 public:
  // Opens (creating when missing) the file and migrates it; throws StorageError naming the file.
  explicit SqliteStorage(std::filesystem::path file);
  ~SqliteStorage() override;

  void RunTransaction(TxMode mode, const std::function<void(Transaction&)>& work) override;
  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }

 private:
  std::unique_ptr<SqliteConnection> Acquire();
  void Release(std::unique_ptr<SqliteConnection> connection);

  std::filesystem::path m_file;
  std::mutex m_poolMutex;
  std::vector<std::unique_ptr<SqliteConnection>> m_idle;
  std::mutex m_writerMutex;
  std::unique_ptr<SqliteConnection> m_writer;  // guarded by m_writerMutex
};

}  // namespace cv
