#include "server/protocol/Request.h"

#include <charconv>

#include "protocol/Commands.h"

namespace cv {

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  // One spelling per number: "8004" names item 8004, "08004" and "+8004" name nothing, so no two
  // texts reach the same row and no check keyed on the text is sidestepped.
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || text.size() > kMaxDecimalLength || (digits.front() == '0' && text.size() > 1)) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

Request::Request(FlatJsonMembers members) : m_members(std::move(members)) {
  m_command = Text(protocol::kSelectKey).value_or(std::string());
}

std::optional<std::string> Request::Text(std::string_view key) const {
  for (const auto& [name, value] : m_members) {
    if (name == key) {
      return value;
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> Request::Integer(std::string_view key) const {
  const std::optional<std::string> text = Text(key);
  return text ? ParseDecimal(*text) : std::nullopt;
}

}  // namespace cv
