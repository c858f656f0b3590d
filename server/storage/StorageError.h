// A failed database operation. Retryable errors (lock conflicts, serialization failures) make the
// storage run the whole transaction again; others end the request.
#pragma once

#include <stdexcept>
#include <string>

namespace cv {

class StorageError : public std::runtime_error {
 public:
  StorageError(const std::string& message, bool retryable) : std::runtime_error(message), m_retryable(retryable) {}
  bool Retryable() const { return m_retryable; }

 private:
  bool m_retryable;
};

// A value refused before it reaches the database because the database cannot hold it as given.
class RefusedValueError : public StorageError {
 public:
  explicit RefusedValueError(const std::string& message) : StorageError(message, false) {}
};

}  // namespace cv
