// The error of a table that cannot be loaded, and the value-or-error result of the table readers.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace cv {

struct TableError {
  std::string m_Resource;  // e.g. "GameTable/ITM10"
  std::size_t m_Line = 0;  // 1-based line of the file as an editor counts it; 0 for the whole resource
  std::string m_Message;   // full text, naming the resource, the line and the column
};

template <class T>
class TableResult {
 public:
  TableResult(T value) : m_State(std::in_place_index<0>, std::move(value)) {}
  TableResult(TableError error) : m_State(std::in_place_index<1>, std::move(error)) {}

  bool Ok() const { return m_State.index() == 0; }
  explicit operator bool() const { return Ok(); }

  T& Value() { return std::get<0>(m_State); }
  const T& Value() const { return std::get<0>(m_State); }
  const TableError& Error() const { return std::get<1>(m_State); }

 private:
  std::variant<T, TableError> m_State;
};

}  // namespace cv
