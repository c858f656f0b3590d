// The items a player may wear, by the shipped item table and the player's own rows: free items (buy
// type 0), items the player holds a mark for (bought, or granted by jobs and daily rewards) and the
// items of shop packs the player has bought; and the costumes made of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/GameTableManager.h"
#include "server/game/ServerRules.h"

namespace cv {

class Wardrobe {
 public:
  Wardrobe(const GameTableManager& tables, rules::IndexCounts marks, rules::IndexCounts shopBuys);

  bool MayWear(const ItemTable& item) const;

  // Every slot empty (-1) or holding an item the player may wear that fits the slot (FitsSlot). Saved
  // costumes (and later contest entries) are checked by this one rule.
  bool MayWearCostume(const std::vector<std::int64_t>& slots) const;

 private:
  const GameTableManager& m_tables;
  rules::IndexCounts m_marks;     // item index -> mark; any mark but 0 is owned
  rules::IndexCounts m_shopBuys;  // shop row index -> times bought
};

// The item of that index in the table; nothing for an index outside the table (or outside 32 bits).
const ItemTable* FindItem(const GameTableManager& tables, std::int64_t itemIndex);

// The item is of the category of costume slot `slot` (the category table's row at that position), or
// is that row's default item; false for a slot the category table has no row for.
bool FitsSlot(const GameTableManager& tables, std::size_t slot, const ItemTable& item);

}  // namespace cv
