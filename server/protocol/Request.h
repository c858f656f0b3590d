// One decoded request: the envelope's flat object, its command ("select") and typed reads of its keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/FlatJson.h"

namespace cv {

class Request {
 public:
  // `members` must hold a text "select" (the codec checks it).
  explicit Request(FlatJsonMembers members);

  const std::string& Command() const { return m_command; }
  // The first member of that name with a text value; nothing when absent or null.
  std::optional<std::string> Text(std::string_view key) const;
  // A text that is a strict decimal integer of 64 bits ("-1", "42"); nothing otherwise.
  std::optional<std::int64_t> Integer(std::string_view key) const;
  const FlatJsonMembers& Members() const { return m_members; }

 private:
  FlatJsonMembers m_members;
  std::string m_command;
};

// "-9223372036854775808": the longest integer text there is.
inline constexpr std::size_t kMaxDecimalLength = 20;

// A strict decimal integer text: "0", or digits without a leading zero after an optional "-". Nothing
// for anything else ("08004", "-0", "+1", " 1", "1 ", "", overflow, more than kMaxDecimalLength bytes).
std::optional<std::int64_t> ParseDecimal(std::string_view text);

}  // namespace cv
