/*
 * Decides whether a player may wear a costume: each filled slot must name a known item that fits
 * the slot and is open to this player. The player's rows are handed over at construction and not
 * reloaded, so the answers hold for the moment they were read. The tables are kept by reference
 * and must outlive the Wardrobe.
 */
#include "server/game/Wardrobe.h"

#include <limits>

#include "data/DeckInfo.h"
#include "protocol/GameRules.h"

namespace cv {

const ItemTable* FindItem(const GameTableManager& tables, std::int64_t itemIndex) {
  // Without this test the cast could land on another item: 4294967301 would typically narrow to 5.
  if (itemIndex < std::numeric_limits<int>::min() || itemIndex > std::numeric_limits<int>::max()) {
    return nullptr;
  }
  return tables.Find_ITM_Table(static_cast<int>(itemIndex));
}

bool FitsSlot(const GameTableManager& tables, std::size_t slot, const ItemTable& item) {
  if (slot >= tables.m_CAT.size() || !tables.m_CAT[slot]) {
    return false;
  }
  const CategoryTable& category = *tables.m_CAT[slot];
  return item.Category == category.m_CategoryIndex || item.index == category.m_DefaultItemIndex;
}

Wardrobe::Wardrobe(const GameTableManager& tables, rules::IndexCounts marks, rules::IndexCounts shopBuys)
    : m_tables(tables), m_marks(std::move(marks)), m_shopBuys(std::move(shopBuys)) {}

bool Wardrobe::MayWearCostume(const std::vector<std::int64_t>& slots) const {
  // Only the slots given are checked, so an empty list passes. Past the category table's end, an
  // empty slot passes and a filled one fails.
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] == kEmptySlot) {
      continue;
    }
    const ItemTable* item = FindItem(m_tables, slots[slot]);
    if (item == nullptr || !FitsSlot(m_tables, slot, *item) || !MayWear(*item)) {
      return false;
    }
  }
  return true;
}

bool Wardrobe::MayWear(const ItemTable& item) const {
  if (protocol::IsBuyType(item.m_BuyType, protocol::BuyType::Free)) {
    return true;
  }
  // The dress-up room lets anyone wear reward and prize items that no store sells.
  const bool reward = protocol::IsBuyType(item.m_BuyType, protocol::BuyType::Reward) ||
                      protocol::IsBuyType(item.m_BuyType, protocol::BuyType::Prize);
  // A reward or prize item with a store index falls through and needs a mark like a sold item.
  if (reward && item.m_iSTOIndex == 0) {
    return true;
  }
  if (const auto mark = m_marks.find(item.index); mark != m_marks.end() && mark->second != 0) {
    return true;
  }
  if (protocol::IsPackBuyType(item.m_BuyType)) {
    const ShopTable* pack = m_tables.Find_SHT_TableByPackIndex(item.m_BuyType);
    // An unknown pack becomes end(), the same result as a pack not bought, so both give false
    // below.
    const auto bought = pack == nullptr ? m_shopBuys.end() : m_shopBuys.find(pack->index);
    return bought != m_shopBuys.end() && bought->second > 0;
  }
  return false;
}

}  // namespace cv
