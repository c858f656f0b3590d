// The statements of one open transaction. SQL texts are constants of the server; every value goes in as
// a bound parameter ($1, $2, ... in both dialects). Failures throw StorageError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cv {

using SqlParam = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlParams = std::vector<SqlParam>;

// Both storages call this before binding: text with a NUL character throws RefusedValueError, because
// PostgreSQL would cut it there and two different texts would be stored and compared as one.
void RefuseNulInText(const SqlParams& params);

// One result cell as the database typed it: NULL, an integer column's value, or text.
using SqlCell = std::variant<std::monostate, std::int64_t, std::string>;

// One result row.
class SqlRow {
 public:
  explicit SqlRow(std::vector<SqlCell> cells) : m_cells(std::move(cells)) {}
  std::size_t Size() const { return m_cells.size(); }
  bool IsNull(std::size_t column) const { return std::holds_alternative<std::monostate>(m_cells.at(column)); }
  std::string Text(std::size_t column) const;      // "" for NULL, an integer in decimal
  std::int64_t Integer(std::size_t column) const;  // 0 for NULL; StorageError when not an integer

 private:
  std::vector<SqlCell> m_cells;
};

enum class SqlDialect { Sqlite, Postgres };

class Transaction {
 public:
  virtual ~Transaction() = default;
  virtual std::vector<SqlRow> Query(std::string_view sql, const SqlParams& params) = 0;
  // Rows changed.
  virtual std::int64_t Exec(std::string_view sql, const SqlParams& params) = 0;
  virtual SqlDialect Dialect() const = 0;
};

}  // namespace cv
