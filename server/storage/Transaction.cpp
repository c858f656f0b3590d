/*
 * Checks parameters before they are bound and turns result cells into the type a caller asks for,
 * whichever type the database delivered.
 */
#include "server/storage/Transaction.h"

#include <charconv>

#include "server/storage/StorageError.h"

namespace cv {

void RefuseNulInText(const SqlParams& params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const auto* text = std::get_if<std::string>(&params[i]);
    if (text != nullptr && text->find('\0') != std::string::npos) {
      // Placeholders count from $1 while the vector counts from 0, so a bad params[0] is reported
      // as $1.
      throw RefusedValueError("text with a NUL character is refused (parameter $" + std::to_string(i + 1) + ")");
    }
  }
}

std::string SqlRow::Text(std::size_t column) const {
  const SqlCell& cell = m_cells.at(column);
  if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
    return std::to_string(*integer);
  }
  const auto* text = std::get_if<std::string>(&cell);
  return text != nullptr ? *text : std::string();
}

std::int64_t SqlRow::Integer(std::size_t column) const {
  const SqlCell& cell = m_cells.at(column);
  if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
    return *integer;
  }
  const auto* text = std::get_if<std::string>(&cell);
  if (text == nullptr) {
    return 0;
  }
  // Computed columns (sums, counts in some dialects) may arrive as text.
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars stops at the first character that is no digit, so "12x" would pass as 12 without
  // the end check; empty text fails as well. Not retryable, because running the transaction again
  // would not make the text a number.
  if (error != std::errc() || end != text->data() + text->size()) {
    throw StorageError("column " + std::to_string(column) + " is not an integer", false);
  }
  return value;
}

}  // namespace cv
