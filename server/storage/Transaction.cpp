#include "server/storage/Transaction.h"

#include <charconv>

#include "server/storage/StorageError.h"

namespace cv {

const std::string& SqlRow::Text(std::size_t column) const {
  static const std::string kEmpty;
  const std::optional<std::string>& cell = m_cells.at(column);
  return cell ? *cell : kEmpty;
}

std::int64_t SqlRow::Integer(std::size_t column) const {
  const std::optional<std::string>& cell = m_cells.at(column);
  if (!cell) {
    return 0;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(cell->data(), cell->data() + cell->size(), value);
  if (error != std::errc() || end != cell->data() + cell->size()) {
    throw StorageError("column " + std::to_string(column) + " is not an integer", false);
  }
  return value;
}

}  // namespace cv
