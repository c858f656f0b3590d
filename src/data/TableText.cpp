/*
 * Turns a table's text into lines of field views and turns single fields into numbers. SplitTable
 * makes the lines, DataLines narrows them to the rows that carry data, and the ParseTable
 * functions read one field each. Nothing is copied on the way: the fields view the text and the
 * span views the vector of lines, so both must stay alive and unchanged while rows are read. The
 * number parsers write their output only on success, so a caller's value survives a failed parse.
 */
#include "data/TableText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace cv {

namespace {

// Gives one field more than there are bars, so empty fields count: "a||" gives "a", "" and "", and
// an empty line gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
    fields.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// [-]digits[.digits] with at least one digit: what a table writes for a decimal number. Checked by
// hand because from_chars also takes "inf", "nan" and exponents.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
  bool digit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // Refuses "", "-" and "."; "5." and ".5" pass.
  return digit;
}

// from_chars over the whole text: trailing characters make it not a number at all.
template <class Number, class... Options>
std::errc ParseWhole(std::string_view text, Number& value, Options... options) {
  const char* const end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, options...);
  // On overflow from_chars still moves past all the digits, so "99999999999" stays out of range
  // for an int, while "99999999999x" is an invalid argument.
  return ptr == end ? ec : std::errc::invalid_argument;
}

}  // namespace

std::vector<TableLine> SplitTable(std::string_view text) {
  std::vector<TableLine> lines;
  std::size_t fileLine = 1;
  std::size_t start = 0;
  std::size_t startLine = 1;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    lines.push_back({startLine, SplitFields(text.substr(start, end - start))});
    start = next;
    startLine = fileLine;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ';') {
      endLine(i, i + 1);
    } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // Counted before endLine, which takes fileLine as the start of the next table line.
      ++fileLine;
      endLine(i, i + 2);
      // Skips the LF of the pair, which would otherwise be counted a second time.
      ++i;
    } else if (text[i] == '\n') {
      ++fileLine;  // a lone LF does not end a table line, but it does start a new line in the file
    }
  }
  endLine(text.size(), text.size());
  return lines;
}

TableResult<std::span<const TableLine>> DataLines(std::string_view resource, const std::vector<TableLine>& lines) {
  if (lines.size() < 2) {
    return TableError{std::string(resource), 0,
                      std::string(resource) + ": the text is a single line; table lines must end with CR LF"};
  }
  // Two lines, a header and a remainder, give an empty span and no error. Text after the final
  // line end is the remainder and is left out, even if it looks like a row.
  return std::span<const TableLine>(lines).subspan(1, lines.size() - 2);
}

std::errc ParseTableInt(std::string_view text, int& value) {
  static_assert(std::numeric_limits<int>::digits == 31, "table integers are 32-bit");
  int parsed = 0;
  const std::errc ec = ParseWhole(text, parsed, 10);
  if (ec == std::errc()) {
    value = parsed;
  }
  return ec;
}

std::errc ParseTableFloat(std::string_view text, float& value) {
  if (!IsDecimalNumber(text)) {
    return std::errc::invalid_argument;
  }
  float parsed = 0.0F;
  const std::errc ec = ParseWhole(text, parsed, std::chars_format::fixed);
  if (ec == std::errc()) {
    value = parsed;
  }
  return ec;
}

std::errc ParseTableIntegerPart(std::string_view text, int& value) {
  if (!IsDecimalNumber(text)) {
    return std::errc::invalid_argument;
  }
  // A double holds every 32-bit integer exactly; a float would round 2147483647 up to 2147483648
  // and fail the range check.
  double parsed = 0.0;
  const std::errc ec = ParseWhole(text, parsed, std::chars_format::fixed);
  if (ec != std::errc()) {
    return ec;
  }
  const double whole = std::trunc(parsed);
  // Checked before the cast, because casting a double that does not fit an int is undefined. The
  // check is on the truncated value, so "2147483647.9" still gives 2147483647.
  if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::errc::result_out_of_range;
  }
  value = static_cast<int>(whole);
  return std::errc();
}

}  // namespace cv
