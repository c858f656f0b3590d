// A shop offer ("GameTable/SHT"), with the player's buy count filled at run time.
#pragma once

#include <array>
#include <string>

namespace cv {

struct ShopTable {
  int index = 0;
  int Category = 0;  // shop tab: 0 items, 1 jewels
  std::array<std::string, 2> itemname;
  int needpricetype = 0;
  int needprice = 0;
  int gettype = 0;  // for packs, the m_BuyType of the items it unlocks
  int getvalue = 0;
  std::string googlecode;
  std::string ShopImageName;
  int m_UnlockStageIndex = 0;
  std::array<std::string, 2> NeedPriceText;

  int m_BuyCnt = 0;
};

}  // namespace cv
