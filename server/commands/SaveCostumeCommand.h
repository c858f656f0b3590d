// "savecostume": keeps a costume of the player's on the server, checked against the item table and the
// player's own items, up to the player's capacity.
#pragma once

#include <cstdint>

#include "server/commands/CommandContext.h"
#include "server/protocol/Answer.h"

namespace cv {

namespace rules {
inline constexpr std::int64_t kCostumeBaseCapacity = 40;
inline constexpr std::int64_t kCostumesPerSlotPurchase = 10;
inline constexpr std::size_t kCostumeSlotShopRow = 7;  // position in the shop table of the "+10 slots" offer
}  // namespace rules

// "1" with one record: the account id, the new costume's id, the costume string as kept. "0" with no
// record, and nothing changed, for a costume string that is not 33 decimal values, a value that is
// neither -1 nor an item the player may wear in that slot (Wardrobe::MayWearCostume), or a player at
// capacity.
Answer HandleSaveCostume(CommandContext& context);

}  // namespace cv
