// The costume string as the server accepts it: exactly one decimal value per costume slot, joined by
// commas, each -1 (empty) or an item index; kept in its plain form ("007" is stored as "7").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DeckInfo.h"

namespace cv {

// The slot values; nothing unless there are exactly kCostumeSlotCount pieces, each a 32-bit decimal.
std::optional<std::vector<std::int64_t>> ParseCostumeString(std::string_view text);
std::string JoinCostumeString(const std::vector<std::int64_t>& slots);

}  // namespace cv
