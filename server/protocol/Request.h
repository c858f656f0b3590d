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
  // A text that is a decimal integer of 64 bits ("-1", "42"); nothing otherwise.
  std::optional<std::int64_t> Integer(std::string_view key) const;
  const FlatJsonMembers& Members() const { return m_members; }

 private:
  FlatJsonMembers m_members;
  std::string m_command;
};

// A decimal integer text, nothing for anything else (signs other than a leading "-", spaces, overflow).
std::optional<std::int64_t> ParseDecimal(std::string_view text);

}  // namespace cv
