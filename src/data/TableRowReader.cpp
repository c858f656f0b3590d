/*
 * Reads the fields of one table line as text or numbers and records what went wrong. The typed
 * readers go through Field, which checks that the column exists, and report problems through Fail.
 * After the first error, reads give empty or zero values, so a caller can read the whole row and
 * check once at the end.
 */
#include "data/TableRowReader.h"

#include <cstdio>

namespace cv {

std::string QuoteField(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test below;
    // as unsigned they are copied unchanged, which keeps UTF-8 text readable.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

void TableRowReader::Fail(std::size_t column, std::string_view name, std::string_view problem) {
  if (m_Error) {
    return;
  }
  std::string message = std::string(m_Resource) + " line " + std::to_string(m_Line.m_FileLine) + ", column " +
                        std::to_string(column) + " (" + std::string(name) + "): " + std::string(problem);
  m_Error = TableError{std::string(m_Resource), m_Line.m_FileLine, std::move(message)};
}

std::string_view TableRowReader::Field(std::size_t column, std::string_view name) {
  if (m_Error) {
    return {};
  }
  if (column >= m_Line.m_Fields.size()) {
    const std::size_t count = m_Line.m_Fields.size();
    Fail(column, name, "missing; the line has only " + std::to_string(count) + (count == 1 ? " field" : " fields"));
    return {};
  }
  return m_Line.m_Fields[column];
}

std::array<std::string, 2> TableRowReader::TwoTexts(std::size_t column, std::string_view name) {
  std::array<std::string, 2> texts;
  texts[0] = Text(column, name);
  texts[1] = Text(column + 1, name);
  return texts;
}

template <class T>
T TableRowReader::Number(std::size_t column, std::string_view name, std::errc (*parse)(std::string_view, T&),
                         std::string_view kind, std::string_view range) {
  const std::string_view text = Field(column, name);
  T value{};
  // Stops before parsing, because the empty text of a missing column would otherwise be parsed as
  // if it were a field.
  if (m_Error) {
    return value;
  }
  const std::errc ec = parse(text, value);
  if (ec == std::errc::result_out_of_range) {
    Fail(column, name, QuoteField(text) + " is out of range for " + std::string(range));
  } else if (ec != std::errc()) {
    Fail(column, name, QuoteField(text) + " is not " + std::string(kind));
  }
  return value;
}

int TableRowReader::Int(std::size_t column, std::string_view name) {
  return Number<int>(column, name, &ParseTableInt, "an integer", "32-bit integers");
}

float TableRowReader::Float(std::size_t column, std::string_view name) {
  return Number<float>(column, name, &ParseTableFloat, "a decimal number", "floats");
}

int TableRowReader::IntegerPart(std::size_t column, std::string_view name) {
  return Number<int>(column, name, &ParseTableIntegerPart, "a decimal number", "32-bit integers");
}

}  // namespace cv
