// The text format shared by every packaged table (and the error-text table): lines end at CR LF or
// ";", fields are separated by "|", nothing is quoted or trimmed. Line 0 is a header and the last
// line is the remainder after the final line end; the lines in between are the data lines, and data
// line p fills position p of its table.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/TableError.h"

namespace cv {

struct TableLine {
  std::size_t m_FileLine = 1;              // 1-based line of the file (LF-counted) where it starts
  std::vector<std::string_view> m_Fields;  // views into the text given to SplitTable

  // A line whose first or second field is empty leaves its position empty.
  bool IsEmptyRow() const {
    return m_Fields.empty() || m_Fields[0].empty() || (m_Fields.size() > 1 && m_Fields[1].empty());
  }
};

// Splits a whole table text into lines and fields. Always gives at least one line (of one field).
std::vector<TableLine> SplitTable(std::string_view text);

// The data lines between the header and the trailing remainder; an error when the text is a single
// line (no header line end, as in a file with lone LF line ends).
TableResult<std::span<const TableLine>> DataLines(std::string_view resource, const std::vector<TableLine>& lines);

// Number columns. The whole text must be the number; these return std::errc::invalid_argument for
// anything else and std::errc::result_out_of_range when the value does not fit.
std::errc ParseTableInt(std::string_view text, int& value);          // decimal 32-bit, optional "-"
std::errc ParseTableFloat(std::string_view text, float& value);      // [-]digits[.digits], no exponent
std::errc ParseTableIntegerPart(std::string_view text, int& value);  // a float column kept as its
                                                                     // integer part (toward zero)

}  // namespace cv
