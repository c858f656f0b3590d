// The transaction loop both storages share: begin, work, commit; on a retryable error roll back and
// start again after a short pause that grows with each attempt.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "server/storage/Storage.h"
#include "server/storage/StorageError.h"

namespace cv {

// `Connection` is a Transaction with Run(sql) and RollbackQuietly().
template <class Connection>
void RunRetryingTransaction(Connection& connection, const char* begin, const std::function<void(Transaction&)>& work) {
  for (int attempt = 1;; ++attempt) {
    try {
      connection.Run(begin);
      work(connection);
      connection.Run("COMMIT");
      return;
    } catch (const StorageError& error) {
      connection.RollbackQuietly();
      if (!error.Retryable() || attempt >= Storage::kMaxAttempts) {
        throw;
      }
    } catch (...) {
      connection.RollbackQuietly();
      throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 5));
  }
}

}  // namespace cv
