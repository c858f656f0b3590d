/*
 * Cuts an answer's text into records and fields without copying it, and turns single fields into
 * numbers. SplitPayload applies Split twice, and the four parsers share ParseWhole.
 */
#include "net/AnswerPayload.h"

#include <charconv>
#include <cmath>

namespace cv {
namespace {

// Returns at least one piece, even for empty text, and keeps empty pieces: "a&&" gives "a", "" and
// "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

template <class T>
bool ParseWhole(std::string_view field, T& value) {
  T parsed{};
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, parsed);
  // Stopping early is a failure, so "12x" is rejected. Leading spaces and a plus sign fail too,
  // because from_chars accepts neither.
  if (field.empty() || error != std::errc() || stop != end) {
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace

std::vector<AnswerRecord> SplitPayload(std::string_view payload) {
  std::vector<std::string_view> pieces = Split(payload, kRecordEnd);
  // Split never returns an empty list, so there is always a piece to remove. Text after the last
  // "&" is dropped even when it is not empty.
  pieces.pop_back();  // the remainder after the final record end
  std::vector<AnswerRecord> records;
  records.reserve(pieces.size());
  for (const std::string_view piece : pieces) {
    records.push_back(Split(piece, kFieldSeparator));
  }
  return records;
}

bool ParseAnswerInt(std::string_view field, int& value) { return ParseWhole(field, value); }
bool ParseAnswerInt64(std::string_view field, std::int64_t& value) { return ParseWhole(field, value); }
bool ParseAnswerFloat(std::string_view field, float& value) {
  float parsed = 0.0f;
  // from_chars also reads "inf" and "nan", which this test rejects.
  if (!ParseWhole(field, parsed) || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool ParseAnswerDouble(std::string_view field, double& value) {
  double parsed = 0.0;
  if (!ParseWhole(field, parsed) || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace cv
