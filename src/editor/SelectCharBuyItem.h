// The dress-up room's purchases: the offer of an item that must be bought before it is worn (its
// jewel price, or an advertisement), the "buyitem" exchange for the item offered last once the
// player confirmed, and what a purchase changes. Sits beside SelectCharWindow in its layout.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace cv {

struct ItemTable;

class SelectCharBuyItem : public Component {
 public:
  // Error texts.
  static constexpr int kNotEnoughJewelsText = 108;
  static constexpr int kBuyItemText = 109;
  static constexpr int kBuyItemAdsText = 127;

  ItemTable* m_pBuyItemTable = nullptr;  // the item awaiting purchase

  // A priced or advertised item not owned yet: it is bought, not worn, when touched.
  static bool MustBuy(const ItemTable& item);
  // The confirmation box for such an item (which becomes m_pBuyItemTable), or the toast that
  // refuses it: too few jewels, or no advertisement ready. Nothing for any other item.
  void OfferBuyItem(ItemTable& item);

  // "buyitem" for m_pBuyItemTable, `ads` 1 after an advertisement.
  Routine REQ_buyitem(int ads);
  // "1": each record's item owned, the jewel total, for an advertised item the jewels it pays flying
  // in, its entry redrawn, the missions, the points and the purchase feedback. Returns the code.
  std::string RES_buyitem(const std::string& code, const std::string& payload);
};

}  // namespace cv
