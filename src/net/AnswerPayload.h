// Reading an answer's payload: records ended by "&", fields separated by a backquote. N records
// split into N + 1 pieces; the last piece (after the final "&") is never a record.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cv {

inline constexpr char kRecordEnd = '&';
inline constexpr char kFieldSeparator = '`';

using AnswerRecord = std::vector<std::string_view>;

// Views into `payload`, which must outlive them.
std::vector<AnswerRecord> SplitPayload(std::string_view payload);

// Whole-field decimal parses; false (the value untouched) when the field is not entirely a (finite)
// number of that kind.
bool ParseAnswerInt(std::string_view field, int& value);
bool ParseAnswerInt64(std::string_view field, std::int64_t& value);
bool ParseAnswerFloat(std::string_view field, float& value);
bool ParseAnswerDouble(std::string_view field, double& value);

}  // namespace cv
