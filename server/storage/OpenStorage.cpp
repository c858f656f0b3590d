/*
 * Chooses the storage by prefix: a PostgreSQL URL opens the pooled storage, any other target is a
 * SQLite file path.
 */
#include "server/storage/PostgresStorage.h"
#include "server/storage/SqliteStorage.h"

namespace cv {

std::unique_ptr<Storage> OpenStorage(const std::string& target, const PoolLimits& pool) {
  if (target.starts_with("postgresql://") || target.starts_with("postgres://")) {
    return std::make_unique<PostgresStorage>(target, pool);
  }
  return std::make_unique<SqliteStorage>(target);
}

}  // namespace cv
