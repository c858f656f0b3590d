// The items a player may wear, by the shipped item table and the player's own rows: free items (buy
// type 0), items the player holds a mark for (bought, or granted by jobs and daily rewards) and the
// items of shop packs the player has bought.
#pragma once

#include <cstdint>

#include "data/GameTableManager.h"
#include "server/game/ServerRules.h"

namespace cv {

class Wardrobe {
 public:
  Wardrobe(const GameTableManager& tables, rules::IndexCounts marks, rules::IndexCounts shopBuys);

  // False for an index the item table does not hold.
  bool MayWear(std::int64_t itemIndex) const;

 private:
  const GameTableManager& m_tables;
  rules::IndexCounts m_marks;     // item index -> mark; any mark but 0 is owned
  rules::IndexCounts m_shopBuys;  // shop row index -> times bought
};

// The item of that index in the table; nothing for an index outside the table (or outside 32 bits).
const ItemTable* FindItem(const GameTableManager& tables, std::int64_t itemIndex);

}  // namespace cv
