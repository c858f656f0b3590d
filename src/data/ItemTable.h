// A wearable item ("GameTable/ITM10"), with the ownership and list links the client fills at run time.
#pragma once

#include <string>

namespace cv {

class ItemListSlot;

struct ItemTable {
  int index = 0;  // the id that costumes hold
  int Category = 0;
  std::string ItemName;
  std::string IconFileName;
  std::string ResourceFileName;
  int m_BuyType = 0;  // 0 free, 1 jewels, 2 and 3 not for sale, 4 advertisement, 100+ shop pack
  int m_isShow = 0;
  int m_isPrice = 0;
  int m_iPoint = 0;
  int m_iSubCATIndex = 0;
  int m_iSTOIndex = 0;
  int m_MatchItemIndex = 0;

  int m_isBuy = 0;                          // 0 not owned, 1 owned, 7 daily reward
  ItemListSlot* m_pItemListSlot = nullptr;  // the list entry showing it; not owned
  int m_SortRand = 0;
};

}  // namespace cv
