/*
 * Converts between the comma-separated costume text and a list of slot numbers. Parsing is strict
 * about count and range, so a parsed list has one entry per slot and joins back to a plain string.
 */
#include "server/game/CostumeString.h"

#include <limits>

#include "server/protocol/Request.h"

namespace cv {

std::optional<std::vector<std::int64_t>> ParseCostumeString(std::string_view text) {
  std::vector<std::int64_t> slots;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    const std::optional<std::int64_t> value = ParseDecimal(piece);
    // Testing the count before storing stops an overlong text at the first surplus piece. A
    // trailing comma adds one more, empty piece.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max() || slots.size() == kCostumeSlotCount) {
      return std::nullopt;
    }
    slots.push_back(*value);
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  // Reached when the text ended too early.
  if (slots.size() != kCostumeSlotCount) {
    return std::nullopt;
  }
  return slots;
}

std::string JoinCostumeString(const std::vector<std::int64_t>& slots) {
  std::string out;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) {
      out.push_back(',');
    }
    out += std::to_string(slots[i]);
  }
  return out;
}

}  // namespace cv
