// Reads the columns of one table line into a record. The first problem (a missing column, a number
// that does not parse) is kept as a TableError naming the resource, line, column and field; later
// reads after a problem give empty values, so a loader reads every column and checks Error() once.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/TableError.h"
#include "data/TableText.h"

namespace cv {

class TableRowReader {
 public:
  // Both are referenced, not copied: they must outlive the reader.
  TableRowReader(std::string_view resource, const TableLine& line) : m_Resource(resource), m_Line(line) {}

  std::string_view Field(std::size_t column, std::string_view name);
  std::string Text(std::size_t column, std::string_view name) { return std::string(Field(column, name)); }
  // A two-language column: Korean at `column`, English at `column` + 1.
  std::array<std::string, 2> TwoTexts(std::size_t column, std::string_view name);
  int Int(std::size_t column, std::string_view name);
  float Float(std::size_t column, std::string_view name);
  int IntegerPart(std::size_t column, std::string_view name);

  // Records a problem that a record's own rules find in a column.
  void Fail(std::size_t column, std::string_view name, std::string_view problem);

  bool Failed() const { return m_Error.has_value(); }
  const std::optional<TableError>& Error() const { return m_Error; }

 private:
  template <class T>
  T Number(std::size_t column, std::string_view name, std::errc (*parse)(std::string_view, T&), std::string_view kind,
           std::string_view range);

  std::string_view m_Resource;
  const TableLine& m_Line;
  std::optional<TableError> m_Error;
};

// A field's text in double quotes, with control characters escaped so an error stays on one line.
std::string QuoteField(std::string_view text);

}  // namespace cv
