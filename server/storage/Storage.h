// The server's database behind one interface (SQLite or PostgreSQL): every command's changes happen in
// one transaction, run again from the start when the database reports a conflict.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "server/storage/Transaction.h"

namespace cv {

enum class TxMode { Read, Write };

class Storage {
 public:
  static constexpr int kMaxAttempts = 8;

  virtual ~Storage() = default;

  // Runs `work` in a transaction and commits it; rolls back and runs it again (up to kMaxAttempts) on a
  // retryable StorageError, so `work` must leave nothing behind but its database changes. Throws
  // StorageError when the transaction cannot complete; any other exception rolls back and passes.
  virtual void RunTransaction(TxMode mode, const std::function<void(Transaction&)>& work) = 0;
  virtual SqlDialect Dialect() const = 0;

  template <class Work>
  auto Transact(TxMode mode, Work&& work) -> decltype(work(std::declval<Transaction&>())) {
    using Result = decltype(work(std::declval<Transaction&>()));
    if constexpr (std::is_void_v<Result>) {
      RunTransaction(mode, work);
    } else {
      std::optional<Result> result;
      RunTransaction(mode, [&](Transaction& tx) { result = work(tx); });
      return std::move(*result);
    }
  }
};

// How many database connections a PostgreSQL storage may hold, and for how long an unused one stays
// open: a few per process, so that several server processes and the operators' tools all get in.
struct PoolLimits {
  static constexpr std::size_t kDefaultSize = 16;
  static constexpr std::chrono::seconds kDefaultIdleClose{30};

  std::size_t m_Size = kDefaultSize;
  std::chrono::milliseconds m_IdleClose = kDefaultIdleClose;
};

// Opens the database named by `target`: a postgresql:// (or postgres://) URL, or else a SQLite file
// path. Brings its schema up to date. Throws StorageError with a message naming the target on failure.
std::unique_ptr<Storage> OpenStorage(const std::string& target, const PoolLimits& pool = {});

}  // namespace cv
