#include "server/game/Wardrobe.h"

#include <limits>

namespace cv {
namespace {

constexpr int kFreeBuyType = 0;
constexpr int kJobRewardBuyType = 2;
constexpr int kContestPrizeBuyType = 3;
constexpr int kFirstPackBuyType = 100;

}  // namespace

const ItemTable* FindItem(const GameTableManager& tables, std::int64_t itemIndex) {
  if (itemIndex < std::numeric_limits<int>::min() || itemIndex > std::numeric_limits<int>::max()) {
    return nullptr;
  }
  return tables.Find_ITM_Table(static_cast<int>(itemIndex));
}

Wardrobe::Wardrobe(const GameTableManager& tables, rules::IndexCounts marks, rules::IndexCounts shopBuys)
    : m_tables(tables), m_marks(std::move(marks)), m_shopBuys(std::move(shopBuys)) {}

bool Wardrobe::MayWear(std::int64_t itemIndex) const {
  const ItemTable* item = FindItem(m_tables, itemIndex);
  if (item == nullptr) {
    return false;
  }
  if (item->m_BuyType == kFreeBuyType) {
    return true;
  }
  // The dress-up room lets anyone wear reward and prize items that no store sells.
  const bool reward = item->m_BuyType == kJobRewardBuyType || item->m_BuyType == kContestPrizeBuyType;
  if (reward && item->m_iSTOIndex == 0) {
    return true;
  }
  if (const auto mark = m_marks.find(item->index); mark != m_marks.end() && mark->second != 0) {
    return true;
  }
  if (item->m_BuyType >= kFirstPackBuyType) {
    const ShopTable* pack = m_tables.Find_SHT_TableByPackIndex(item->m_BuyType);
    const auto bought = pack == nullptr ? m_shopBuys.end() : m_shopBuys.find(pack->index);
    return bought != m_shopBuys.end() && bought->second > 0;
  }
  return false;
}

}  // namespace cv
